#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "Engine/text/TextLayout.h"

namespace {

using engine::text::HorizontalAlignment;
using engine::text::LayoutSettings;
using engine::text::TextLayout;
using engine::text::TextLayoutResult;

// The null font: a letter is half the size wide, a space a quarter, a CJK character the full size;
// lines are 1.2 sizes apart. At size 20: letters 10, spaces 5, CJK 20, lines 24.
LayoutSettings Settings(float maxWidth, HorizontalAlignment alignment = HorizontalAlignment::Left) {
    LayoutSettings settings;
    settings.style.size = 20.0f;
    settings.maxWidth = maxWidth;
    settings.alignment = alignment;
    return settings;
}

int Lines(const std::string& text, float maxWidth) {
    TextLayoutResult result;
    TextLayout::Layout(text, Settings(maxWidth), result);
    return static_cast<int>(result.lines.size());
}

TEST(TextLayout, MeasuresUnderAWidthLimit) {
    struct Case {
        std::string text;
        float maxWidth;
        float width, height;
    };
    const float none = INFINITY;
    const Case cases[] = {
        {"abcd", none, 40, 24},
        {"ab cd", none, 45, 24},
        {"ab cd", 30, 20, 48},            // wraps at the space, which takes no room at the line's end
        {"abcdefgh", 30, 30, 72},         // a word longer than the line breaks where it must
        {"a\nb", none, 10, 48},
        {"a\n\nb", none, 10, 72},         // an empty line keeps its height
        {"x ab\xC2\xA0" "cd", 50, 45, 48},  // a no-break space holds its neighbours together
        {"x ab cd", 50, 35, 48},
        {"<size=40>A</size>b", none, 30, 48},
        {"", none, 0, 24},
    };
    for (const Case& c : cases) {
        const glm::vec2 size = TextLayout::Measure(c.text, Settings(c.maxWidth));
        EXPECT_FLOAT_EQ(size.x, c.width) << c.text << " in " << c.maxWidth;
        EXPECT_FLOAT_EQ(size.y, c.height) << c.text << " in " << c.maxWidth;
    }
}

TEST(TextLayout, NoBreakSpacesAreNeverBrokenAt) {
    struct Case {
        const char* text;
        float secondLineWidth;
    };
    const Case cases[] = {
        {"x 1\xC2\xA0" "000", 45},  // "1 000" moves down whole
        {"x 1 000", 30},
        {"aaa 1\xC2\xA0" "0", 25},
    };
    for (const Case& c : cases) {
        TextLayoutResult result;
        TextLayout::Layout(c.text, Settings(55), result);
        ASSERT_EQ(result.lines.size(), 2u) << c.text;
        EXPECT_FLOAT_EQ(result.lines[1].width, c.secondLineWidth) << c.text;
    }
}

TEST(TextLayout, CjkTextWrapsBetweenCharacters) {
    // Six ideographs of 20 in a line of 50: two to a line.
    EXPECT_EQ(Lines("\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xA7\xE3\x81\x99\xE3\x80\x82", 50), 3);
    // Latin beside CJK breaks before the ideograph.
    EXPECT_EQ(Lines("abc\xE6\x97\xA5", 40), 2);
}

TEST(TextLayout, AlignsLinesWithinTheWidth) {
    struct Case {
        HorizontalAlignment alignment;
        float firstGlyphX;
    };
    const Case cases[] = {{HorizontalAlignment::Left, 0.0f}, {HorizontalAlignment::Center, 40.0f}, {HorizontalAlignment::Right, 80.0f}};
    for (const Case& c : cases) {
        TextLayoutResult result;
        TextLayout::Layout("ab", Settings(100, c.alignment), result);
        ASSERT_FALSE(result.glyphs.empty());
        // The null glyph box sits a tenth of its advance right of the pen.
        EXPECT_FLOAT_EQ(result.glyphs[0].min.x, c.firstGlyphX + 1.0f);
    }
}

TEST(TextLayout, GlyphsAreRasterisedAtTheDrawnSizeAndPlacedInReferenceUnits) {
    LayoutSettings settings = Settings(INFINITY);
    settings.pixelsPerUnit = 0.5f;
    TextLayoutResult result;
    TextLayout::Layout("a", settings, result);
    ASSERT_EQ(result.glyphs.size(), 1u);
    // Drawn at 10 pixels: a 4x7 box, which is 8x14 reference units.
    EXPECT_FLOAT_EQ(result.glyphs[0].max.x - result.glyphs[0].min.x, 8.0f);
    EXPECT_FLOAT_EQ(result.glyphs[0].max.y - result.glyphs[0].min.y, 14.0f);
    EXPECT_FLOAT_EQ(result.size.x, 10.0f);
}

TEST(TextLayout, CountsCharactersOutsideTagsAndPlacesSprites) {
    TextLayoutResult result;
    TextLayout::Layout("<b>ab</b> <sprite name=gold>c", Settings(INFINITY), result);
    EXPECT_EQ(result.characterCount, 4);
    ASSERT_EQ(result.glyphs.size(), 4u);  // the space draws nothing
    EXPECT_TRUE(result.glyphs[2].isSprite);
    EXPECT_EQ(result.glyphs[2].character, 3);
    EXPECT_EQ(result.glyphs[3].character, 3);
}

}  // namespace
