#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The command line of the game executable.
struct GameOptions {
    bool headless = false;
    std::optional<std::int64_t> frames;  // run this many frames, then quit
    std::string dataDir;                  // empty: the per-user folder
    std::optional<std::uint64_t> seed;
    std::optional<double> autoTapHz;      // tap every hand this many times a second of game time
    bool help = false;

    // What the window shows at a frame, saved as a PNG once that frame is drawn.
    struct Screenshot {
        std::int64_t frame = 0;
        std::string path;
    };
    std::vector<Screenshot> screenshots;
    std::string inputScript;  // replay pointer and key events from this file
    int windowWidth = 1280;
    int windowHeight = 720;
    // Where the cross-promotion manifest and click statistics go; empty: the game's own addresses.
    std::string promoManifest;
    std::string promoStatsHost;

    static constexpr const char* USAGE =
        "Usage: game [--headless] [--frames N] [--data-dir DIR] [--seed S] [--auto-tap HZ]\n"
        "            [--screenshot-at FRAME:FILE.png]... [--input-script FILE] [--window WxH]\n"
        "            [--promo-manifest URL] [--promo-stats-host URL] [--help]\n"
        "  --headless      run without a window (also the case when there is no display)\n"
        "  --frames N      run N frames, then quit as the game quits (headless: 1/60 s each, no waiting)\n"
        "  --data-dir DIR  keep saves and preferences in DIR instead of the per-user folder\n"
        "  --seed S        seed the random source with the number S\n"
        "  --auto-tap HZ   tap every hand HZ times a second, as a player would (at most 60)\n"
        "  --screenshot-at FRAME:FILE.png\n"
        "                  save what the window shows once frame FRAME (from 1) is drawn; repeatable\n"
        "  --input-script FILE\n"
        "                  replay lines 'FRAME down|up|move X Y', 'FRAME key NAME', 'FRAME wheel DY'\n"
        "                  (X and Y in window pixels from the top-left)\n"
        "  --window WxH    open the window at W by H pixels (default 1280x720)\n"
        "  --promo-manifest URL\n"
        "                  fetch the cross-promotion manifest from URL (http or https)\n"
        "  --promo-stats-host URL\n"
        "                  send the cross-promotion click statistics to URL (http or https)\n";

    static constexpr int MIN_WINDOW_SIDE = 64;
    static constexpr int MAX_WINDOW_SIDE = 16384;

    static constexpr double MAX_AUTO_TAP_HZ = 60;

    // Fills options from argv; on a bad option returns false with the reason in error.
    static bool Parse(int argc, const char* const* argv, GameOptions& options, std::string& error);
};
