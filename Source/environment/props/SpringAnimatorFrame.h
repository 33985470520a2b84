#pragma once

#include <memory>
#include <vector>

#include "Engine/core/GameObject.h"
#include "Engine/core/Ref.h"
#include "Source/Springs/SpringConfig.h"
#include "Source/core/AudioConfig.h"

// One key pose of a spring animation: where to go, how springy, how long to stay, what to sound
// and whether to pay on arrival's start.
struct SpringAnimatorFrame {
    engine::Ref<engine::GameObject> transform;
    std::shared_ptr<SpringConfig> springConfig = std::make_shared<SpringConfig>();
    // The rotation's own spring settings; springConfig when unset.
    std::shared_ptr<SpringConfig> rotateSpringConfig;
    float holdPositionDuration = 0.0f;
    AudioConfig audioInfo;
    std::vector<AudioConfig> audioInfos;
    bool triggerPayout = false;
};
