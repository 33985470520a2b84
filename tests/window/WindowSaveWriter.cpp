/*
 * Runs one save from command line to exit code: 2 for a wrong word count, 1 for a caught
 * exception, 0 otherwise.
 */
#include "tests/window/WindowSaveWriter.h"

#include <cstdio>
#include <exception>

#include "Engine/io/PersistentData.h"
#include "Source/data/GlobalDataStore.h"

int WindowSaveWriter::Main(int argc, char** argv, const char* usage, int argumentCount, const Fill& fill)
{
    // The extra two are the program name and data folder, so argumentCount 1 needs argc 3.
    if (argc != argumentCount + 2) {
        std::fprintf(stderr, "usage: %s\n", usage);
        return 2;
    }
    try {
        engine::PersistentData::SetPath(argv[1]);
        // Installed without the store-changed notice, which logs: some writers print to stdout.
        GlobalDataStore::ds = GlobalDataStore::NewGameStore();
        fill(GlobalDataStore::ds, std::span<char* const>(argv + 2, static_cast<std::size_t>(argumentCount)));
        // Reached only if fill returns: a throw there, such as std::stoll on a non-numeric word,
        // skips the save.
        GlobalDataStore::Save(true, false, false, false);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "cannot write the save: %s\n", error.what());
        return 1;
    }
    return 0;
}
