/*
 * Turns marked-up text into placed glyphs and sprites in passes: parse into elements, measure each
 * one, break them into lines, size the lines, then place everything. The element and measurement
 * vectors run in parallel, and a line is a range of indices into both. Placement comes last
 * because aligning without a finite width needs the widest line. The working vectors are kept per
 * thread and refilled on each call.
 */
#include "Engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "Engine/text/CharClass.h"
#include "Engine/text/FontBackend.h"
#include "Engine/text/GlyphAtlas.h"
#include "Engine/text/RichText.h"

namespace engine::text {

namespace {

// An element with what the layout worked out for it.
struct Measured {
    // A copy: the atlas may start again while a long text is laid out.
    AtlasGlyph glyph;
    // Stays false for sprites, newlines and elements without a positive size.
    bool hasGlyph = false;
    float scale = 0.0f;  // reference units per atlas pixel
    float advance = 0.0f;
    float ascent = 0.0f;
    float descent = 0.0f;
    float lineHeight = 0.0f;
};

// Half-open: end is not part of the line, and a newline belongs to no range.
struct LineRange {
    std::size_t begin = 0;
    std::size_t end = 0;
};

// Clamped before rounding, so no scale can overflow the conversion.
int PixelSize(float size, float pixelsPerUnit) {
    // The lower bound of 1 also keeps the division that derives the scale from dividing by zero.
    const float pixels = std::clamp(size * pixelsPerUnit, 1.0f, static_cast<float>(GlyphAtlas::MAX_PIXEL_SIZE));
    return static_cast<int>(std::lround(pixels));
}

// The face measures at one size; runs of text share a size, so the last one is kept.
struct SizeCache {
    // Matches no element, since only positive sizes are compared with it.
    float size = -1.0f;
    int pixels = 0;
    float scale = 0.0f;
    FaceMetrics face;
};

// Works in whole atlas pixels and scales the results back to reference units. The negated test
// also turns away NaN, leaving every measurement at zero.
void MeasureElement(const RichTextElement& e, float pixelsPerUnit, GlyphAtlas& atlas, SizeCache& cache, Measured& m) {
    const float size = e.style.size;
    if (!(size > 0.0f)) return;
    if (size != cache.size) {
        cache.size = size;
        cache.pixels = PixelSize(size, pixelsPerUnit);
        // Makes up for the rounding: size 15 at 1.5 pixels per unit is 22.5, rasterised at 23, and
        // 15/23 brings it back to 15 units.
        cache.scale = size / static_cast<float>(cache.pixels);
        cache.face = FontBackend::Current().Metrics(cache.pixels);
    }
    m.scale = cache.scale;
    m.ascent = cache.face.ascent * m.scale;
    m.descent = cache.face.descent * m.scale;
    m.lineHeight = cache.face.lineHeight * m.scale;
    if (e.sprite) {
        // A sprite is as tall as the text around it and keeps its aspect ratio; a tenth of the
        // size is added as spacing, which placement splits between both sides.
        const float height = m.ascent + m.descent;
        const float aspect = e.sprite->size.y > 0.0f ? e.sprite->size.x / e.sprite->size.y : 1.0f;
        m.advance = height * aspect + 0.1f * size;
        return;
    }
    // A newline keeps its line metrics but asks the atlas for nothing; Layout relies on this to
    // measure an empty line.
    if (e.codePoint == U'\n') return;
    m.glyph = atlas.Get(e.codePoint, cache.pixels, e.style.bold, e.style.italic);
    m.hasGlyph = true;
    m.advance = m.glyph.advance * m.scale;
}

bool IsBreakingSpace(const RichTextElement& e) { return !e.sprite && CharClass::IsBreakingSpace(e.codePoint); }

// Splits the elements into lines; a wrapped line drops the spaces it broke at.
void BreakLines(const std::vector<RichTextElement>& elements, const std::vector<Measured>& measured,
                const LayoutSettings& settings, std::vector<LineRange>& lines) {
    const bool wrapping = settings.wrap && std::isfinite(settings.maxWidth);
    // The tolerance keeps rounding errors from wrapping text that fits its width exactly.
    const float limit = settings.maxWidth + 1e-3f;
    std::size_t start = 0;
    std::size_t breakAt = 0;  // a line may end before this element; 0 while there is no such place
    float pen = 0.0f;
    for (std::size_t k = 0; k < elements.size(); ++k) {
        const RichTextElement& e = elements[k];
        if (!e.sprite && e.codePoint == U'\n') {
            // Text ending in a newline therefore gets a last, empty line: "a\n" gives {0, 1} and
            // {2, 2}.
            lines.push_back({start, k});
            start = k + 1;
            breakAt = 0;
            pen = 0.0f;
            continue;
        }
        const bool wide = !e.sprite && CharClass::IsWide(e.codePoint);
        // A wide character allows a break before it as well as after it.
        if (wide && k > start) breakAt = k;
        // Spaces may run past the limit without wrapping, and k > start gives each line at least
        // one element, so one wider than the limit still gets placed.
        if (wrapping && k > start && !IsBreakingSpace(e) && pen + measured[k].advance > limit) {
            // With no break place the word is cut at k. For "ab cd" at 10 units each and a width
            // of 40, "d" would reach 50; breakAt is 3, so the line is {0, 3} and "c" moves down.
            const std::size_t end = breakAt > start ? breakAt : k;
            lines.push_back({start, end});
            start = end;
            while (start < k && IsBreakingSpace(elements[start])) ++start;
            breakAt = 0;
            pen = 0.0f;
            // The elements carried over to the new line already take up room on it.
            for (std::size_t j = start; j < k; ++j) pen += measured[j].advance;
        }
        pen += measured[k].advance;
        if (IsBreakingSpace(e) || wide) breakAt = k + 1;
    }
    // Added even when empty, so empty text still has one line with a height.
    lines.push_back({start, elements.size()});
}

}  // namespace

void TextLayout::Layout(std::string_view richText, const LayoutSettings& settings, TextLayoutResult& out) {
    thread_local std::vector<RichTextElement> elements;
    thread_local std::vector<Measured> measured;
    thread_local std::vector<LineRange> ranges;
    out.glyphs.clear();
    out.lines.clear();
    out.size = glm::vec2(0.0f);
    out.characterCount = 0;

    RichText::Parse(richText, settings.style, elements);
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    // Zero, negative and NaN values fall back to 1.
    const float pixelsPerUnit = settings.pixelsPerUnit > 0.0f ? settings.pixelsPerUnit : 1.0f;
    measured.assign(elements.size(), Measured{});
    SizeCache sizes;
    for (std::size_t k = 0; k < elements.size(); ++k) MeasureElement(elements[k], pixelsPerUnit, atlas, sizes, measured[k]);
    ranges.clear();
    BreakLines(elements, measured, settings, ranges);

    // Metrics of the label's own style, for lines with no element to take a height from.
    Measured base;
    MeasureElement(RichTextElement{U'\n', settings.style, nullptr}, pixelsPerUnit, atlas, sizes, base);
    const render::TextureId atlasTexture = atlas.Texture();

    float top = 0.0f;
    int character = 0;
    std::size_t next = 0;  // the first element not yet counted as a character
    // Only moves forward, and counts newlines and the spaces dropped at breaks too, so the index
    // follows the parsed text rather than the visible glyphs: in "a\nb", "b" has character 2 and
    // the total is 3.
    const auto countUpTo = [&](std::size_t end) {
        for (; next < end; ++next)
            if (!elements[next].sprite) ++character;
    };
    for (const LineRange& range : ranges) {
        TextLine line;
        float ascent = 0.0f, height = 0.0f;
        std::size_t visibleEnd = range.begin;
        for (std::size_t k = range.begin; k < range.end; ++k) {
            ascent = std::max(ascent, measured[k].ascent);
            height = std::max(height, measured[k].lineHeight);
            line.width += measured[k].advance;
            if (!IsBreakingSpace(elements[k])) visibleEnd = k + 1;
        }
        // Spaces at the end of a line take no room when aligning it.
        for (std::size_t k = visibleEnd; k < range.end; ++k) line.width -= measured[k].advance;
        if (range.begin == range.end) {
            ascent = base.ascent;
            height = base.lineHeight;
        }
        line.top = top;
        // Line spacing scales the step to the next line, not the ascent, so the first baseline
        // stays where it is.
        line.baseline = top - ascent;
        line.height = height * settings.lineSpacing;
        top -= line.height;
        out.lines.push_back(line);
        out.size.x = std::max(out.size.x, line.width);
    }
    out.size.y = -top;

    const float alignWidth = std::isfinite(settings.maxWidth) ? settings.maxWidth : out.size.x;
    for (std::size_t l = 0; l < ranges.size(); ++l) {
        const TextLine& line = out.lines[l];
        float pen = 0.0f;
        // In a width of 100, a line of 60 starts at 20 when centred and at 40 when right-aligned.
        if (settings.alignment == HorizontalAlignment::Center) pen = (alignWidth - line.width) * 0.5f;
        if (settings.alignment == HorizontalAlignment::Right) pen = alignWidth - line.width;
        countUpTo(ranges[l].begin);
        for (std::size_t k = ranges[l].begin; k < ranges[l].end; ++k) {
            countUpTo(k);
            const RichTextElement& e = elements[k];
            const Measured& m = measured[k];
            if (e.sprite) {
                PlacedGlyph placed;
                const float height = m.ascent + m.descent;
                // Half of the spacing in the advance goes before the sprite: at size 40 it starts
                // 2 units after the pen and its box is 4 narrower than the advance.
                placed.min = {pen + 0.05f * e.style.size, line.baseline - m.descent};
                placed.max = {placed.min.x + m.advance - 0.1f * e.style.size, placed.min.y + height};
                placed.uvMin = e.sprite->uvMin;
                placed.uvMax = e.sprite->uvMax;
                placed.color = Color(1.0f, 1.0f, 1.0f, e.style.color.a);
                placed.texture = e.sprite->texture;
                placed.character = character;
                placed.isSprite = true;
                out.glyphs.push_back(placed);
            } else if (m.hasGlyph && m.glyph.width > 0.0f) {
                PlacedGlyph placed;
                // bearingY is the top of the ink above the baseline: with 20 and a height of 26,
                // the glyph reaches 6 pixels below it.
                placed.min = {pen + m.glyph.bearingX * m.scale, line.baseline + (m.glyph.bearingY - m.glyph.height) * m.scale};
                placed.max = {placed.min.x + m.glyph.width * m.scale, line.baseline + m.glyph.bearingY * m.scale};
                placed.uvMin = m.glyph.uvMin;
                placed.uvMax = m.glyph.uvMax;
                placed.color = e.style.color;
                placed.colorTagged = e.style.colorTagged;
                placed.texture = atlasTexture;
                placed.character = character;
                out.glyphs.push_back(placed);
            }
            pen += m.advance;
        }
    }
    // Takes in what follows the last placed element, such as a final newline.
    countUpTo(elements.size());
    out.characterCount = character;
}

// Runs the whole layout into a result of its own. The width is that of the widest line, not
// maxWidth.
glm::vec2 TextLayout::Measure(std::string_view richText, const LayoutSettings& settings) {
    thread_local TextLayoutResult result;
    Layout(richText, settings, result);
    return result.size;
}

}  // namespace engine::text
