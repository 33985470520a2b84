#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/core/AnimationCurve.h"
#include "Engine/core/AudioClip.h"
#include "Engine/core/Component.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Ref.h"
#include "Source/core/AudioClips.h"
#include "Source/core/AudioConfig.h"
#include "Source/core/PlayedSound.h"

// The scene's sound service: resolves a request's clip, drops rapid repeats of one clip, raises the
// pitch of quick ones, hands the sound to the audio device and releases it, faded out, when its
// duration has run on scaled time. It also keeps a record of the sounds started, which views and
// tests read.
class AudioManager : public engine::Component {
public:
    // When a clip was last started and at which pitch.
    struct LastPlayedData {
        float playTime;
        float pitch;
    };

    // How many started sounds the record keeps, newest last.
    static constexpr std::size_t RECENT_SOUNDS_KEPT = 64;

    // The scene's manager, set when it is created.
    static inline engine::Ref<AudioManager> instance;
    // The throttle used when a request's own is 0.
    static inline float minTimeDelayBetweenPlaysOfSameClip = 0.1f;
    // Per clip, whichever request played it; one entry per distinct clip for the life of the process.
    static inline std::map<std::shared_ptr<engine::AudioClip>, LastPlayedData> lastPlayedTime;
    static inline bool isEnabled = true;

    // Seconds before the end of its duration at which a sound starts fading.
    static constexpr float FADE_LEAD = 0.5f;
    // Positioned sounds are at full volume within this distance.
    static constexpr float MIN_3D_DISTANCE = 5.0f;

    AudioClips audioClips;
    // The release fade: its curve over 0..1 and its length in seconds of scaled time.
    engine::AnimationCurve fadeOutCurve = engine::AnimationCurve::Linear(0.0f, 1.0f);
    float fadeOutDuration = 0.5f;

    // Plays at the object's world position, or at the origin without one. Nothing plays (and
    // nothing is returned) while no manager exists, for a request without a clip, for a clip that is
    // throttled, still loading or failed, and while sound is disabled. A request whose duration is
    // -1 takes the clip's length, and keeps it when the request itself can be written.
    static std::optional<PlayedSound> PlaySound(AudioConfig& config, const engine::GameObject* at);
    static std::optional<PlayedSound> PlaySound(AudioConfig& config, const glm::vec3& position);
    static std::optional<PlayedSound> PlaySound(const AudioConfig& config, const engine::GameObject* at);
    static std::optional<PlayedSound> PlaySound(const AudioConfig& config, const glm::vec3& position);

    static void SetEnabled(bool enabled) { isEnabled = enabled; }
    // The mixer's exposed volume parameters ("SFX_Volume", "Obj_SFX_Volume", "Music_Volume"), in dB.
    static void SetVolume(const std::string& parameterName, float valueDb);
    static float GetCurrentVolume(const std::string& parameterName);

    const std::deque<PlayedSound>& GetRecentSounds() const { return recentSounds; }
    std::size_t GetPlayCount() const { return playCount; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static std::shared_ptr<engine::AudioClip> ResolveClip(const AudioConfig& config);
    static std::optional<PlayedSound> Play(const AudioConfig& config, const glm::vec3& position, float* durationOut);
    void Record(const PlayedSound& sound);
    // Waits out the sound's duration less the fade lead, fades it and stops it.
    void Release(const PlayedSound& sound);

    std::deque<PlayedSound> recentSounds;
    // Voices started and not yet released.
    std::vector<engine::VoiceId> activeVoices;
    std::size_t playCount = 0;
};
