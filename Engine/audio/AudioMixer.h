#pragma once

#include <map>
#include <string>

namespace engine {

// The mixer's output groups; every sound goes to one of them.
enum class AudioGroup { SFX, Object_SFX, Music };

// The game's one mixer: each group's volume is an exposed parameter in decibels ("SFX_Volume",
// "Obj_SFX_Volume", "Music_Volume"), 0 dB meaning full volume. Game thread only.
class AudioMixer {
public:
    // At or below this a group is silent.
    static constexpr float SILENT_DB = -80.0f;
    static constexpr float MAX_DB = 20.0f;

    // False, changing nothing, for a name the mixer does not expose. Values are clamped to
    // [SILENT_DB, MAX_DB]; a NaN is refused.
    static bool SetParameter(const std::string& name, float valueDb);
    // The parameter's value; false for a name the mixer does not expose.
    static bool GetParameter(const std::string& name, float& valueDb);
    // The linear gain a group's samples are multiplied by.
    static float GroupGain(AudioGroup group);
    // Back to 0 dB everywhere.
    static void Reset();

    static float DecibelsToGain(float valueDb);

private:
    static std::map<std::string, float>& Parameters();
};

}  // namespace engine
