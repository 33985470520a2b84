#pragma once

#include <memory>
#include <utility>

#include "Engine/core/Component.h"
#include "Engine/core/Material.h"
#include "Engine/render/RenderIds.h"

namespace engine {

// Draws its object with one material; objects made from one template share that material. It
// names the mesh and texture it draws; the render library's MeshRenderer puts them on screen.
class Renderer : public Component {
public:
    Renderer() = default;
    explicit Renderer(std::shared_ptr<Material> material) : material(std::move(material)) {}

    const std::shared_ptr<Material>& GetMaterial() const { return material; }
    void SetMaterial(std::shared_ptr<Material> value) { material = std::move(value); }

    render::MeshId GetMesh() const { return mesh; }
    void SetMesh(render::MeshId value) { mesh = value; }
    render::TextureId GetTexture() const { return texture; }
    void SetTexture(render::TextureId value) { texture = value; }

private:
    std::shared_ptr<Material> material;
    render::MeshId mesh = 0;
    render::TextureId texture = render::WHITE_TEXTURE;
};

}  // namespace engine
