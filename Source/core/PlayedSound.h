#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "Engine/audio/AudioDevice.h"
#include "Engine/core/AudioClip.h"
#include "Source/core/MixerGroup.h"

// What the audio manager started for one request: the source settings it handed the audio device.
struct PlayedSound {
    std::shared_ptr<engine::AudioClip> clip;
    glm::vec3 position{0.0f};
    float volume = 1.0f;
    float pitch = 1.0f;
    // 0 for a plain stereo sound, 1 for a positioned one.
    float spatialBlend = 1.0f;
    bool loop = false;
    MixerGroup mixerGroup = MixerGroup::SFX;
    // Unscaled time of the play.
    float playTime = 0.0f;
    // The device's voice, faded and stopped when the sound is released.
    engine::VoiceId voice = 0;
    // Seconds of scaled time until the release.
    float duration = 0.0f;
};
