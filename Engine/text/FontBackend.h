#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::text {

// Vertical measures of the font at one pixel size, in pixels.
struct FaceMetrics {
    float ascent = 0.0f;
    float descent = 0.0f;  // positive, below the baseline
    float lineHeight = 0.0f;
};

// One rasterised glyph: coverage (0-255) of a width x height box, rows top to bottom, placed
// bearingX right of the pen and bearingY above the baseline; the pen then moves by advance.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    float bearingX = 0.0f;
    float bearingY = 0.0f;
    float advance = 0.0f;
    std::vector<std::uint8_t> coverage;
};

// Where glyph shapes and measures come from: the SDL_ttf fonts in a window, fixed metrics headless
// and in tests. Game thread only.
class FontBackend {
public:
    virtual ~FontBackend() = default;

    virtual FaceMetrics Metrics(int pixelSize) = 0;
    // Fills the glyph at the pixel size; a code point no font has comes back as the font's own
    // missing-glyph box.
    virtual GlyphBitmap Rasterize(char32_t codePoint, int pixelSize, bool bold, bool italic) = 0;

    // The back end every label lays out with: the null one until the window installs the fonts.
    static FontBackend& Current();
    static void SetCurrent(std::unique_ptr<FontBackend> backend);
    // Raised generation whenever the back end changes, so glyph caches know to start again.
    static std::uint32_t Generation();
};

}  // namespace engine::text
