/*
 * Keeps the wish to play apart from the voice that sounds: disabling stops the voice but leaves
 * playing set, and enabling then starts a new voice with the current settings. The voice is ended
 * in one place, which also clears its id.
 */
#include "Engine/audio/AudioSource.h"

#include "Engine/core/Transform.h"

namespace engine {

// A copy plays nothing until told to: the voice stays with the original.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other), loop(other.loop), playOnAwake(other.playOnAwake), group(other.group),
      spatialBlend(other.spatialBlend), clip(other.clip), volume(other.volume), pitch(other.pitch) {}

AudioSource::~AudioSource() { StopVoice(); }

void AudioSource::Start() {
    // If Play was called before Start, the sound is not started over.
    if (playOnAwake && !playing) Play();
}

void AudioSource::OnEnable() {
    if (playing) StartVoice();
}

void AudioSource::OnDisable() { StopVoice(); }

void AudioSource::OnDestroy() { StopVoice(); }

void AudioSource::Play() {
    playing = true;
    StartVoice();
}

void AudioSource::StartVoice() {
    // Keeps one voice per source: a second Play restarts instead of layering.
    StopVoice();
    if (!clip) return;
    VoiceSettings settings;
    settings.volume = volume;
    settings.pitch = pitch;
    settings.loop = loop;
    settings.group = group;
    settings.spatialBlend = spatialBlend;
    // The position is read once per voice, so it does not follow a moving object.
    if (GetGameObject()) settings.position = GetTransform().GetPosition();
    voice = AudioDevice::Current().Play(*clip, settings);
}

void AudioSource::Stop() {
    playing = false;
    StopVoice();
}

void AudioSource::SetVolume(float value) {
    volume = value;
    if (voice) AudioDevice::Current().SetVolume(voice, value);
}

void AudioSource::SetPitch(float value) {
    pitch = value;
    if (voice) AudioDevice::Current().SetPitch(voice, value);
}

void AudioSource::StopVoice() {
    if (voice) AudioDevice::Current().Stop(voice);
    voice = 0;
}

}  // namespace engine
