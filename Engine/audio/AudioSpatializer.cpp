/*
 * Works out gain from source volume, group volume and distance, and pan from the direction in
 * camera space. Volume or blend that is not finite counts as 0, and an unusable position leaves
 * the plain stereo mix.
 */
#include "Engine/audio/AudioSpatializer.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Engine/core/Camera.h"

namespace engine {

VoiceMix AudioSpatializer::Mix(const VoiceSettings& settings, const Camera& listener) {
    const float groupGain = AudioMixer::GroupGain(settings.group);
    const float volume = std::isfinite(settings.volume) ? std::clamp(settings.volume, 0.0f, 1.0f) : 0.0f;
    VoiceMix mix{volume * groupGain, 0.0f};
    const float blend = std::isfinite(settings.spatialBlend) ? std::clamp(settings.spatialBlend, 0.0f, 1.0f) : 0.0f;
    if (blend <= 0.0f) return mix;

    const glm::vec3 local = glm::inverse(listener.GetRotation()) * (settings.position - listener.GetPosition());
    const float distance = glm::length(local);
    if (!std::isfinite(distance)) return mix;
    // Four minimum distances at full volume, then a soft inverse fall to the floor.
    const float fullVolumeReach = std::max(settings.minDistance, 0.0f) * 4.0f;
    // With minDistance 5 full volume reaches 20 units; at 30 the gain is about 0.67, and from 40
    // on it stays at 0.5.
    float distanceGain = 1.0f;
    if (distance > fullVolumeReach && distance > 0.0f)
        distanceGain = std::max(MIN_DISTANCE_GAIN, fullVolumeReach / distance);
    // A depth of at least 1 avoids dividing by zero beside the camera.
    const float depth = std::max(std::fabs(local.z), 1.0f);
    const float pan = std::clamp(local.x / depth, -1.0f, 1.0f) * MAX_PAN;
    // Blend scales the loss: a distance gain of 0.5 at blend 0.5 gives 0.75.
    mix.gain *= 1.0f + (distanceGain - 1.0f) * blend;
    mix.pan = pan * blend;
    return mix;
}

}  // namespace engine
