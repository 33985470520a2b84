#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "Engine/ui/CustomMeshGraphic.h"

// A polyline of the interface: one quad of the given thickness per pair of consecutive points, in
// the graphic's colour. The upgrade tree draws its requirement lines with it.
class UILineRenderer : public engine::CustomMeshGraphic {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<UILineRenderer>(*this); }

    std::vector<glm::vec2> points;
    float thickness = 2.0f;

    void OnPopulateMesh(std::vector<engine::render::UiVertex>& vertices, std::vector<std::uint32_t>& indices) override;
};
