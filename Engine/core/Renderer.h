#pragma once

#include <memory>
#include <utility>

#include "Engine/core/Component.h"
#include "Engine/core/Material.h"

namespace engine {

// Draws its object with one material; objects made from one template share that material.
class Renderer : public Component {
public:
    Renderer() = default;
    explicit Renderer(std::shared_ptr<Material> material) : material(std::move(material)) {}

    const std::shared_ptr<Material>& GetMaterial() const { return material; }
    void SetMaterial(std::shared_ptr<Material> value) { material = std::move(value); }

private:
    std::shared_ptr<Material> material;
};

}  // namespace engine
