#pragma once

#include "Engine/core/Color.h"

namespace engine::text {

// How a run of text is drawn: its size in reference units, weight, slant and colour.
struct TextStyle {
    float size = 36.0f;
    bool bold = false;
    bool italic = false;
    Color color{1.0f};
    // Set inside a colour tag: that colour replaces the text's own rather than tinting it.
    bool colorTagged = false;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine::text
