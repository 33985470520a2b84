/*
 * Rasterises glyphs on first request and packs them left to right in rows of one shared texture.
 * The public lookups first check that the render device and font back end are still the ones the
 * atlas was filled for, and start over if not. Each restart raises the epoch, which tells holders
 * of texture coordinates that theirs are out of date.
 */
#include "Engine/text/GlyphAtlas.h"

#include <algorithm>
#include <vector>

#include "Engine/render/RenderDevice.h"
#include "Engine/text/FontBackend.h"

namespace engine::text {

namespace {

constexpr int PADDING = 1;

// The size takes the ten bits from bit 2 up, enough for the clamped maximum of 256. Bold 'A' at
// size 16 is 65 * 4096 + 16 * 4 + 2 = 266306.
std::uint64_t Key(char32_t codePoint, int pixelSize, bool bold, bool italic) {
    return (static_cast<std::uint64_t>(codePoint) << 12) | (static_cast<std::uint64_t>(pixelSize) << 2) |
           (bold ? 2u : 0u) | (italic ? 1u : 0u);
}

}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

int GlyphAtlas::ClampPixelSize(int pixelSize) { return std::clamp(pixelSize, 1, MAX_PIXEL_SIZE); }

void GlyphAtlas::EnsureCurrent() {
    render::RenderDevice& current = render::RenderDevice::Current();
    if (device == &current && fontGeneration == FontBackend::Generation()) return;
    device = &current;
    fontGeneration = FontBackend::Generation();
    texture = current.CreateTexture(SIZE, SIZE, nullptr, render::TextureFormat::Rgba8Linear);
    Clear();
}

void GlyphAtlas::Clear() {
    glyphs.clear();
    penX = PADDING;
    penY = PADDING;
    rowHeight = 0;
    ++epoch;
}

render::TextureId GlyphAtlas::Texture() {
    EnsureCurrent();
    return texture;
}

std::uint32_t GlyphAtlas::Epoch() {
    EnsureCurrent();
    // The check above comes first so that a changed device or font already shows in this number.
    return epoch;
}

const AtlasGlyph& GlyphAtlas::Get(char32_t codePoint, int pixelSize, bool bold, bool italic) {
    EnsureCurrent();
    pixelSize = ClampPixelSize(pixelSize);
    const std::uint64_t key = Key(codePoint, pixelSize, bold, italic);
    if (auto found = glyphs.find(key); found != glyphs.end()) return found->second;
    // Add may clear the map, but it runs before the insertion, so the new glyph survives.
    return glyphs.emplace(key, Add(codePoint, pixelSize, bold, italic)).first->second;
}

AtlasGlyph GlyphAtlas::Add(char32_t codePoint, int pixelSize, bool bold, bool italic) {
    GlyphBitmap bitmap = FontBackend::Current().Rasterize(codePoint, pixelSize, bold, italic);
    AtlasGlyph glyph;
    glyph.bearingX = bitmap.bearingX;
    glyph.bearingY = bitmap.bearingY;
    glyph.advance = bitmap.advance;
    const int width = std::min(bitmap.width, SIZE - 2 * PADDING);
    const int height = std::min(bitmap.height, SIZE - 2 * PADDING);
    // A glyph without pixels, such as a space, keeps its advance and takes no room.
    if (width <= 0 || height <= 0) return glyph;

    // With penX at 2000, a glyph 60 wide would need 2061 of 2048 texels and moves to the next row.
    if (penX + width + PADDING > SIZE) {
        penX = PADDING;
        penY += rowHeight + PADDING;
        rowHeight = 0;
    }
    if (penY + height + PADDING > SIZE) {
        // Full: start again. Glyphs handed out earlier stay valid until the layouts redo them.
        Clear();
    }
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, 255);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3] =
                bitmap.coverage[static_cast<std::size_t>(y) * bitmap.width + x];
    device->UpdateTexture(texture, penX, penY, width, height, rgba.data());

    const float inverse = 1.0f / SIZE;
    glyph.uvMin = {penX * inverse, penY * inverse};
    glyph.uvMax = {(penX + width) * inverse, (penY + height) * inverse};
    glyph.width = static_cast<float>(width);
    glyph.height = static_cast<float>(height);
    penX += width + PADDING;
    rowHeight = std::max(rowHeight, height);
    return glyph;
}

}  // namespace engine::text
