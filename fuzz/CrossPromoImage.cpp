// Fuzzes the promotion image decoder: no bytes may crash it or make it take more than the pixels of
// the largest picture it accepts, and what decodes encodes to a PNG that decodes to the same pixels.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <stdexcept>
#include <string>

#include "CrossPromoPlugin/CrossPromo/CrossPromoImageCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using CrossPromo::CrossPromoImageCodec;
    CrossPromo::TexturePtr texture;
    try {
        texture = CrossPromoImageCodec::Decode(std::span<const std::uint8_t>(data, size));
    } catch (const std::runtime_error&) {
        return 0;
    }
    if (texture->width > CrossPromoImageCodec::MAX_DIMENSION || texture->height > CrossPromoImageCodec::MAX_DIMENSION)
        std::abort();
    const std::string png = CrossPromoImageCodec::EncodePng(*texture);
    const auto again = CrossPromoImageCodec::Decode(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(png.data()), png.size()));
    if (again->rgba != texture->rgba) std::abort();
    return 0;
}
