/*
 * Keeps a renderer in the draw registry from enable to disable, and turns its mesh, material,
 * transform and flags into one mesh draw whenever Draw is called.
 */
#include "Engine/render/MeshRenderer.h"

#include "Engine/core/Transform.h"
#include "Engine/render/DrawList.h"

namespace engine::render {

MeshRenderer::MeshRenderer(std::shared_ptr<Material> material, MeshId mesh, TextureId texture)
    : Renderer(std::move(material)) {
    SetMesh(mesh);
    SetTexture(texture);
}

// Registration goes by address, so a copy takes the settings and registers itself in its own
// OnEnable.
MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : Renderer(other), IDrawable(), transparent(other.transparent), lit(other.lit), uvRect(other.uvRect) {}

// Scene teardown may skip the disable step; the frame must never meet a destroyed renderer.
MeshRenderer::~MeshRenderer() { DrawRegistry::Remove(this); }

void MeshRenderer::OnEnable() { DrawRegistry::Add(this); }

void MeshRenderer::OnDisable() { DrawRegistry::Remove(this); }

void MeshRenderer::Draw(DrawList& list) {
    if (GetMesh() == 0) return;
    MeshDraw draw;
    draw.mesh = GetMesh();
    // The draw borrows the material; it must stay alive until the list is drawn.
    draw.material = GetMaterial().get();
    draw.model = GetTransform().LocalToWorldMatrix();
    draw.texture = GetTexture();
    draw.transparent = transparent;
    draw.lit = lit;
    draw.uvRect = uvRect;
    list.AddMesh(draw);
}

}  // namespace engine::render
