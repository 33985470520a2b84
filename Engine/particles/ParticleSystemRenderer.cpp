/*
 * Turns the particles of a sibling ParticleSystem into billboards each time the draw registry's
 * frame calls Draw. Enabling and disabling add and remove the renderer from that registry. Draw
 * rebuilds the quad list from the current particles and hands it over with one texture and blend
 * mode.
 */
#include "Engine/particles/ParticleSystemRenderer.h"

#include <algorithm>

#include <glm/trigonometric.hpp>

#include "Engine/core/ParticleSystem.h"

namespace engine {

// Copies the settings only; the quad list starts empty and the copy is not registered until it is
// enabled.
ParticleSystemRenderer::ParticleSystemRenderer(const ParticleSystemRenderer& other)
    : Component(other), IDrawable(), texture(other.texture), blend(other.blend), sizeScale(other.sizeScale) {}

// Scene teardown may skip the disable step; the frame must never meet a destroyed renderer.
ParticleSystemRenderer::~ParticleSystemRenderer() { render::DrawRegistry::Remove(this); }

void ParticleSystemRenderer::OnEnable() { render::DrawRegistry::Add(this); }

void ParticleSystemRenderer::OnDisable() { render::DrawRegistry::Remove(this); }

void ParticleSystemRenderer::Draw(render::DrawList& list) {
    const ParticleSystem* system = GetComponent<ParticleSystem>();
    if (!system || system->ParticleCount() == 0) return;
    BuildBillboards(*system, sizeScale, quads);
    list.AddBillboards(texture, blend, quads);
}

void ParticleSystemRenderer::BuildBillboards(const ParticleSystem& system, float sizeScale,
                                             std::vector<render::Billboard>& quads) {
    quads.clear();
    quads.reserve(system.ParticleCount());
    for (const ParticleSystem::Particle& particle : system.GetParticles()) {
        // Clamped so that a particle slightly past its end does not overshoot the end factors.
        const float t = std::clamp(particle.Progress(), 0.0f, 1.0f);
        render::Billboard quad;
        quad.position = particle.position;
        // Blends from factor 1 at birth to endSizeFactor at the end: with 0.5 and t at 0.5, the
        // size is 0.75 of the start.
        quad.size = particle.startSize * (1.0f + (system.endSizeFactor - 1.0f) * t) * sizeScale;
        quad.rotation = glm::radians(particle.rotation);
        quad.color = particle.startColor;
        quad.color.a *= 1.0f + (system.endAlphaFactor - 1.0f) * t;
        quads.push_back(quad);
    }
}

}  // namespace engine
