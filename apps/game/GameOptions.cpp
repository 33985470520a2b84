/*
 * Turns the command line into a GameOptions by walking the arguments once, left to right. Options
 * with a value consume the next argument, and small helpers check numbers, screenshot requests and
 * window sizes. The first bad argument stops the walk with a message, while options read before it
 * keep their new values.
 */
#include "apps/game/GameOptions.h"

#include <cctype>
#include <charconv>
#include <string_view>
#include <system_error>

#include "Engine/net/WebAddress.h"

namespace {

template <typename Number>
bool ParseNumber(std::string_view text, Number& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The whole text must be used up: "120" passes, but "120ms" stops at the "m" and is refused,
    // as are an empty text and a number too large for the type.
    return ec == std::errc() && ptr == end && !text.empty();
}

bool EndsWithPng(std::string_view path) {
    // Five characters is the least that leaves a name before the suffix, so ".png" alone is
    // refused.
    if (path.size() < 5) return false;
    std::string suffix(path.substr(path.size() - 4));
    // The cast to unsigned char matters because tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    for (char& c : suffix) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return suffix == ".png";
}

bool ParseScreenshot(std::string_view text, GameOptions::Screenshot& shot) {
    // Splits at the first colon, so the path may contain more of them: "120:shots/a:b.PNG" gives
    // frame 120 and path "shots/a:b.PNG".
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return false;
    if (!ParseNumber(text.substr(0, colon), shot.frame) || shot.frame < 1) return false;
    shot.path = std::string(text.substr(colon + 1));
    return EndsWithPng(shot.path);
}

bool ParseWindowSize(std::string_view text, int& width, int& height) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    // Both sides are parsed into locals and copied out only after every check, so a refused size
    // leaves the caller's width and height unchanged.
    int w = 0, h = 0;
    if (!ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h)) return false;
    const auto fits = [](int side) { return side >= GameOptions::MIN_WINDOW_SIDE && side <= GameOptions::MAX_WINDOW_SIDE; };
    if (!fits(w) || !fits(h)) return false;
    width = w;
    height = h;
    return true;
}

}  // namespace

bool GameOptions::Parse(int argc, const char* const* argv, GameOptions& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Each option that reads argv[++i] below must be listed here, since this one check keeps
        // those reads inside the array.
        const bool takesValue = arg == "--frames" || arg == "--data-dir" || arg == "--seed" || arg == "--auto-tap" ||
                                arg == "--screenshot-at" || arg == "--input-script" || arg == "--window" ||
                                arg == "--promo-manifest" || arg == "--promo-stats-host";
        // Only the presence of a value is tested: "--data-dir --headless" takes "--headless" as
        // the folder name.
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
                // The index has already moved on, so argv[i] is now the refused value and not the
                // option's name.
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
            // Written as a negated range so that "nan", which parses as a double but fails every
            // comparison, is refused too.
            if (!ParseNumber(argv[++i], hz) || !(hz > 0 && hz <= MAX_AUTO_TAP_HZ)) {
                error = "--auto-tap needs a rate above 0 and at most 60 taps a second, not '" +
                        std::string(argv[i]) + "'";
                return false;
            }
            options.autoTapHz = hz;
        } else if (arg == "--screenshot-at") {
            Screenshot shot;
            if (!ParseScreenshot(argv[++i], shot)) {
                error = "--screenshot-at needs FRAME:FILE.png with a frame of at least 1, not '" + std::string(argv[i]) + "'";
                return false;
            }
            // Repeated screenshot requests add up, whereas for the other options with a value the
            // last one given wins.
            options.screenshots.push_back(std::move(shot));
        } else if (arg == "--input-script") {
            options.inputScript = argv[++i];
            if (options.inputScript.empty()) {
                error = "--input-script needs a file";
                return false;
            }
        } else if (arg == "--window") {
            if (!ParseWindowSize(argv[++i], options.windowWidth, options.windowHeight)) {
                error = "--window needs WxH, each from 64 to 16384 pixels, not '" + std::string(argv[i]) + "'";
                return false;
            }
        } else if (arg == "--promo-manifest" || arg == "--promo-stats-host") {
            const std::string url = argv[++i];
            if (!engine::net::IsWebAddress(url)) {
                error = std::string(arg) + " needs an http or https address, not '" + url + "'";
                return false;
            }
            (arg == "--promo-manifest" ? options.promoManifest : options.promoStatsHost) = url;
        } else {
            error = "unknown option '" + std::string(arg) + "'";
            return false;
        }
    }
    return true;
}
