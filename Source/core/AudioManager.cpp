#include "Source/core/AudioManager.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "Engine/core/AudioClipLibrary.h"
#include "Engine/core/Random.h"
#include "Engine/core/Time.h"
#include "Engine/core/Transform.h"

std::optional<PlayedSound> AudioManager::PlaySound(const AudioConfig& config, const engine::GameObject* at) {
    return PlaySound(config, at ? at->GetTransform().GetPosition() : glm::vec3(0.0f));
}

std::optional<PlayedSound> AudioManager::PlaySound(const AudioConfig& config, const glm::vec3& position) {
    AudioManager* manager = instance.Get();
    if (!manager || !isEnabled) return std::nullopt;
    const std::shared_ptr<engine::AudioClip> clip = ResolveClip(config);
    const float delay = config.minTimeDelayBetweenPlaysOfSameClip == 0.0f ? minTimeDelayBetweenPlaysOfSameClip
                                                                           : config.minTimeDelayBetweenPlaysOfSameClip;
    const float now = engine::Time::UnscaledTimeSinceStart();
    const auto last = clip ? lastPlayedTime.find(clip) : lastPlayedTime.end();
    if (!clip || (last != lastPlayedTime.end() && now - last->second.playTime < delay)) return std::nullopt;

    float pitch = engine::Random::Range(config.minPitch, config.maxPitch);
    if (last != lastPlayedTime.end() && now - last->second.playTime < config.pitchUpDelayFreq)
        pitch = std::min(config.pitchUpMax, last->second.pitch + config.pitchUpAmount);
    if (clip->GetLoadState() != engine::AudioClip::LoadState::Loaded) return std::nullopt;

    PlayedSound sound;
    sound.clip = clip;
    sound.position = position;
    sound.volume = config.volume;
    sound.pitch = pitch;
    sound.spatialBlend = config.twoD ? 0.0f : 1.0f;
    sound.loop = config.loop;
    sound.mixerGroup = config.mixerGroup;
    sound.playTime = now;
    lastPlayedTime[clip] = LastPlayedData{now, pitch};
    manager->Record(sound);
    return sound;
}

void AudioManager::SetVolume(const std::string& parameterName, float valueDb) {
    AudioManager* manager = instance.Get();
    if (!manager) return;
    // Only the parameters the mixer exposes can be set.
    const auto found = manager->mixerParameters.find(parameterName);
    if (found != manager->mixerParameters.end()) found->second = valueDb;
}

float AudioManager::GetCurrentVolume(const std::string& parameterName) {
    AudioManager* manager = instance.Get();
    if (!manager) return 0.0f;
    const auto found = manager->mixerParameters.find(parameterName);
    return found == manager->mixerParameters.end() ? 0.0f : found->second;
}

void AudioManager::Awake() {
    instance = this;
    mixerParameters = {{"SFX_Volume", 0.0f}, {"Obj_SFX_Volume", 0.0f}, {"Music_Volume", 0.0f}};
}

void AudioManager::OnDestroy() {
    if (instance == engine::Ref<AudioManager>(this)) instance.Reset();
}

std::shared_ptr<engine::AudioClip> AudioManager::ResolveClip(const AudioConfig& config) {
    if (config.audioFile.empty()) return config.audioClip;
    if (auto clip = engine::AudioClipLibrary::Load("audio_normal/audio/" + config.audioFile)) return clip;
    return engine::AudioClipLibrary::Load("audio/" + config.audioFile);
}

void AudioManager::Record(const PlayedSound& sound) {
    spdlog::debug("Playing sound {} at volume {}", sound.clip->GetName(), sound.volume);
    ++playCount;
    recentSounds.push_back(sound);
    if (recentSounds.size() > RECENT_SOUNDS_KEPT) recentSounds.pop_front();
}
