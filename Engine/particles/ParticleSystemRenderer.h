#pragma once

#include <memory>
#include <vector>

#include "Engine/core/Component.h"
#include "Engine/render/DrawList.h"
#include "Engine/render/DrawRegistry.h"

namespace engine {

class ParticleSystem;

// Draws the live particles of the particle system on its object as camera-facing quads, one
// batch a frame, fading and shrinking them over their life as the system says.
class ParticleSystemRenderer : public Component, public render::IDrawable {
public:
    ParticleSystemRenderer() = default;
    ParticleSystemRenderer(const ParticleSystemRenderer& other);
    ~ParticleSystemRenderer() override;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<ParticleSystemRenderer>(*this); }

    void Draw(render::DrawList& list) override;
    // Fills quads with one billboard per live particle of system (the list is cleared first).
    static void BuildBillboards(const ParticleSystem& system, float sizeScale, std::vector<render::Billboard>& quads);

    render::TextureId texture = render::WHITE_TEXTURE;
    render::BlendMode blend = render::BlendMode::Alpha;
    float sizeScale = 1.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Kept between frames so drawing allocates nothing once warm.
    std::vector<render::Billboard> quads;
};

}  // namespace engine
