#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace CrossPromo {

// A decoded promotion image: RGBA pixels, 4 bytes each, rows from the top.
struct CrossPromoTexture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

using TexturePtr = std::shared_ptr<const CrossPromoTexture>;

}  // namespace CrossPromo
