#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "Engine/core/RuntimeAnimatorController.h"

namespace engine {

// An animation controller set up in code: one clip per named slot.
class AnimatorController : public RuntimeAnimatorController {
public:
    void SetClip(const std::string& slot, std::shared_ptr<AnimationClip> clip) { clips[slot] = std::move(clip); }

    std::shared_ptr<AnimationClip> GetClip(const std::string& slot) const override {
        const auto it = clips.find(slot);
        return it == clips.end() ? nullptr : it->second;
    }

private:
    std::map<std::string, std::shared_ptr<AnimationClip>> clips;
};

}  // namespace engine
