#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Engine/core/GameObject.h"
#include "Engine/core/Ref.h"

namespace engine {

enum class PointerButton { Left, Right, Middle };

// What the pointer hit this frame: the object, where (world point, distance from the camera; both
// zero for screen-space interface) and whether it is interface or a 3D collider.
struct PointerRaycastResult {
    Ref<GameObject> gameObject;
    glm::vec3 worldPosition{0.0f};
    float distance = 0.0f;
    bool isInterface = false;
};

// The pointer as the event handlers see it. Positions are window pixels from the lower-left corner.
struct PointerEventData {
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};
    glm::vec2 pressPosition{0.0f};
    glm::vec2 scrollDelta{0.0f};
    PointerButton button = PointerButton::Left;

    PointerRaycastResult pointerCurrentRaycast;
    PointerRaycastResult pointerPressRaycast;
    // The object under the pointer that took the enter event.
    Ref<GameObject> pointerEnter;
    // The object that took the press (its down handler, or its click handler when it has none).
    Ref<GameObject> pointerPress;
    // The object the press landed on, whether or not anything handled it.
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;

    int clickCount = 0;
    float clickTime = 0.0f;
    bool dragging = false;
    // Cleared when a drag starts: a drag is never also a click.
    bool eligibleForClick = false;
    // A handler may mark the event used; a scroll view's drag, for example, is then not passed up.
    bool used = false;
    void Use() { used = true; }
};

}  // namespace engine
