#pragma once

#include "CrossPromoPlugin/CrossPromo/CrossPromoTexture.h"
#include "Engine/text/Sprite.h"

namespace CrossPromo {

// The promotion pictures as sprites of the render device: each texture is uploaded once, at its
// first use, and again only if the device is replaced.
class CrossPromoSprites {
public:
    // A plain white sprite when there is no texture.
    static engine::Sprite Get(const TexturePtr& texture);
};

}  // namespace CrossPromo
