#include "Engine/core/Animator.h"

#include <algorithm>
#include <utility>

#include "Engine/core/AnimatorIKReceiver.h"
#include "Engine/core/GameObject.h"

namespace engine {

void Animator::SetTrigger(const std::string& name) {
    if (!IsTriggerSet(name)) pendingTriggers.push_back(name);
}

void Animator::ResetTrigger(const std::string& name) { std::erase(pendingTriggers, name); }

bool Animator::IsTriggerSet(const std::string& name) const {
    return std::find(pendingTriggers.begin(), pendingTriggers.end(), name) != pendingTriggers.end();
}

void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight,
                               float clampWeight) {
    lookAtWeights = {weight, bodyWeight, headWeight, eyesWeight, clampWeight};
}

void Animator::Update() {
    // Behaviours may set triggers again; those wait for the next frame.
    std::vector<std::string> triggers = std::move(pendingTriggers);
    pendingTriggers.clear();
    for (const std::string& trigger : triggers) {
        const auto state = std::find_if(states.begin(), states.end(),
                                        [&](const State& s) { return s.trigger == trigger; });
        if (state == states.end()) {
            if (!IsTriggerSet(trigger)) pendingTriggers.push_back(trigger);
            continue;
        }
        EnterState(*state);
    }
    for (AnimatorIKReceiver* receiver : GetGameObject()->GetComponents<AnimatorIKReceiver>())
        receiver->OnAnimatorIK(0);
}

// By value: a behaviour may add states while it is told.
void Animator::EnterState(State state) {
    currentStateName = state.name;
    ++stateEnterCount;
    for (const auto& behaviour : state.behaviours) behaviour->OnStateEnter(*this);
    // Read after the behaviours, which may have swapped the slot's clip for this entry.
    currentClip = runtimeAnimatorController ? runtimeAnimatorController->GetClip(state.clipSlot) : nullptr;
}

}  // namespace engine
