#pragma once

// The window build's sound: opens the SDL mixer output when there is one (headless runs and
// machines without an audio device keep the silent null device), and loads the WAV and OGG files
// found under the assets' sound folders as clip resources.
class AudioSetup {
public:
    static void Open();
    // Back to the null device, before SDL shuts down.
    static void Close();
};
