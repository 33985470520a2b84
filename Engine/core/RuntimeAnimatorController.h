#pragma once

#include <memory>
#include <string>

#include "Engine/core/AnimationClip.h"

namespace engine {

// What an animator plays: the clip that fills each named clip slot of its states.
class RuntimeAnimatorController {
public:
    virtual ~RuntimeAnimatorController() = default;

    // The clip in that slot; nullptr for a slot the controller does not have.
    virtual std::shared_ptr<AnimationClip> GetClip(const std::string& slot) const = 0;
};

}  // namespace engine
