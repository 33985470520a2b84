#pragma once

#include <cstdint>
#include <vector>

#include "Engine/render/DrawList.h"
#include "Engine/ui/Graphic.h"

namespace engine {

// A graphic whose triangles its subclass makes (the upgrade tree's links, for one): it fills
// vertices (in the rectangle's space) and triangles over them, drawn with one texture and tinted
// by the graphic's colour.
class CustomMeshGraphic : public Graphic {
public:
    render::TextureId texture = render::WHITE_TEXTURE;

    virtual void OnPopulateMesh(std::vector<render::UiVertex>& vertices, std::vector<std::uint32_t>& indices) = 0;

    void PopulateMesh(UiMesh& mesh, float pixelsPerUnit) override;

protected:
    CustomMeshGraphic() = default;
    CustomMeshGraphic(const CustomMeshGraphic&) = default;
};

}  // namespace engine
