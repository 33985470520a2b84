#pragma once

#include <string_view>
#include <vector>

#include "Engine/text/Sprite.h"
#include "Engine/text/TextStyle.h"

namespace engine::text {

// One character of parsed rich text with the style it is drawn in; an inline sprite when sprite is
// set (its code point is then 0).
struct RichTextElement {
    char32_t codePoint = 0;
    TextStyle style;
    const Sprite* sprite = nullptr;
};

// The markup of the game's texts: <b>, <i>, <size=N> (reference units, "N%" of the label's size,
// "+N"/"-N" from the current one), <color=#RRGGBB> or #RRGGBBAA, <sprite name="gold">, each closed
// by its own closing tag. A closing tag ends the latest open tag of its kind, whatever is open
// inside it, so mis-nested markup still reads sensibly; closing tags with nothing open, unknown
// tags and sprites no one has are dropped. A "<" with no ">" after it is shown as written.
class RichText {
public:
    static void Parse(std::string_view text, const TextStyle& base, std::vector<RichTextElement>& out);
    static std::vector<RichTextElement> Parse(std::string_view text, const TextStyle& base);
};

}  // namespace engine::text
