#pragma once

#include <glm/vec3.hpp>

#include "Engine/core/Component.h"

// Spins its object at a steady or accelerating speed, incrementally or to an absolute angle.
class Rotator : public engine::Component {
public:
    enum class Space { World, Self };

    // Degrees per second; grows by rotationAcceleration, and keeps its speed across enables.
    float rotateSpeed = 0.2f;
    glm::vec3 rotateAxis{0.0f, 1.0f, 0.0f};
    float rotationAcceleration = 0.0f;
    Space space = Space::World;
    // Sets the world rotation to rotAmt degrees about the axis every frame instead of turning.
    bool fixedRotation = false;
    float initialRotationAmount = 0.0f;
    float rotAmt = 0.0f;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Rotator>(*this); }

protected:
    void OnEnable() override { rotAmt = initialRotationAmount; }
    void Update() override;
};
