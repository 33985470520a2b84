#pragma once

#include <map>

#include "Engine/render/RenderIds.h"

namespace engine {
class Material;
namespace render {
class RenderDevice;
}
}  // namespace engine

// The card pictures painted at start-up from simple shapes: a cream face with a rim in the colour
// of each rarity, the card back, and the soft glow of a scored card. Made again for a new render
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

private:
    void EnsureCurrent();

    engine::render::RenderDevice* device = nullptr;
    std::map<const engine::Material*, engine::render::TextureId> backgrounds;
    engine::render::TextureId back = 0;
    engine::render::TextureId glow = 0;
};
