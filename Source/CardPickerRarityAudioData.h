#pragma once

#include <vector>

#include "Source/CardRarity.h"
#include "Source/core/AudioConfig.h"

// The sounds of a chest whose best card has this rarity.
struct CardPickerRarityAudioData {
    CardRarity cardRarity = CardRarity::None;
    std::vector<AudioConfig> audioConfigs;
};
