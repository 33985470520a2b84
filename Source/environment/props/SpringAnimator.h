#pragma once

#include <limits>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "Engine/core/Component.h"
#include "Engine/core/Ref.h"
#include "Engine/core/Task.h"
#include "Engine/core/TaskCompletionSource.h"
#include "Source/Springs/Vector3Spring.h"
#include "Source/core/AudioConfig.h"
#include "Source/environment/props/PayoutObject.h"
#include "Source/environment/props/SpringAnimatorFrame.h"
#include "Source/helpers/QuaternionSpring.h"
#include "Source/quests/QuestObjectiveType.h"

// Carries one object of a prop through a few key poses on position and rotation springs: a
// mask popping up, a bird leaving its house. Runs on a tap, a globe's trigger, the automatic
// timer or in an endless loop.
class SpringAnimator : public engine::Component {
public:
    engine::Ref<engine::GameObject> toAnimate;
    // Simple mode: poses visited in order with springConfig, then back to the first.
    std::vector<engine::Ref<engine::GameObject>> positions;
    // Key-frame mode, when positions is empty: frames 1.. in order, then frame 0, the rest pose.
    std::vector<SpringAnimatorFrame> frames;
    std::shared_ptr<SpringConfig> springConfig = std::make_shared<SpringConfig>();
    std::vector<AudioConfig> audioInfos;
    PayoutObject payoutObject;
    QuestObjectiveType questObjectiveType = QuestObjectiveType::None;
    bool autoLoop = false;
    std::unique_ptr<Vector3Spring> positionSpring;
    std::unique_ptr<QuaternionSpring> rotationSpring;
    bool isAnimating = false;
    float lastTriggerTime = std::numeric_limits<float>::lowest();

    // Completes when the animation ends; at once, doing nothing, while one already runs.
    engine::Task<void> DoAnimation();

protected:
    void Update() override;

private:
    engine::Routine Animate(engine::TaskCompletionSource<void> done);
    // Starts a frame's springs, sounds and payout; the caller then moves to its pose.
    void BeginFrame(SpringAnimatorFrame& frame);
    // One frame's tick of a move to a pose; false once neither spring moved.
    bool StepTowards();
    void Aim(const engine::GameObject& pose);
    glm::vec3 GetLocalPos(const engine::GameObject& pose) const;
};
