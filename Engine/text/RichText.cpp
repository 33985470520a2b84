/*
 * Turns text with inline markup into a flat list of elements, each a character or a sprite with
 * its complete style. Parse walks the string once: a tag goes to ApplyTag, which changes the set
 * of open tags or adds an element, and other text is decoded from UTF-8 one code point at a time.
 * After each tag the style is worked out again from the base style and the open tags, so closing a
 * tag needs no record of what to undo.
 */
#include "Engine/text/RichText.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "Engine/text/SpriteLibrary.h"
#include "Engine/text/Utf8.h"

namespace engine::text {

namespace {

constexpr float MAX_SIZE = 1000.0f;

// The lambda takes unsigned char because std::tolower is undefined for negative values, which
// bytes above 127 can be as plain char.
std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '"' || s.front() == '\'')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '"' || s.back() == '\'')) s.remove_suffix(1);
    return s;
}

// The whole text must be a number, so "12px" gives nothing. NaN is the one value that differs from
// itself; it is refused because std::clamp would let it through.
std::optional<float> Number(std::string_view s) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc() || end != s.data() + s.size() || !(value == value)) return std::nullopt;
    return value;
}

// Takes a known name, or # with six or eight hex digits, in either case.
std::optional<Color> ParseColor(std::string_view s) {
    const std::string value = Lower(s);
    static const std::pair<const char*, Color> NAMED[] = {
        {"white", {1, 1, 1, 1}},          {"black", {0, 0, 0, 1}},         {"red", {1, 0, 0, 1}},
        {"green", {0, 1, 0, 1}},          {"blue", {0, 0, 1, 1}},          {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.5f, 0, 1}},      {"purple", {0.63f, 0.13f, 0.94f, 1}},
    };
    for (const auto& [name, color] : NAMED)
        if (value == name) return color;
    if (value.size() != 7 && value.size() != 9) return std::nullopt;
    if (value[0] != '#') return std::nullopt;
    // Alpha stays 1 when only six digits follow.
    Color color{1.0f};
    for (std::size_t i = 0; i + 1 < value.size(); i += 2) {
        unsigned byte = 0;
        // Each pass reads two digits, and the end check refuses a pair with only one valid digit.
        // "#ff8000" gives 255, 128 and 0, so about (1, 0.5, 0).
        const auto [end, error] = std::from_chars(value.data() + 1 + i, value.data() + 3 + i, byte, 16);
        if (error != std::errc() || end != value.data() + 3 + i) return std::nullopt;
        color[static_cast<int>(i / 2)] = static_cast<float>(byte) / 255.0f;
    }
    return color;
}

// What is open: a count for the switches, a stack of values for sizes and colours.
struct OpenTags {
    int bold = 0;
    int italic = 0;
    std::vector<float> sizes;
    std::vector<Color> colors;

    // The innermost size and colour win. Bold and italic add to the base style, so no tag can
    // switch off what the base has on.
    TextStyle Apply(const TextStyle& base) const {
        TextStyle style = base;
        style.bold = base.bold || bold > 0;
        style.italic = base.italic || italic > 0;
        if (!sizes.empty()) style.size = sizes.back();
        if (!colors.empty()) {
            style.color = colors.back();
            style.colorTagged = true;
        }
        return style;
    }
};

// Reads one tag's content; returns false when it is not markup this text knows.
void ApplyTag(std::string_view tag, const TextStyle& base, const TextStyle& current, OpenTags& open,
              std::vector<RichTextElement>& out) {
    const std::size_t equals = tag.find('=');
    // The name ends at the first space or equals sign, whichever comes first; with neither, it is
    // the whole tag.
    const std::string name = Lower(Trim(tag.substr(0, std::min(equals, tag.find(' ')))));
    const std::string_view value = equals == std::string_view::npos ? std::string_view() : Trim(tag.substr(equals + 1));
    if (name == "b") {
        ++open.bold;
    } else if (name == "/b") {
        // A surplus closing tag is ignored; a negative count would swallow the next opening one.
        open.bold = std::max(0, open.bold - 1);
    } else if (name == "i") {
        ++open.italic;
    } else if (name == "/i") {
        open.italic = std::max(0, open.italic - 1);
    } else if (name == "/size") {
        if (!open.sizes.empty()) open.sizes.pop_back();
    } else if (name == "/color") {
        if (!open.colors.empty()) open.colors.pop_back();
    } else if (name == "size" && !value.empty()) {
        std::optional<float> size;
        if (value.back() == '%') {
            // A percentage is of the base size, not the current one: with base 20, 150% is 30
            // however deep the nesting.
            if (auto percent = Number(value.substr(0, value.size() - 1))) size = base.size * *percent / 100.0f;
        } else if (value.front() == '+' || value.front() == '-') {
            // A signed value steps from the current size, so +4 inside 30 is 34. std::from_chars
            // accepts a minus but no plus, hence the plus is skipped.
            if (auto step = Number(value.substr(value.front() == '+' ? 1 : 0))) size = current.size + *step;
        } else {
            size = Number(value);
        }
        if (size) open.sizes.push_back(std::clamp(*size, 0.0f, MAX_SIZE));
    } else if (name == "color") {
        if (auto color = ParseColor(value)) open.colors.push_back(*color);
    } else if (name == "sprite") {
        std::string_view spriteName = value;
        if (const std::size_t at = tag.find("name="); at != std::string_view::npos) {
            spriteName = tag.substr(at + 5);
            spriteName = Trim(spriteName.substr(0, spriteName.find(' ', spriteName.front() == '"' ? 1 : 0)));
        }
        // A sprite element has code point 0 and the style in force at the tag; an unknown name
        // adds nothing.
        if (const Sprite* sprite = SpriteLibrary::Shared().Find(spriteName))
            out.push_back({0, current, sprite});
    } else if (name == "br") {
        out.push_back({U'\n', current, nullptr});
    }
}

}  // namespace

void RichText::Parse(std::string_view text, const TextStyle& base, std::vector<RichTextElement>& out) {
    // Clearing keeps the vector's capacity, so a caller that passes the same one again saves
    // allocations.
    out.clear();
    OpenTags open;
    TextStyle style = base;
    // A "<" after the last ">" can open no tag; knowing that keeps long runs of them linear.
    const std::size_t lastClose = text.rfind('>');
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<' && lastClose != std::string_view::npos && lastClose > i) {
            const std::size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                ApplyTag(text.substr(i + 1, close - i - 1), base, style, open, out);
                style = open.Apply(base);
                i = close + 1;
                continue;
            }
        }
        char32_t c = Utf8::Next(text, i);
        // Dropping the carriage return makes a CR LF pair one line break. Next has already moved i
        // on, so the loop still advances.
        if (c == U'\r') continue;
        if (c == U'\t') c = U' ';
        out.push_back({c, style, nullptr});
    }
}

std::vector<RichTextElement> RichText::Parse(std::string_view text, const TextStyle& base) {
    std::vector<RichTextElement> out;
    Parse(text, base, out);
    return out;
}

}  // namespace engine::text
