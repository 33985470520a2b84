/*
 * Computes measures from the pixel size alone and draws each visible glyph as a solid box,
 * ignoring bold and italic.
 */
#include "Engine/text/NullFontBackend.h"

#include <algorithm>
#include <cmath>

#include "Engine/text/CharClass.h"

namespace engine::text {

FaceMetrics NullFontBackend::Metrics(int pixelSize) {
    const float size = static_cast<float>(pixelSize);
    return {0.8f * size, 0.2f * size, 1.2f * size};
}

GlyphBitmap NullFontBackend::Rasterize(char32_t codePoint, int pixelSize, bool, bool) {
    const float size = static_cast<float>(pixelSize);
    GlyphBitmap glyph;
    const bool space = codePoint == U' ' || CharClass::IsNoBreakSpace(codePoint);
    // Whole pixels, as a hinted font's advances are.
    glyph.advance = std::round(space ? 0.25f * size : CharClass::IsWide(codePoint) ? size : 0.5f * size);
    if (space) return glyph;
    // At size 16 a narrow glyph advances 8 and its box is 6 by 11; a wide one advances 16 and is
    // 12 by 11. The minimum of 1 keeps tiny sizes visible.
    glyph.width = std::max(1, static_cast<int>(glyph.advance * 0.8f));
    glyph.height = std::max(1, static_cast<int>(0.7f * size));
    glyph.bearingX = 0.1f * glyph.advance;
    glyph.bearingY = static_cast<float>(glyph.height);
    glyph.coverage.assign(static_cast<std::size_t>(glyph.width) * glyph.height, 255);
    return glyph;
}

}  // namespace engine::text
