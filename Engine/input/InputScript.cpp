/*
 * Turns script text into events sorted by frame. Load reads a bounded amount of a file and passes
 * it to Parse, which splits each line into words and lets ParseLine fill one event from them. The
 * first bad line ends the parse, and its reason gains the line number in Parse and the path in
 * Load. Words are views into the text, while events own what they keep.
 */
#include "Engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine::input {

namespace {

// A script past this size is not a replay anyone wrote by hand.
constexpr std::size_t MAX_SCRIPT_BYTES = 1 << 20;

// Succeeds only when the number uses up the whole word, so "12a" fails, and so does "1.5" for a
// whole-number frame. from_chars ignores the locale and takes no leading plus sign.
template <typename Number>
bool ParseNumber(std::string_view text, Number& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// Carriage returns count as blanks, so files with CRLF line ends read the same. The views stay
// valid only as long as the text behind line.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')) ++at;
        std::size_t end = at;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
        // Trailing blanks end the scan with end equal to at, which must not add an empty word.
        if (end > at) words.push_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

// from_chars also reads "inf" and "nan" as floats, hence the second test.
bool ParseCoordinate(std::string_view word, float& out) { return ParseNumber(word, out) && std::isfinite(out); }

// One line into an event; an empty reason means it read.
std::string ParseLine(const std::vector<std::string_view>& words, InputScript::Event& event) {
    if (words.size() < 2) return "expected 'FRAME down|up|move X Y', 'FRAME key NAME' or 'FRAME wheel DY'";
    // A frame too large for 64 bits fails in ParseNumber and gets this message too.
    if (!ParseNumber(words[0], event.frame) || event.frame < 0)
        return "the frame must be a whole number of at least 0, not '" + std::string(words[0]) + "'";
    const std::string_view kind = words[1];
    if (kind == "down" || kind == "up" || kind == "move") {
        event.kind = kind == "down" ? InputScript::Kind::Down : kind == "up" ? InputScript::Kind::Up : InputScript::Kind::Move;
        if (words.size() != 4) return "'" + std::string(kind) + "' needs X and Y";
        if (!ParseCoordinate(words[2], event.point.x) || !ParseCoordinate(words[3], event.point.y))
            return "X and Y must be numbers, not '" + std::string(words[2]) + " " + std::string(words[3]) + "'";
        return {};
    }
    if (kind == "key") {
        event.kind = InputScript::Kind::Key;
        if (words.size() != 3) return "'key' needs one key name";
        event.key = words[2];
        return {};
    }
    if (kind == "wheel") {
        event.kind = InputScript::Kind::Wheel;
        if (words.size() != 3 || !ParseCoordinate(words[2], event.wheel)) return "'wheel' needs one number DY";
        return {};
    }
    return "unknown event '" + std::string(kind) + "'";
}

}  // namespace

// Earlier events of the script are dropped at once, and a failure leaves it empty. On success
// error is not touched.
bool InputScript::Parse(std::string_view text, InputScript& script, std::string& error) {
    script.events.clear();
    std::size_t lineNumber = 0;
    std::size_t at = 0;
    // The bound is inclusive, and at always moves past end, so the loop finishes. The text "a\n"
    // gives "a", then an empty line at 2 that is skipped, and at becomes 3.
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++lineNumber;
        const std::vector<std::string_view> words = Words(line);
        // Blanks before the '#' are allowed, but a '#' after a complete event counts as an extra
        // word and makes the line fail.
        if (words.empty() || words[0].front() == '#') continue;
        Event event;
        if (std::string reason = ParseLine(words, event); !reason.empty()) {
            error = "line " + std::to_string(lineNumber) + ": " + reason;
            script.events.clear();
            return false;
        }
        script.events.push_back(std::move(event));
    }
    // Must be stable: a move written before a down of the same frame has to stay before it.
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const Event& a, const Event& b) { return a.frame < b.frame; });
    return true;
}

bool InputScript::Load(const std::string& path, InputScript& script, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read input script '" + path + "'";
        return false;
    }
    // One byte more than the limit, so an oversized file shows itself by filling the buffer, while
    // one of exactly 1048576 bytes still passes. gcount then tells how much was really read.
    std::string text(MAX_SCRIPT_BYTES + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(file.gcount()));
    if (text.size() > MAX_SCRIPT_BYTES) {
        error = "input script '" + path + "' is larger than 1 MiB";
        return false;
    }
    if (!Parse(text, script, error)) {
        error = "input script '" + path + "' " + error;
        return false;
    }
    return true;
}

}  // namespace engine::input
