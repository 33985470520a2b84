#pragma once

#include <glm/vec2.hpp>

#include "Engine/core/Color.h"
#include "Engine/core/Component.h"
#include "Engine/ui/UiMesh.h"

namespace engine {

class Canvas;
class RectTransform;

// Anything the interface draws: it fills a mesh in its rectangle's space and its canvas draws it,
// in hierarchy order, so later siblings cover earlier ones. A graphic with raycastTarget set takes
// the pointer over its rectangle.
class Graphic : public Component {
public:
    Color color{1.0f};
    bool raycastTarget = true;

    // Multiplies the colour; selectables set it to show hover, press and disabled states.
    Color tint{1.0f};

    RectTransform* GetRectTransform() const;
    // The nearest canvas at or above this object; null when there is none.
    Canvas* GetCanvas() const;

    // Fills the mesh for drawing at pixelsPerUnit window pixels per interface unit.
    virtual void PopulateMesh(UiMesh& mesh, float pixelsPerUnit) = 0;
    // Whether a point of the rectangle's space takes the pointer; the whole rectangle by default.
    virtual bool IsRaycastHit(glm::vec2 localPoint) const;

    Color DrawnColor() const { return color * tint; }

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;
};

}  // namespace engine
