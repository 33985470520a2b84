#pragma once

#include <memory>

#include <glm/vec4.hpp>

#include "Engine/core/Renderer.h"
#include "Engine/render/DrawRegistry.h"

namespace engine::render {

// A renderer that puts its mesh on screen: while enabled it adds one mesh draw a frame, placed by
// its object's transform.
class MeshRenderer : public Renderer, public IDrawable {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Material> material, MeshId mesh, TextureId texture = WHITE_TEXTURE);
    MeshRenderer(const MeshRenderer& other);
    ~MeshRenderer() override;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<MeshRenderer>(*this); }

    void Draw(DrawList& list) override;

    bool IsTransparent() const { return transparent; }
    void SetTransparent(bool value) { transparent = value; }
    bool IsLit() const { return lit; }
    void SetLit(bool value) { lit = value; }
    // The part of the texture the mesh's UVs cover: offset x, y, then width and height.
    const glm::vec4& GetUvRect() const { return uvRect; }
    void SetUvRect(const glm::vec4& value) { uvRect = value; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool transparent = false;
    bool lit = true;
    glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine::render
