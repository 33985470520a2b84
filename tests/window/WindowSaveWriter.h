#pragma once

#include <functional>
#include <span>

#include "Source/data/DataStore.h"

// The frame of the window tests' save writers: checks the command line, installs a new game's
// store as the live one under the data folder, lets the writer change it, and writes it through
// the game's own save writer, reporting a failure on stderr.
class WindowSaveWriter {
public:
    // Changes the live store; arguments are the command line's words after the data folder.
    using Fill = std::function<void(DataStore& ds, std::span<char* const> arguments)>;

    // usage names the program and its words ("upgrade_save_writer DATA_DIR COINS"), of which
    // argumentCount follow the data folder.
    static int Main(int argc, char** argv, const char* usage, int argumentCount, const Fill& fill);
};
