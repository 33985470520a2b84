// Lays out arbitrary bytes as rich text: labels show downloaded and translated strings, so no
// markup, broken UTF-8 or width may crash, hang or place a glyph that is not a number.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Engine/text/TextLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    static const float SCALES[] = {1.0f, 2.0f / 3.0f, 2.0f, 0.01f, 1e30f, 0.0f, -1.0f, INFINITY};
    engine::text::LayoutSettings settings;
    settings.maxWidth = data[0] == 0 ? INFINITY : static_cast<float>(data[0]) * 4.0f;
    settings.alignment = static_cast<engine::text::HorizontalAlignment>(data[1] % 3);
    settings.style.size = 8.0f + static_cast<float>(data[1] % 64);
    settings.pixelsPerUnit = SCALES[data[2] % 8];
    settings.wrap = data[2] & 8;
    const std::string_view text(reinterpret_cast<const char*>(data + 3), size - 3);
    engine::text::TextLayoutResult result;
    engine::text::TextLayout::Layout(text, settings, result);
    for (const auto& glyph : result.glyphs)
        if (!std::isfinite(glyph.min.x) || !std::isfinite(glyph.min.y) || !std::isfinite(glyph.max.x)) std::abort();
    if (!std::isfinite(result.size.x) || !std::isfinite(result.size.y)) std::abort();
    return 0;
}
