#pragma once

#include <limits>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "Engine/render/RenderIds.h"
#include "Engine/text/TextStyle.h"

namespace engine::text {

enum class HorizontalAlignment { Left, Center, Right };

struct LayoutSettings {
    TextStyle style;
    // Lines are wrapped at this width (reference units) when wrap is on, and aligned within it when
    // it is finite; otherwise they are aligned within the widest line.
    float maxWidth = std::numeric_limits<float>::infinity();
    bool wrap = true;
    HorizontalAlignment alignment = HorizontalAlignment::Left;
    // Window pixels per reference unit where the text is drawn, so glyphs are rasterised at the size
    // they show at.
    float pixelsPerUnit = 1.0f;
    float lineSpacing = 1.0f;
};

// A glyph or inline sprite placed by the layout, in reference units from the top-left corner of the
// text block, y up (so everything lies at y <= 0). character counts the characters before it.
struct PlacedGlyph {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{0.0f};
    Color color{1.0f};
    render::TextureId texture = render::WHITE_TEXTURE;
    int character = 0;
    // Inline sprites keep their own colours; only alpha applies to them.
    bool isSprite = false;
    // Coloured by a tag of the text rather than by the text's own colour.
    bool colorTagged = false;
};

struct TextLine {
    float width = 0.0f;
    float top = 0.0f;
    float baseline = 0.0f;
    float height = 0.0f;
};

struct TextLayoutResult {
    std::vector<PlacedGlyph> glyphs;
    std::vector<TextLine> lines;
    glm::vec2 size{0.0f};
    int characterCount = 0;
};

// Lays rich text out in lines: wraps at spaces and around CJK characters (never at a no-break
// space), breaks a word longer than the line where it must, honours "\n", and aligns each line.
class TextLayout {
public:
    static void Layout(std::string_view richText, const LayoutSettings& settings, TextLayoutResult& out);
    // The size of the laid-out block.
    static glm::vec2 Measure(std::string_view richText, const LayoutSettings& settings);
};

}  // namespace engine::text
