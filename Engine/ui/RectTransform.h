#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Engine/core/Component.h"
#include "Engine/ui/Rect.h"

namespace engine {

// The rectangle of an interface object, laid out inside its parent's rectangle.
//
// Anchors (fractions of the parent's rectangle) fix a reference area; the rectangle's size is that
// area's size plus sizeDelta, and its pivot (a fraction of its own rectangle) sits anchoredPosition
// away from the anchors' point under the pivot. With no rectangle above it, the anchored position
// is the local position and sizeDelta the size. Local rotation and scale are the object's
// transform's. Everything is worked out on demand from the current values, so a change shows at
// once everywhere below it.
//
// A rectangle given world corners (made with them, or through SetWorldCorners) is placed by hand
// instead: those corners stand whatever the layout says.
class RectTransform : public Component {
public:
    using Corners = std::array<glm::vec3, 4>;  // lower-left, upper-left, upper-right, lower-right

    RectTransform() = default;
    explicit RectTransform(const Corners& worldCorners) : placedCorners(worldCorners) {}

    std::unique_ptr<Component> Clone() const override { return std::make_unique<RectTransform>(*this); }

    // A new child object of parent (a root when parent is null) with a rectangle.
    static RectTransform* Create(std::string name, GameObject* parent);

    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};

    // Anchors at the parent's corners and no offset: the rectangle fills its parent.
    void StretchToParent();
    void SetAnchors(glm::vec2 min, glm::vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    // Sets sizeDelta so that the rectangle's size is the given one under the current anchors.
    void SetSize(glm::vec2 size);
    void SetWidth(float width);
    void SetHeight(float height);

    // The rectangle in its own space, where the pivot is the origin.
    Rect GetRect() const;
    glm::vec2 GetSize() const;
    // Where the pivot lies in the parent's space; z is the transform's.
    glm::vec3 GetLocalPosition() const;
    glm::mat4 LocalToWorldMatrix() const;

    Corners GetWorldCorners() const;
    void SetWorldCorners(const Corners& corners) { placedCorners = corners; }

    glm::vec2 WorldToLocalPoint(const glm::vec3& world) const;
    // Where a window point falls on the rectangle's plane, in its own space: directly on a
    // screen-space canvas, along the main camera's ray in the world. False when the ray misses.
    bool ScreenPointToLocalPoint(glm::vec2 screenPoint, glm::vec2& local) const;
    bool ContainsLocalPoint(glm::vec2 local) const;

    // The nearest rectangle above this one; null at the top.
    RectTransform* GetParentRect() const;

    // Writes the laid-out position into the transform, so transform queries agree with the layout.
    void ApplyToTransform();

private:
    std::optional<Corners> placedCorners;
};

}  // namespace engine
