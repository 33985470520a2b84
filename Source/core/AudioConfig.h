#pragma once

#include <memory>
#include <string>

#include "Engine/core/AudioClip.h"
#include "Source/core/MixerGroup.h"

// One sound request: which clip, how loud, where it is heard and how rapid repeats of its clip are
// throttled and raised in pitch. Made in code around a shared clip, or kept on a component.
class AudioConfig {
public:
    // A clip resource name; when set it wins over audioClip.
    std::string audioFile;
    std::shared_ptr<engine::AudioClip> audioClip;
    // Seconds until the sound is released; -1 means the clip's length.
    float duration = -1.0f;
    float timeScale = 1.0f;
    bool loop = false;
    float volume = 1.0f;
    // Heard the same everywhere instead of from its position.
    bool twoD = false;
    bool destroy = true;
    float minPitch = 0.9f;
    float maxPitch = 1.1f;
    MixerGroup mixerGroup = MixerGroup::SFX;
    // A play of the same clip sooner than this after its last play is dropped; 0 means the default.
    float minTimeDelayBetweenPlaysOfSameClip = 0.1f;
    // A play this soon after the same clip's last play comes pitchUpAmount higher, up to pitchUpMax.
    float pitchUpDelayFreq = 0.25f;
    float pitchUpAmount = 0.05f;
    float pitchUpMax = 1.5f;
};
