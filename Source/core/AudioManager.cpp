/*
 * Turns sound requests into device voices and ends those voices in time. The PlaySound overloads
 * all lead to the static Play, which resolves the clip, applies the throttle and the pitch rise,
 * starts the voice and hands the result to the current manager to record and release. The throttle
 * table is static and outlives a manager, while the record and the active voices belong to one
 * manager. Throttling runs on unscaled time, releases and fades on scaled time. Nothing plays
 * until Awake has set the instance.
 */
#include "Source/core/AudioManager.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "Engine/audio/AudioDevice.h"
#include "Engine/audio/AudioMixer.h"
#include "Engine/core/AudioClipLibrary.h"
#include "Engine/core/Random.h"
#include "Engine/core/Time.h"
#include "Engine/core/Transform.h"
#include "Engine/core/Waits.h"
#include "Source/lib/animations/Interpolator.h"

namespace {

glm::vec3 PositionOf(const engine::GameObject* at) { return at ? at->GetTransform().GetPosition() : glm::vec3(0.0f); }

engine::AudioGroup GroupOf(MixerGroup group) {
    return group == MixerGroup::Object_SFX ? engine::AudioGroup::Object_SFX : engine::AudioGroup::SFX;
}

}  // namespace

std::optional<PlayedSound> AudioManager::PlaySound(AudioConfig& config, const engine::GameObject* at) {
    return PlaySound(config, PositionOf(at));
}

std::optional<PlayedSound> AudioManager::PlaySound(AudioConfig& config, const glm::vec3& position) {
    // Passing the address of the duration lets Play replace a -1 with the clip's length. The
    // request then keeps that number, even if its clip is exchanged later.
    return Play(config, position, &config.duration);
}

std::optional<PlayedSound> AudioManager::PlaySound(const AudioConfig& config, const engine::GameObject* at) {
    return PlaySound(config, PositionOf(at));
}

std::optional<PlayedSound> AudioManager::PlaySound(const AudioConfig& config, const glm::vec3& position) {
    return Play(config, position, nullptr);
}

std::optional<PlayedSound> AudioManager::Play(const AudioConfig& config, const glm::vec3& position,
                                              float* durationOut) {
    AudioManager* manager = instance.Get();
    if (!manager || !isEnabled) return std::nullopt;
    const std::shared_ptr<engine::AudioClip> clip = ResolveClip(config);
    const float delay = config.minTimeDelayBetweenPlaysOfSameClip == 0.0f ? minTimeDelayBetweenPlaysOfSameClip
                                                                           : config.minTimeDelayBetweenPlaysOfSameClip;
    const float now = engine::Time::UnscaledTimeSinceStart();
    const auto last = clip ? lastPlayedTime.find(clip) : lastPlayedTime.end();
    // A dropped request does not touch the table, so the delay counts from the last play that
    // started. With a delay of 0.1, a play at 10.00 blocks one at 10.05 but not one at 10.12.
    if (!clip || (last != lastPlayedTime.end() && now - last->second.playTime < delay)) return std::nullopt;

    float pitch = engine::Random::Range(config.minPitch, config.maxPitch);
    // The rise builds on the previous pitch, not on the random one. With the defaults, a play at
    // pitch 1.0 followed 0.2 s later by another gives 1.05, then 1.10, up to 1.5; a gap of 0.25 s
    // or more returns to the random range.
    if (last != lastPlayedTime.end() && now - last->second.playTime < config.pitchUpDelayFreq)
        pitch = std::min(config.pitchUpMax, last->second.pitch + config.pitchUpAmount);
    // Leaving here, before the table is written, means a clip that is not loaded yet does not
    // throttle its own next request.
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

    engine::VoiceSettings settings;
    settings.volume = sound.volume;
    settings.pitch = pitch;
    settings.loop = sound.loop;
    settings.group = GroupOf(sound.mixerGroup);
    settings.spatialBlend = sound.spatialBlend;
    settings.position = position;
    settings.minDistance = MIN_3D_DISTANCE;
    sound.voice = engine::AudioDevice::Current().Play(*clip, settings);
    lastPlayedTime[clip] = LastPlayedData{now, pitch};

    // This length also limits looping sounds: a loop with a duration of -1 is released after one
    // clip length.
    sound.duration = config.duration == -1.0f ? clip->GetLength() : config.duration;
    if (durationOut && *durationOut == -1.0f) *durationOut = sound.duration;
    manager->Record(sound);
    manager->Release(sound);
    return sound;
}

void AudioManager::SetVolume(const std::string& parameterName, float valueDb) {
    // The device is told only when the mixer accepted the parameter.
    if (engine::AudioMixer::SetParameter(parameterName, valueDb)) engine::AudioDevice::Current().OnMixerChanged();
}

float AudioManager::GetCurrentVolume(const std::string& parameterName) {
    float value = 0.0f;
    return engine::AudioMixer::GetParameter(parameterName, value) ? value : 0.0f;
}

void AudioManager::Awake() { instance = this; }

void AudioManager::OnDestroy() {
    // The scene's sources go with it.
    for (engine::VoiceId voice : activeVoices) engine::AudioDevice::Current().Stop(voice);
    activeVoices.clear();
    // A newer manager may have taken over the instance in its own Awake, so only a reference to
    // this one is cleared.
    if (instance == engine::Ref<AudioManager>(this)) instance.Reset();
}

std::shared_ptr<engine::AudioClip> AudioManager::ResolveClip(const AudioConfig& config) {
    if (config.audioFile.empty()) return config.audioClip;
    // The "audio_normal" folder is tried first, so a clip there hides one of the same name under
    // "audio/".
    if (auto clip = engine::AudioClipLibrary::Load("audio_normal/audio/" + config.audioFile)) return clip;
    return engine::AudioClipLibrary::Load("audio/" + config.audioFile);
}

void AudioManager::Record(const PlayedSound& sound) {
    spdlog::debug("Playing sound {} at volume {}", sound.clip->GetName(), sound.volume);
    ++playCount;
    recentSounds.push_back(sound);
    if (recentSounds.size() > RECENT_SOUNDS_KEPT) recentSounds.pop_front();
}

void AudioManager::Release(const PlayedSound& sound) {
    if (sound.voice == 0 || !IsActiveAndEnabled()) return;
    activeVoices.push_back(sound.voice);
    // The values are copied because the routine runs on after Play's local sound is gone. A 3 s
    // sound waits 2.5 s and then fades; one of 0.5 s or less starts its fade at once.
    StartRoutine([this, voice = sound.voice, duration = sound.duration, startVolume = sound.volume]() -> engine::Routine {
        // Scaled time: a paused game holds its sounds' releases and fades.
        if (duration - FADE_LEAD > 0.0f) co_await engine::WaitForSeconds(duration - FADE_LEAD);
        const float start = engine::Time::TimeSinceStart();
        Interpolator fade(fadeOutCurve, fadeOutDuration, [voice, startVolume](float sample) {
            // The clamp keeps a curve that overshoots from making the volume negative or louder
            // than at the start.
            engine::AudioDevice::Current().SetVolume(voice, startVolume * (1.0f - std::clamp(sample, 0.0f, 1.0f)));
        });
        // A voice that ends by itself leaves the loop early; otherwise the fade length ends it.
        while (engine::AudioDevice::Current().IsPlaying(voice) &&
               engine::Time::TimeSinceStart() - start < fadeOutDuration) {
            fade.Evaluate(start);
            co_await engine::WaitForNextFrame();
        }
        engine::AudioDevice::Current().Stop(voice);
        std::erase(activeVoices, voice);
    });
}
