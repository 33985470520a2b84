/*
 * Measures, lays out and draws rich text. GetLayout keeps its last result and compares the text,
 * settings, height and atlas epoch on each call, so the public fields can be changed without
 * telling the label. PopulateMesh applies colours, the visible character limit and truncation to
 * the finished glyphs, so a typewriter effect or a fade needs no new layout. The preferred sizes
 * are measured separately and leave the kept layout alone.
 */
#include "Engine/ui/Label.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <vector>

#include "Engine/text/GlyphAtlas.h"
#include "Engine/text/RichText.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/RectTransform.h"

namespace engine {

namespace {

// A setting left out of this comparison would not cause a new layout when it changes.
bool SameSettings(const text::LayoutSettings& a, const text::LayoutSettings& b) {
    return a.style == b.style && a.maxWidth == b.maxWidth && a.wrap == b.wrap && a.alignment == b.alignment &&
           a.pixelsPerUnit == b.pixelsPerUnit && a.lineSpacing == b.lineSpacing;
}

}  // namespace

text::LayoutSettings Label::Settings(float maxWidth, float pixelsPerUnit) const {
    text::LayoutSettings settings;
    // The label's own colour is applied when drawing; markup colours replace white.
    settings.style = {fontSize, bold, italic, Color(1.0f)};
    settings.maxWidth = maxWidth;
    settings.wrap = wrap;
    // Anchors are listed in rows of three: MiddleRight is 5, so 5 % 3 = 2 is the right column and
    // 5 / 3 = 1 the middle row.
    const int column = static_cast<int>(alignment) % 3;
    settings.alignment = column == 0   ? text::HorizontalAlignment::Left
                         : column == 1 ? text::HorizontalAlignment::Center
                                       : text::HorizontalAlignment::Right;
    settings.pixelsPerUnit = pixelsPerUnit;
    settings.lineSpacing = lineSpacing;
    return settings;
}

int Label::GetVisibleCharacterCount() const {
    const int count = GetCharacterCount();
    return maxVisibleCharacters < 0 ? count : std::min(count, maxVisibleCharacters);
}

int Label::CountCharacters(const std::string& richText) {
    // The buffer is kept for each thread, so repeated counting can reuse its memory.
    thread_local std::vector<text::RichTextElement> elements;
    text::RichText::Parse(richText, text::TextStyle{}, elements);
    return static_cast<int>(std::count_if(elements.begin(), elements.end(), [](const auto& e) { return !e.sprite; }));
}

// Measured at the size it is drawn at, so a rectangle fitted to the text holds it exactly and
// nothing wraps that was measured to fit.
float Label::DrawnPixelsPerUnit() const {
    // The object is checked first because GetCanvas goes through it without a check of its own.
    const Canvas* canvas = GetGameObject() ? GetCanvas() : nullptr;
    return canvas ? canvas->GetScaleFactor() : 1.0f;
}

glm::vec2 Label::GetPreferredSize() const {
    return text::TextLayout::Measure(text, Settings(std::numeric_limits<float>::infinity(), DrawnPixelsPerUnit()));
}

float Label::GetPreferredHeight(float width) const {
    return text::TextLayout::Measure(text, Settings(width, DrawnPixelsPerUnit())).y;
}

// Reads the kept layout, so it must follow a Layout call with these same settings. The half unit
// of slack absorbs rounding.
bool Label::Fits(const text::LayoutSettings& settings, float height) const {
    if (layout.size.y > height + 0.5f) return false;
    if (!settings.wrap) return layout.size.x <= settings.maxWidth + 0.5f;
    // A word wider than the line would be broken by wrapping, which the layout's height alone does
    // not reveal, so each word is measured unwrapped.
    text::LayoutSettings whole = settings;
    whole.maxWidth = std::numeric_limits<float>::infinity();
    whole.wrap = false;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
        const std::string_view word = std::string_view(text).substr(start, end - start);
        if (!word.empty() && text::TextLayout::Measure(word, whole).x > settings.maxWidth + 0.5f) return false;
        start = end + 1;
    }
    return true;
}

const text::TextLayoutResult& Label::GetLayout(float pixelsPerUnit) {
    const RectTransform* rect = GetRectTransform();
    // Without a rectangle the text is laid out with unlimited room.
    const glm::vec2 box = rect ? rect->GetSize() : glm::vec2(std::numeric_limits<float>::infinity());
    const text::LayoutSettings settings = Settings(box.x, pixelsPerUnit);
    // Only a shrinking label depends on its height.
    const float height = minFontSize > 0.0f ? box.y : 0.0f;
    // A new epoch makes the kept glyphs stale even when the text and settings are the same.
    const std::uint32_t epoch = text::GlyphAtlas::Shared().Epoch();
    if (!hasLayout || epoch != layoutEpoch || layoutText != text || !SameSettings(settings, layoutSettings) ||
        height != layoutHeight) {
        text::LayoutSettings fitted = settings;
        text::TextLayout::Layout(text, fitted, layout);
        // Shrinks by a tenth at a time: from 36 toward 20 it tries 32.4, 29.2, 26.2, 23.6, 21.3
        // and then 20. At the minimum it stops, even if the text still does not fit.
        while (minFontSize > 0.0f && fitted.style.size > minFontSize && !Fits(fitted, height)) {
            fitted.style.size = std::max(minFontSize, fitted.style.size * 0.9f);
            text::TextLayout::Layout(text, fitted, layout);
        }
        layoutText = text;
        // The unshrunk settings are stored because the next call compares before shrinking;
        // storing the fitted ones would force a new layout every time.
        layoutSettings = settings;
        layoutHeight = height;
        // Laying out may have started the atlas again; the epoch after it is the one the glyphs hold.
        layoutEpoch = text::GlyphAtlas::Shared().Epoch();
        hasLayout = true;
    }
    return layout;
}

void Label::PopulateMesh(UiMesh& mesh, float pixelsPerUnit) {
    const RectTransform* rect = GetRectTransform();
    if (!rect || text.empty()) return;
    const text::TextLayoutResult& result = GetLayout(pixelsPerUnit);
    const Rect r = rect->GetRect();
    const int row = static_cast<int>(alignment) / 3;
    // The y of the text's top edge. Centred text 40 high in a rectangle 100 high starts at 70
    // above the bottom and ends at 30.
    const float top = row == 0 ? r.y + r.height : row == 1 ? r.y + (r.height + result.size.y) * 0.5f : r.y + result.size.y;
    const glm::vec2 origin(r.x, top);
    const Color tintColor = DrawnColor();
    // A colour tag replaces the label's own colour; the state tint and the label's alpha still apply.
    const Color taggedTint = tint * Color(1.0f, 1.0f, 1.0f, color.a);
    for (const text::PlacedGlyph& glyph : result.glyphs) {
        // Stopping here relies on the glyphs being listed in character order.
        if (maxVisibleCharacters >= 0 && glyph.character >= maxVisibleCharacters) break;
        if (overflow == TextOverflow::Truncate && origin.y + glyph.min.y < r.y - 0.5f) continue;
        // Sprites keep their own colours and take only the alpha, so they fade with the label but
        // are not tinted.
        const Color c = glyph.isSprite      ? Color(1.0f, 1.0f, 1.0f, glyph.color.a * tintColor.a)
                        : glyph.colorTagged ? glyph.color * taggedTint
                                            : glyph.color * tintColor;
        mesh.AddQuad(glyph.texture, origin + glyph.min, origin + glyph.max, glyph.uvMin, glyph.uvMax, c);
    }
}

}  // namespace engine
