#pragma once

#include <glm/vec3.hpp>

#include "Engine/audio/AudioMixer.h"

namespace engine {

// How one sound is played: the source's settings at its start.
struct VoiceSettings {
    float volume = 1.0f;
    // Playback speed; 1 is the clip as recorded, higher is higher and shorter.
    float pitch = 1.0f;
    bool loop = false;
    AudioGroup group = AudioGroup::SFX;
    // 0: plain stereo; 1: placed at position and heard from the main camera.
    float spatialBlend = 0.0f;
    glm::vec3 position{0.0f};
    // Within this distance a placed sound is at full volume.
    float minDistance = 5.0f;
};

// What a voice comes out as: its gain and its left-right balance (-1 left, 1 right).
struct VoiceMix {
    float gain = 1.0f;
    float pan = 0.0f;
};

}  // namespace engine
