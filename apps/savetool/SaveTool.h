#pragma once

#include <iosfwd>
#include <string>

// The save inspector's commands, runnable from the command line and from tests. Each returns the
// program's exit status: 0 done, 1 the input could not be read or the output written, 2 bad usage.
class SaveTool {
public:
    static constexpr const char* USAGE =
        "usage: savetool dump FILE\n"
        "       savetool roundtrip FILE OUT\n";

    static int Run(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
    // Prints the save as readable JSON.
    static int Dump(const std::string& file, std::ostream& out, std::ostream& err);
    // Reads the save and writes it back in the game's own encoding.
    static int Roundtrip(const std::string& file, const std::string& outFile, std::ostream& err);
};
