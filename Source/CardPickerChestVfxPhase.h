#pragma once

#include <vector>

#include "Engine/core/ParticleSystem.h"
#include "Engine/core/Ref.h"
#include "Source/core/AudioConfig.h"

// One phase of opening the chest: its burst, its sounds and how far it tips the lid back.
struct CardPickerChestVfxPhase {
    engine::Ref<engine::ParticleSystem> toPlay;
    AudioConfig audioConfig;
    std::vector<AudioConfig> audioConfigs;
    float rotateAmount = -30;
};
