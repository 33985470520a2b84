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
    std::optional<double> autoTapHz;      // tap every hand this many times a second of game time
    bool help = false;

    static constexpr const char* USAGE =
        "Usage: game [--headless] [--frames N] [--data-dir DIR] [--seed S] [--auto-tap HZ] [--help]\n"
        "  --headless      run without a window (also the case when there is no display)\n"
        "  --frames N      run N frames, then quit as the game quits (headless: 1/60 s each, no waiting)\n"
        "  --data-dir DIR  keep saves and preferences in DIR instead of the per-user folder\n"
        "  --seed S        seed the random source with the number S\n"
        "  --auto-tap HZ   tap every hand HZ times a second, as a player would (at most 60)\n";

    static constexpr double MAX_AUTO_TAP_HZ = 60;

    // Fills options from argv; on a bad option returns false with the reason in error.
    static bool Parse(int argc, const char* const* argv, GameOptions& options, std::string& error);
};
