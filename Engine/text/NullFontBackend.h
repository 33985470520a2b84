#pragma once

#include "Engine/text/FontBackend.h"

namespace engine::text {

// Fixed metrics for headless runs and tests, so a layout measures the same on every machine: a
// narrow glyph is half the pixel size wide, a wide (CJK) one the full size, a space a quarter
// (rounded to whole pixels);
// ascent 0.8, descent 0.2 and line height 1.2 of the size.
class NullFontBackend : public FontBackend {
public:
    FaceMetrics Metrics(int pixelSize) override;
    GlyphBitmap Rasterize(char32_t codePoint, int pixelSize, bool bold, bool italic) override;
};

}  // namespace engine::text
