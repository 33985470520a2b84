#pragma once

#include <memory>

#include "Engine/core/AudioClip.h"
#include "Source/core/AudioConfig.h"

// The sounds the whole game shares, set on the audio manager when the scene is built.
class AudioClips {
public:
    std::shared_ptr<engine::AudioClip> clickSound;
    std::shared_ptr<engine::AudioClip> earnCoinsSound;
    std::shared_ptr<engine::AudioClip> cardMoveSound;
    std::shared_ptr<engine::AudioClip> coinImpactSound;
    std::shared_ptr<engine::AudioClip> earnUpgradeSound;
    std::shared_ptr<engine::AudioClip> openGlobalUpgradesSound;
    std::shared_ptr<engine::AudioClip> dialogTextLetterSound;
    std::shared_ptr<engine::AudioClip> tapWoodSound;
    AudioConfig cardHover;
    AudioConfig cardClick;
    AudioConfig buttonHover;
};
