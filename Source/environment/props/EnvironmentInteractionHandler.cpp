/*
 * Casts one ray per frame and passes its result through hover, press and release in that order.
 * The hovered and pressed props are remembered between frames, so that leaving a prop and letting
 * go of it reach the prop that was first entered or pressed.
 */
#include "Source/environment/props/EnvironmentInteractionHandler.h"

#include <glm/geometric.hpp>

#include "Engine/core/Camera.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Input.h"
#include "Engine/core/Layers.h"
#include "Engine/physics/Collider.h"
#include "Engine/physics/Physics.h"
#include "Source/environment/InputManager.h"

unsigned EnvironmentInteractionHandler::PropLayerMask() {
    // An unknown name gives -1, which wraps to layer 31 and leaves that one out.
    const auto bit = [](const char* name) { return 1u << (static_cast<unsigned>(engine::Layers::NameToLayer(name)) % 32u); };
    return ~(bit("Jester Collider") | bit("Coin Collider"));
}

EnvironmentInteractionHandler::PropHit EnvironmentInteractionHandler::PropUnderPointer() {
    const glm::vec2 pointer = engine::Input::GetPointerPosition();
    const engine::Ray ray = engine::Camera::Main().ScreenPointToRay({pointer.x, pointer.y, 0.0f});
    engine::RaycastHit hit;
    // Only the nearest hit counts: a collider without an Interactable hides any prop behind it.
    if (!engine::Physics::Raycast(ray, hit, RAY_LENGTH, PropLayerMask()) || !hit.collider) return {};
    Interactable* prop = hit.collider->GetGameObject()->GetComponent<Interactable>();
    if (!prop) return {};
    return {prop, hit.point};
}

void EnvironmentInteractionHandler::Update() {
    const PropHit under = PropUnderPointer();
    HoverStep(under.prop);
    PressStep(under.prop, under.hitPoint);
    ReleaseStep(under.prop, under.hitPoint);
}

void EnvironmentInteractionHandler::HoverStep(Interactable* prop) {
    Interactable* hovered = currentHoveredInteractable.Get();
    // The interface only stops a hover from starting; one already under way goes on to the checks
    // below.
    if (!hovered && InputManager::IsMouseOverUI()) return;
    if (hovered && hovered != prop) {
        // Cleared before the call, so code run by OnHoverExit no longer finds this prop as the
        // hovered one.
        currentHoveredInteractable = {};
        hovered->OnHoverExit();
        hovered = nullptr;
    }
    if (prop && prop != hovered) {
        currentHoveredInteractable = engine::Ref<Interactable>(prop);
        prop->OnHoverEnter();
    }
}

void EnvironmentInteractionHandler::PressStep(Interactable* prop, const glm::vec3& hitPoint) {
    if (!prop || !engine::Input::GetMouseButtonDown(0) || InputManager::IsMouseOverUI()) return;
    prop->OnInteractionDown(hitPoint);
    currentMouseDownInteractable = engine::Ref<Interactable>(prop);
    // Kept for ReleaseStep, which measures how far the camera has moved since the press.
    camPosOnMouseDown = engine::Camera::Main().GetPosition();
}

void EnvironmentInteractionHandler::ReleaseStep(Interactable* prop, const glm::vec3& hitPoint) {
    if (!engine::Input::GetMouseButtonUp(0)) return;
    Interactable* pressed = currentMouseDownInteractable.Get();
    // The pressed prop hears of the release wherever the pointer is by then, even off the prop or
    // over the interface. Only the tap below depends on that.
    if (pressed) {
        currentMouseDownInteractable = {};
        pressed->OnInteractionUp();
    }
    if (!prop || InputManager::IsMouseOverUI() || prop != pressed) return;
    const glm::vec3 moved = engine::Camera::Main().GetPosition() - camPosOnMouseDown;
    // Both sides are squared, which saves a root. The limit is about 0.22 units: a move of 0.2
    // gives 0.04 and still taps, while 0.3 gives 0.09 and does not.
    if (glm::dot(moved, moved) > MAX_CAM_DIST_SQR) return;
    prop->OnInteract(hitPoint);
}
