#pragma once

#include <memory>

#include "Engine/core/AudioClip.h"

// The whirr of a spinning prop, made by our own code: a low hum under the ticking of its bearing,
// one seamless loop whose pitch the prop's speed drives.
class SpinSound {
public:
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr float LOOP_SECONDS = 0.5f;

    // Built once, at first use.
    static const std::shared_ptr<engine::AudioClip>& Clip();
};
