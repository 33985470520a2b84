#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "Engine/audio/AudioSource.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Ref.h"
#include "Source/core/AudioConfig.h"
#include "Source/environment/props/PayoutObject.h"
#include "Source/environment/props/SpringAnimator.h"
#include "Source/quests/QuestObjectiveType.h"

// One spinning part of a globe: its spin, how far it turns between triggers and what a trigger
// animates, pays and reports. Angles in degrees, speeds in degrees per second.
struct RotatorController {
    float deceleration = 100.0f;
    float maxSpinSpeed = 720.0f;
    float clickSpinVelocityAddition = 100.0f;
    glm::vec3 rotateAxis{0.0f, 1.0f, 0.0f};
    // At or below 0 the part never triggers.
    float maxRotationTrigger = 360.0f;
    std::vector<engine::Ref<SpringAnimator>> springAnimators;
    PayoutObject payoutObject;
    QuestObjectiveType questObjectiveOnRotationTrigger = QuestObjectiveType::None;
    engine::Ref<engine::GameObject> rotatePivot;
    // A looping spin sound whose pitch follows the speed, 1 at maxSpinSpeed; optional.
    engine::Ref<engine::AudioSource> audioSource;
    AudioConfig tapSound;
    float currentSpeed = 0.0f;
    float currentRotation = 0.0f;
    float currentRotationSinceLastTrigger = 0.0f;
    bool canRotate = true;
};
