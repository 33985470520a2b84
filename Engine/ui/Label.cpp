#include "Engine/ui/Label.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "Engine/text/GlyphAtlas.h"
#include "Engine/text/RichText.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/RectTransform.h"

namespace engine {

namespace {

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
    thread_local std::vector<text::RichTextElement> elements;
    text::RichText::Parse(richText, text::TextStyle{}, elements);
    return static_cast<int>(std::count_if(elements.begin(), elements.end(), [](const auto& e) { return !e.sprite; }));
}

// Measured at the size it is drawn at, so a rectangle fitted to the text holds it exactly and
// nothing wraps that was measured to fit.
float Label::DrawnPixelsPerUnit() const {
    const Canvas* canvas = GetGameObject() ? GetCanvas() : nullptr;
    return canvas ? canvas->GetScaleFactor() : 1.0f;
}

glm::vec2 Label::GetPreferredSize() const {
    return text::TextLayout::Measure(text, Settings(std::numeric_limits<float>::infinity(), DrawnPixelsPerUnit()));
}

float Label::GetPreferredHeight(float width) const {
    return text::TextLayout::Measure(text, Settings(width, DrawnPixelsPerUnit())).y;
}

const text::TextLayoutResult& Label::GetLayout(float pixelsPerUnit) {
    const RectTransform* rect = GetRectTransform();
    const float width = rect ? rect->GetSize().x : std::numeric_limits<float>::infinity();
    const text::LayoutSettings settings = Settings(width, pixelsPerUnit);
    const std::uint32_t epoch = text::GlyphAtlas::Shared().Epoch();
    if (!hasLayout || epoch != layoutEpoch || layoutText != text || !SameSettings(settings, layoutSettings)) {
        text::TextLayout::Layout(text, settings, layout);
        layoutText = text;
        layoutSettings = settings;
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
    const float top = row == 0 ? r.y + r.height : row == 1 ? r.y + (r.height + result.size.y) * 0.5f : r.y + result.size.y;
    const glm::vec2 origin(r.x, top);
    const Color tintColor = DrawnColor();
    // A colour tag replaces the label's own colour; the state tint and the label's alpha still apply.
    const Color taggedTint = tint * Color(1.0f, 1.0f, 1.0f, color.a);
    for (const text::PlacedGlyph& glyph : result.glyphs) {
        if (maxVisibleCharacters >= 0 && glyph.character >= maxVisibleCharacters) break;
        if (overflow == TextOverflow::Truncate && origin.y + glyph.min.y < r.y - 0.5f) continue;
        const Color c = glyph.isSprite      ? Color(1.0f, 1.0f, 1.0f, glyph.color.a * tintColor.a)
                        : glyph.colorTagged ? glyph.color * taggedTint
                                            : glyph.color * tintColor;
        mesh.AddQuad(glyph.texture, origin + glyph.min, origin + glyph.max, glyph.uvMin, glyph.uvMax, c);
    }
}

}  // namespace engine
