#pragma once

#include <cstdint>
#include <unordered_map>

#include <glm/vec2.hpp>

#include "Engine/render/RenderIds.h"

namespace engine::render {
class RenderDevice;
}

namespace engine::text {

// A glyph as the atlas holds it: where it lies in the atlas texture and how it sits on the line,
// in pixels of the size it was rasterised at.
struct AtlasGlyph {
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{0.0f};
    float width = 0.0f;
    float height = 0.0f;
    float bearingX = 0.0f;
    float bearingY = 0.0f;
    float advance = 0.0f;
};

// Every glyph drawn so far, rasterised at the pixel size it is drawn at, packed in rows into one
// texture that is white with the coverage in alpha. A full atlas starts again empty (Epoch() moves
// on, so cached layouts are redone); so does a new render device or font back end.
class GlyphAtlas {
public:
    static constexpr int SIZE = 2048;
    // Sizes beyond this are drawn scaled from it, so one huge label cannot fill the atlas.
    static constexpr int MAX_PIXEL_SIZE = 256;

    static GlyphAtlas& Shared();

    const AtlasGlyph& Get(char32_t codePoint, int pixelSize, bool bold, bool italic);
    render::TextureId Texture();
    std::uint32_t Epoch();

    static int ClampPixelSize(int pixelSize);

private:
    void EnsureCurrent();
    void Clear();
    AtlasGlyph Add(char32_t codePoint, int pixelSize, bool bold, bool italic);

    std::unordered_map<std::uint64_t, AtlasGlyph> glyphs;
    render::RenderDevice* device = nullptr;
    std::uint32_t fontGeneration = 0;
    render::TextureId texture = render::WHITE_TEXTURE;
    int penX = 0;
    int penY = 0;
    int rowHeight = 0;
    std::uint32_t epoch = 0;
};

}  // namespace engine::text
