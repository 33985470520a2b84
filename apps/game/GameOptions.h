#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The command line of the game executable.
struct GameOptions {
    bool headless = false;
    std::optional<std::int64_t> frames;  // run this many frames, then quit
    std::string dataDir;                  // empty: the per-user folder
    std::optional<std::uint64_t> seed;
    bool help = false;

    static constexpr const char* USAGE =
        "Usage: game [--headless] [--frames N] [--data-dir DIR] [--seed S] [--help]\n"
        "  --headless      run without a window\n"
        "  --frames N      run N frames of 1/60 s without pausing, then quit\n"
        "  --data-dir DIR  keep saves and preferences in DIR instead of the per-user folder\n"
        "  --seed S        seed the random source with the number S\n";

    // Fills options from argv; on a bad option returns false with the reason in error.
    static bool Parse(int argc, const char* const* argv, GameOptions& options, std::string& error);
};
