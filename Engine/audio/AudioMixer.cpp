/*
 * Holds the group volumes in one map and turns them into linear gains on request. The keys are
 * fixed when the map is first used: setting changes only an entry that exists and resetting only
 * zeroes values, so the lookup for a group's gain finds its key.
 */
#include "Engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

const char* ParameterOf(AudioGroup group) {
    switch (group) {
    case AudioGroup::SFX: return "SFX_Volume";
    case AudioGroup::Object_SFX: return "Obj_SFX_Volume";
    case AudioGroup::Music: return "Music_Volume";
    }
    return "SFX_Volume";
}

}  // namespace

bool AudioMixer::SetParameter(const std::string& name, float valueDb) {
    auto& parameters = Parameters();
    const auto found = parameters.find(name);
    if (found == parameters.end() || std::isnan(valueDb)) return false;
    found->second = std::clamp(valueDb, SILENT_DB, MAX_DB);
    return true;
}

bool AudioMixer::GetParameter(const std::string& name, float& valueDb) {
    const auto& parameters = Parameters();
    const auto found = parameters.find(name);
    if (found == parameters.end()) return false;
    valueDb = found->second;
    return true;
}

float AudioMixer::GroupGain(AudioGroup group) { return DecibelsToGain(Parameters().at(ParameterOf(group))); }

void AudioMixer::Reset() {
    for (auto& [name, value] : Parameters()) value = 0.0f;
}

float AudioMixer::DecibelsToGain(float valueDb) {
    // Written as a negation so that a NaN gives silence too.
    if (!(valueDb > SILENT_DB)) return 0.0f;
    // Every 20 dB is a factor of ten: -20 dB gives 0.1, 0 dB gives 1, 20 dB gives 10.
    return std::pow(10.0f, std::min(valueDb, MAX_DB) / 20.0f);
}

std::map<std::string, float>& AudioMixer::Parameters() {
    static std::map<std::string, float> parameters{{"SFX_Volume", 0.0f}, {"Obj_SFX_Volume", 0.0f}, {"Music_Volume", 0.0f}};
    return parameters;
}

}  // namespace engine
