#pragma once

#include <glm/vec3.hpp>

#include "Engine/core/Component.h"

// A scene prop that answers the pointer: hover, press, release and tap. Each answer does nothing
// unless a kind of prop gives it one; only the interaction handler calls them.
class Interactable : public engine::Component {
public:
    // A tap: press and release on this prop without panning the camera in between.
    virtual void OnInteract(const glm::vec3& hitPoint) { (void)hitPoint; }
    virtual void OnHoverEnter() {}
    virtual void OnHoverExit() {}
    virtual void OnInteractionUp() {}
    virtual void OnInteractionDown(const glm::vec3& hitPoint) { (void)hitPoint; }
};
