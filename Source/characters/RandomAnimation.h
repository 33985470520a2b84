#pragma once

#include <memory>
#include <vector>

#include "Engine/core/AnimationClip.h"
#include "Engine/core/Animator.h"
#include "Engine/core/AnimatorOverrideController.h"
#include "Engine/core/StateMachineBehaviour.h"

// Varies the jester's hit animation: each entry of its state plays a clip drawn from clips in the
// controller's "Get Hit" slot.
class RandomAnimation : public engine::StateMachineBehaviour {
public:
    static constexpr const char* CLIP_SLOT = "Get Hit";

    std::vector<std::shared_ptr<engine::AnimationClip>> clips;
    // Made on first use over the animator's controller and installed in the animator.
    std::shared_ptr<engine::AnimatorOverrideController> aoc;

    void OnStateEnter(engine::Animator& animator) override;
};
