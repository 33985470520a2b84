#pragma once

#include <string>
#include <vector>

class AudioClips;

// The game's own sounds, synthesised at start-up: registered as clip resources under "audio/" and
// set as the shared clips of the audio manager.
class GameSounds {
public:
    // The resource names made, such as "click", "coinImpact" or "horn".
    static const std::vector<std::string>& Names();
    // Makes every sound once and registers it as "audio/" + name; later calls do nothing.
    static void Register();
    // Sets the shared clips and the hover and click requests from the registered sounds.
    static void Fill(AudioClips& clips);
};
