/*
 * Converts between UTF-8 bytes and code points without keeping any state: Next decodes one
 * sequence and advances the caller's index, Append encodes one code point.
 */
#include "Engine/text/Utf8.h"

namespace engine::text {

// index must be below text.size(), as the lead byte is read before any length check. C3 A9 gives 3
// from the lead, then (3 << 6) | 0x29 = 0xE9.
char32_t Utf8::Next(std::string_view text, std::size_t& index) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(index);
    int length = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        ++index;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
    } else {
        // A continuation byte with no lead, or 0xF8 and above.
        ++index;
        return REPLACEMENT;
    }
    if (index + length > text.size()) {
        ++index;
        return REPLACEMENT;
    }
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(index + i);
        if ((next & 0xC0) != 0x80) {
            // Skipping only the lead lets a valid character right after a broken sequence still be
            // read.
            ++index;
            return REPLACEMENT;
        }
        value = (value << 6) | (next & 0x3F);
    }
    // Over-long forms and surrogates are not characters.
    static constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
    // C0 80 would decode to 0, below the two-byte minimum of 0x80, so it is refused.
    if (value < SMALLEST[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        ++index;
        return REPLACEMENT;
    }
    index += length;
    return value;
}

// Six bits go into each continuation byte: 0x20AC becomes E2 82 AC.
void Utf8::Append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace engine::text
