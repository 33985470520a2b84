/*
 * Derives an interface rectangle's size, position and matrix from its anchors, walking up through
 * the parent rectangles on each call. The size gives the rectangle, the parent's rectangle gives
 * the local position, and that goes into the matrix, whose inverse takes world and window points
 * back into local space.
 */
#include "Engine/ui/RectTransform.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Engine/core/Camera.h"
#include "Engine/core/GameObject.h"
#include "Engine/ui/Canvas.h"

namespace engine {

RectTransform* RectTransform::Create(std::string name, GameObject* parent) {
    GameObject* object = parent ? parent->CreateChild(std::move(name)) : GameObject::Create(std::move(name));
    return object->AddComponent<RectTransform>();
}

// Checks the immediate parent object only. If that has no rectangle, this one is sized and placed
// as if there were none above it.
RectTransform* RectTransform::GetParentRect() const {
    const GameObject* object = GetGameObject();
    if (!object || !object->GetParent()) return nullptr;
    return object->GetParent()->GetComponent<RectTransform>();
}

// The pivot can stay as it is: the reference point moves with it, so the rectangle fills its
// parent under any pivot.
void RectTransform::StretchToParent() {
    anchorMin = glm::vec2(0.0f);
    anchorMax = glm::vec2(1.0f);
    anchoredPosition = glm::vec2(0.0f);
    sizeDelta = glm::vec2(0.0f);
}

// A parent 200 wide, anchors at 0.25 and 0.75 and a sizeDelta of 10 give 200 * 0.5 + 10 = 110.
glm::vec2 RectTransform::GetSize() const {
    const RectTransform* parent = GetParentRect();
    const glm::vec2 parentSize = parent ? parent->GetSize() : glm::vec2(0.0f);
    return parentSize * (anchorMax - anchorMin) + sizeDelta;
}

void RectTransform::SetSize(glm::vec2 size) {
    const RectTransform* parent = GetParentRect();
    const glm::vec2 parentSize = parent ? parent->GetSize() : glm::vec2(0.0f);
    sizeDelta = size - parentSize * (anchorMax - anchorMin);
}

void RectTransform::SetWidth(float width) { SetSize({width, GetSize().y}); }

void RectTransform::SetHeight(float height) { SetSize({GetSize().x, height}); }

Rect RectTransform::GetRect() const {
    const glm::vec2 size = GetSize();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

glm::vec3 RectTransform::GetLocalPosition() const {
    const float z = GetGameObject() ? GetTransform().localPosition.z : 0.0f;
    const RectTransform* parent = GetParentRect();
    if (!parent) return {anchoredPosition, z};
    const Rect area = parent->GetRect();
    // The pivot picks the point between the anchors. With a parent spanning -100 to 100, anchors
    // 0.25 and 0.75 and pivot 0, the reference is -50.
    const glm::vec2 anchor = anchorMin + (anchorMax - anchorMin) * pivot;
    const glm::vec2 reference = glm::vec2(area.x, area.y) + glm::vec2(area.width, area.height) * anchor;
    return {reference + anchoredPosition, z};
}

glm::mat4 RectTransform::LocalToWorldMatrix() const {
    const GameObject* object = GetGameObject();
    if (!object) return glm::mat4(1.0f);
    glm::mat4 parentMatrix(1.0f);
    // A parent rectangle contributes its laid-out position, which its transform need not hold
    // until ApplyToTransform has run.
    if (const RectTransform* parent = GetParentRect())
        parentMatrix = parent->LocalToWorldMatrix();
    else if (object->GetParent())
        parentMatrix = object->GetParent()->GetTransform().LocalToWorldMatrix();
    const Transform& transform = object->GetTransform();
    return glm::translate(parentMatrix, GetLocalPosition()) * glm::mat4_cast(transform.localRotation) *
           glm::scale(glm::mat4(1.0f), transform.localScale);
}

RectTransform::Corners RectTransform::GetWorldCorners() const {
    // Corners placed by hand take effect here alone; size, matrix and point conversions still
    // follow the layout.
    if (placedCorners) return *placedCorners;
    const Rect r = GetRect();
    const glm::mat4 m = LocalToWorldMatrix();
    const auto at = [&](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0.0f, 1.0f)); };
    return {at(r.x, r.y), at(r.x, r.y + r.height), at(r.x + r.width, r.y + r.height), at(r.x + r.width, r.y)};
}

glm::vec2 RectTransform::WorldToLocalPoint(const glm::vec3& world) const {
    return glm::vec2(glm::inverse(LocalToWorldMatrix()) * glm::vec4(world, 1.0f));
}

bool RectTransform::ScreenPointToLocalPoint(glm::vec2 screenPoint, glm::vec2& local) const {
    const Canvas* canvas = GetGameObject() ? GetGameObject()->GetComponentInParent<Canvas>(true) : nullptr;
    // Window pixels serve directly as world coordinates at z = 0 here, so no ray is needed; having
    // no canvas is treated the same way.
    if (!canvas || canvas->IsScreenSpace()) {
        local = WorldToLocalPoint({screenPoint, 0.0f});
        return true;
    }
    const Ray ray = Camera::Main().ScreenPointToRay({screenPoint, 0.0f});
    const glm::mat4 inverse = glm::inverse(LocalToWorldMatrix());
    const glm::vec3 origin(inverse * glm::vec4(ray.origin, 1.0f));
    // w = 0 keeps translation out of the direction, while the origin above needs w = 1.
    const glm::vec3 direction(inverse * glm::vec4(ray.direction, 0.0f));
    if (std::abs(direction.z) < 1e-8f) return false;
    // The rectangle's plane is local z = 0: origin z -10 and direction z 2 meet it at t = 5. A
    // negative t lies behind the ray's start.
    const float t = -origin.z / direction.z;
    if (t < 0.0f) return false;
    local = glm::vec2(origin + direction * t);
    return true;
}

bool RectTransform::ContainsLocalPoint(glm::vec2 p) const {
    const Rect r = GetRect();
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

void RectTransform::ApplyToTransform() {
    if (GetGameObject()) GetTransform().localPosition = GetLocalPosition();
}

}  // namespace engine
