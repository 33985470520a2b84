#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::text {

// Reading and writing UTF-8 one code point at a time.
class Utf8 {
public:
    static constexpr char32_t REPLACEMENT = 0xFFFD;

    // The code point starting at text[index], moving index past it. A malformed or cut-off sequence
    // yields REPLACEMENT and moves one byte, so broken text still shows and never reads past the end.
    static char32_t Next(std::string_view text, std::size_t& index);
    static void Append(std::string& out, char32_t codePoint);
};

}  // namespace engine::text
