/*
 * Draws a random clip at each state entry and overrides one slot of a controller wrapped once
 * around the animator's own.
 */
#include "Source/characters/RandomAnimation.h"

#include <cstddef>

#include "Engine/core/Random.h"

void RandomAnimation::OnStateEnter(engine::Animator& animator)
{
    if (!aoc) {
        aoc = std::make_shared<engine::AnimatorOverrideController>(animator.runtimeAnimatorController);
        animator.runtimeAnimatorController = aoc;
    }
    // An empty list offers no index to draw.
    if (clips.empty()) return;
    aoc->SetOverride(CLIP_SLOT, clips[static_cast<std::size_t>(engine::Random::Range(static_cast<int>(clips.size())))]);
}
