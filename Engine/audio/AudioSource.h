#pragma once

#include <memory>
#include <utility>

#include "Engine/audio/AudioDevice.h"
#include "Engine/core/AudioClip.h"
#include "Engine/core/Component.h"

namespace engine {

// A sound player on an object, such as the background music or a spinning globe's whirr: it plays
// its clip on the audio device until stopped, looping by default, and its volume and pitch follow
// while it plays. It falls silent while its object is inactive and plays on when it is active
// again. Without a clip it keeps only whether it is meant to play.
class AudioSource : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(std::shared_ptr<AudioClip> clip) : clip(std::move(clip)) {}
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<AudioSource>(*this); }

    bool loop = true;
    bool playOnAwake = false;
    AudioGroup group = AudioGroup::SFX;
    // 0: plain stereo; 1: heard from the object's place.
    float spatialBlend = 0.0f;

    const std::shared_ptr<AudioClip>& GetClip() const { return clip; }
    void SetClip(std::shared_ptr<AudioClip> value) { clip = std::move(value); }

    void Play();
    void Stop();
    bool IsPlaying() const { return playing; }

    float GetVolume() const { return volume; }
    void SetVolume(float value);
    float GetPitch() const { return pitch; }
    void SetPitch(float value);
    // The device's voice while playing a clip, else 0.
    VoiceId GetVoice() const { return voice; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StartVoice();
    void StopVoice();

    std::shared_ptr<AudioClip> clip;
    bool playing = false;
    float volume = 1.0f;
    float pitch = 1.0f;
    VoiceId voice = 0;
};

}  // namespace engine
