#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "CrossPromoPlugin/CrossPromo/CrossPromoTexture.h"

namespace CrossPromo {

// Turns downloaded or cached image bytes into textures and textures into PNG files. Only PNG and
// JPEG are read, and their size is checked from the header before anything is decoded, so a small
// file that claims a huge picture never takes the memory.
class CrossPromoImageCodec {
public:
    static constexpr int MAX_DIMENSION = 2048;
    static constexpr std::size_t MAX_FILE_BYTES = 4u * 1024u * 1024u;

    // Throws std::runtime_error saying why the bytes are not a usable image.
    static TexturePtr Decode(std::span<const std::uint8_t> bytes);
    // Throws std::runtime_error when the encoder fails.
    static std::string EncodePng(const CrossPromoTexture& texture);
};

}  // namespace CrossPromo
