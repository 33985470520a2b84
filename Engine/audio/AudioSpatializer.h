#pragma once

#include "Engine/audio/VoiceSettings.h"

namespace engine {

class Camera;

// Turns a voice's settings into gain and balance, heard from the camera: placed sounds lean toward
// their side of the view and soften with distance, never below a floor, since the whole board is
// far from the camera and every sound on it must stay audible.
class AudioSpatializer {
public:
    static constexpr float MIN_DISTANCE_GAIN = 0.5f;
    static constexpr float MAX_PAN = 0.6f;

    static VoiceMix Mix(const VoiceSettings& settings, const Camera& listener);
};

}  // namespace engine
