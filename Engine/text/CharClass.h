#pragma once

namespace engine::text {

// What the layout needs to know about a character to break lines.
class CharClass {
public:
    // Ideographs, kana, hangul and full-width forms: drawn wide, and a line may break on either
    // side of them, as Chinese, Japanese and Korean run without spaces.
    static bool IsWide(char32_t c) {
        return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
               (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
               (c >= 0xFFE0 && c <= 0xFFE6);
    }
    static bool IsNoBreakSpace(char32_t c) { return c == 0x00A0 || c == 0x202F || c == 0x2007; }
    // Where a line may break after the character and the character itself is dropped at the break.
    static bool IsBreakingSpace(char32_t c) { return c == U' ' || c == 0x3000; }
};

}  // namespace engine::text
