#include "apps/game/GameOptions.h"

#include <charconv>
#include <string_view>
#include <system_error>

namespace {

template <typename Number>
bool ParseNumber(std::string_view text, Number& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

bool GameOptions::Parse(int argc, const char* const* argv, GameOptions& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool takesValue = arg == "--frames" || arg == "--data-dir" || arg == "--seed" || arg == "--auto-tap";
        if (takesValue && i + 1 >= argc) {
            error = "missing value for " + std::string(arg);
            return false;
        }
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--frames") {
            std::int64_t n = 0;
            if (!ParseNumber(argv[++i], n) || n < 0) {
                error = "--frames needs a whole number of frames, not '" + std::string(argv[i]) + "'";
                return false;
            }
            options.frames = n;
        } else if (arg == "--data-dir") {
            options.dataDir = argv[++i];
            if (options.dataDir.empty()) {
                error = "--data-dir needs a folder";
                return false;
            }
        } else if (arg == "--seed") {
            std::uint64_t s = 0;
            if (!ParseNumber(argv[++i], s)) {
                error = "--seed needs a whole number, not '" + std::string(argv[i]) + "'";
                return false;
            }
            options.seed = s;
        } else if (arg == "--auto-tap") {
            double hz = 0;
            if (!ParseNumber(argv[++i], hz) || !(hz > 0 && hz <= MAX_AUTO_TAP_HZ)) {
                error = "--auto-tap needs a rate above 0 and at most 60 taps a second, not '" +
                        std::string(argv[i]) + "'";
                return false;
            }
            options.autoTapHz = hz;
        } else {
            error = "unknown option '" + std::string(arg) + "'";
            return false;
        }
    }
    return true;
}
