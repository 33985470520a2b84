#pragma once

#include <map>

#include "Engine/render/RenderIds.h"

namespace engine {
class Material;
namespace render {
class RenderDevice;
}
}  // namespace engine

// The board's pictures painted at start-up from simple shapes: a cream card face with a rim in the
// colour of each rarity, the card back, the soft glow of a scored card, and the coin and spark the
// particles show. Made again for a new render
// device.
class CardFaceTextures {
public:
    static constexpr int FACE_WIDTH = 176;
    static constexpr int FACE_HEIGHT = 248;

    static CardFaceTextures& Shared();

    // The face of a card whose background is material (its face and rim colours).
    engine::render::TextureId Background(const engine::Material& material);
    engine::render::TextureId Back();
    engine::render::TextureId Glow();
    // A gold coin, and a soft round spark for the attacks, for the particles.
    engine::render::TextureId Coin();
    engine::render::TextureId Spark();

private:
    void EnsureCurrent();

    engine::render::RenderDevice* device = nullptr;
    std::map<const engine::Material*, engine::render::TextureId> backgrounds;
    engine::render::TextureId back = 0;
    engine::render::TextureId glow = 0;
    engine::render::TextureId coin = 0;
    engine::render::TextureId spark = 0;
};
