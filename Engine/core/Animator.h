#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/core/AnimationClip.h"
#include "Engine/core/Component.h"
#include "Engine/core/RuntimeAnimatorController.h"
#include "Engine/core/StateMachineBehaviour.h"

namespace engine {

// The animation state machine of an object, as far as game code drives it: triggers move it into
// states, each state plays the clip of one slot of the controller, state behaviours hear each
// entry, and a look-at target is set in the inverse-kinematics pass. Posing the skeleton is the
// animation back end's part. Once a frame, in Update, it enters the states of the triggers set
// since the last frame (in the order they were set; a trigger without a state stays set), then runs
// the inverse-kinematics pass of the AnimatorIKReceiver components on its object.
class Animator : public Component {
public:
    struct State {
        std::string name;
        // The trigger that moves the machine into this state.
        std::string trigger;
        // The controller slot whose clip the state plays.
        std::string clipSlot;
        std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
    };

    struct LookAtWeights {
        float weight = 0.0f;
        float bodyWeight = 0.0f;
        float headWeight = 1.0f;
        float eyesWeight = 0.0f;
        float clampWeight = 0.5f;
    };

    std::shared_ptr<RuntimeAnimatorController> runtimeAnimatorController;

    void AddState(State state) { states.push_back(std::move(state)); }

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const;

    // The state entered last ("" before any) and the clip it plays.
    const std::string& GetCurrentStateName() const { return currentStateName; }
    const std::shared_ptr<AnimationClip>& GetCurrentClip() const { return currentClip; }
    int GetStateEnterCount() const { return stateEnterCount; }

    void SetLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight, float clampWeight);
    void SetLookAtPosition(const glm::vec3& position) { lookAtPosition = position; }
    const LookAtWeights& GetLookAtWeights() const { return lookAtWeights; }
    const glm::vec3& GetLookAtPosition() const { return lookAtPosition; }

protected:
    void Update() override;

private:
    void EnterState(State state);

    std::vector<State> states;
    std::vector<std::string> pendingTriggers;
    std::string currentStateName;
    std::shared_ptr<AnimationClip> currentClip;
    int stateEnterCount = 0;
    LookAtWeights lookAtWeights;
    glm::vec3 lookAtPosition{0.0f};
};

}  // namespace engine
