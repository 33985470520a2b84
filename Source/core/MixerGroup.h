#pragma once

// The output group a sound is routed to; the settings screen drives each group's volume.
enum class MixerGroup {
    SFX = 0,
    Object_SFX = 1,
};
