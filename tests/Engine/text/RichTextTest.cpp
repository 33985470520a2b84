/*
 * Feeds marked-up strings to RichText::Parse and checks the elements that come back. The first
 * test flattens the elements into a short readable string through Describe, so that a whole parse
 * can be compared with one literal. The other two look at the elements themselves, because
 * Describe leaves out colour and the last test needs raw code points.
 */
#include <string>

#include <gtest/gtest.h>

#include "Engine/text/RichText.h"
#include "Engine/text/Utf8.h"

namespace {

using engine::text::RichText;
using engine::text::RichTextElement;
using engine::text::TextStyle;

// The text back, with bold, italic and size written before each character where they change.
std::string Describe(const std::vector<RichTextElement>& elements, const TextStyle& base) {
    std::string out;
    // Starting from the base style means leading text in that style gets no mark, while a return
    // to it later does: "a<b>b</b>c" gives "a[b10]b[10]c".
    TextStyle last = base;
    for (const RichTextElement& e : elements) {
        if (e.style.bold != last.bold || e.style.italic != last.italic || e.style.size != last.size)
            out += "[" + std::string(e.style.bold ? "b" : "") + (e.style.italic ? "i" : "") +
                   std::to_string(static_cast<int>(e.style.size)) + "]";
        last = e.style;
        if (e.sprite)
            out += "{sprite}";
        else
            engine::text::Utf8::Append(out, e.codePoint);
    }
    return out;
}

TEST(RichText, ReadsTagsAndToleratesBrokenMarkup) {
    struct Case {
        const char* text;
        const char* want;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"a<b>b</b>c", "a[b10]b[10]c"},
        {"<i>x</i>y", "[i10]x[10]y"},
        {"<size=20>big</size>n", "[20]big[10]n"},
        {"<size=150%>p</size>", "[15]p"},
        {"<size=+4>q", "[14]q"},
        // Mis-nested: each closing tag ends its own kind.
        {"<b>1<i>2</b>3</i>4", "[b10]1[bi10]2[i10]3[10]4"},
        // Closing tags with nothing open and unknown tags are dropped.
        {"</b>x</size></color><wave>y</wave>", "xy"},
        // A "<" that no ">" closes is text.
        {"1 < 2", "1 < 2"},
        {"<b>unclosed <", "[b10]unclosed <"},
        {"<size=abc>z", "z"},
        {"<sprite name=\"gold\"> and <sprite name=nothing>", "{sprite} and "},
        {"<sprite name=chip>", "{sprite}"},
        {"line<br>next", "line\nnext"},
    };
    const TextStyle base{10.0f, false, false, engine::Color(1.0f)};
    for (const Case& c : cases) EXPECT_EQ(Describe(RichText::Parse(c.text, base), base), c.want) << c.text;
}

TEST(RichText, ReadsColoursWithAndWithoutAlpha) {
    const TextStyle base{10.0f, false, false, engine::Color(1.0f)};
    // Six hex digits give full alpha and eight carry their own, so 80 becomes 128 / 255. Closing
    // the inner colour must bring back the outer one, and the malformed last tag must leave "e" in
    // the base colour.
    const auto elements = RichText::Parse("<color=#FF8000>a<color=#00FF0080>b</color>c</color>d<color=#GGGGGG>e", base);
    ASSERT_EQ(elements.size(), 5u);
    EXPECT_EQ(elements[0].style.color, engine::Color(1.0f, 128 / 255.0f, 0.0f, 1.0f));
    EXPECT_EQ(elements[1].style.color, engine::Color(0.0f, 1.0f, 0.0f, 128 / 255.0f));
    EXPECT_EQ(elements[2].style.color, elements[0].style.color);
    EXPECT_EQ(elements[3].style.color, base.color);
    EXPECT_EQ(elements[4].style.color, base.color);
}

TEST(RichText, BrokenUtf8ShowsReplacementCharactersAndStaysInBounds) {
    const TextStyle base;
    // The first two bytes of a three-byte sequence and the stray byte give one replacement
    // character for each byte, three in all. The valid pair after them must still decode as one
    // character.
    const std::string text = std::string("a\xE4\xB8") + "\xFF" + "\xC3\xA9";  // cut-off CJK, stray byte, é
    const auto elements = RichText::Parse(text, base);
    std::u32string got;
    for (const auto& e : elements) got += e.codePoint;
    EXPECT_EQ(got, (std::u32string{U'a', 0xFFFD, 0xFFFD, 0xFFFD, U'é'}));
}

}  // namespace
