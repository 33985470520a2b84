#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "Engine/core/RuntimeAnimatorController.h"

namespace engine {

// A controller that plays another one with some of its clip slots filled by other clips.
class AnimatorOverrideController : public RuntimeAnimatorController {
public:
    explicit AnimatorOverrideController(std::shared_ptr<RuntimeAnimatorController> baseController)
        : baseController(std::move(baseController)) {}

    const std::shared_ptr<RuntimeAnimatorController>& GetBaseController() const { return baseController; }

    // Fills a slot with clip; nullptr gives the slot back to the base controller.
    void SetOverride(const std::string& slot, std::shared_ptr<AnimationClip> clip) {
        if (clip)
            overrides[slot] = std::move(clip);
        else
            overrides.erase(slot);
    }

    std::shared_ptr<AnimationClip> GetClip(const std::string& slot) const override {
        const auto it = overrides.find(slot);
        if (it != overrides.end()) return it->second;
        return baseController ? baseController->GetClip(slot) : nullptr;
    }

private:
    std::shared_ptr<RuntimeAnimatorController> baseController;
    std::map<std::string, std::shared_ptr<AnimationClip>> overrides;
};

}  // namespace engine
