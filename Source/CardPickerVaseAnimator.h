#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "Engine/core/Component.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Ref.h"
#include "Engine/core/Task.h"
#include "Source/Springs/Spring.h"
#include "Source/Springs/SpringConfig.h"

// The vase of an upgrade claim: turns towards each card it swallows, and squashes and stretches
// when it charges.
class CardPickerVaseAnimator : public engine::Component {
public:
    std::shared_ptr<SpringConfig> springConfig = SpringConfig::Create(180, 12, 1, 0.1f, 1e-3f);
    engine::Ref<engine::GameObject> vaseTransform;

    // Turns the vase's mouth towards a world point.
    void SetFacing(const glm::vec3& worldTarget);
    void ResetFacing();
    // Swells to bounceScale for 0.2 unscaled seconds, then springs back; completes after the wait.
    static engine::Task<> Bounce(engine::Ref<CardPickerVaseAnimator> vase, float bounceScale);

    float GetFacingTarget() const { return rotationSpring ? rotationSpring->to : defaultFacing.z; }
    float GetScale() const { return scaleSpring ? scaleSpring->Get() : 1.0f; }

protected:
    void Start() override { MaybeInitialize(); }
    void Update() override;

private:
    void MaybeInitialize();

    std::unique_ptr<Spring> scaleSpring, rotationSpring;
    glm::vec3 defaultFacing{0.0f};
};
