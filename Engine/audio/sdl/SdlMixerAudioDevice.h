#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/audio/AudioDevice.h"

struct Mix_Chunk;

namespace engine {

struct AudioSamples;
class PitchedStream;

// Sound through SDL_mixer: each mixer channel is a pooled source. One-shot clips are converted to
// the output's format once per pitch (SDL_mixer cannot change a channel's speed) and kept, within a
// bound. A looping voice plays a silent chunk whose channel effect writes our own resampled stream,
// so its pitch can follow the game while it plays.
class SdlMixerAudioDevice : public AudioDevice {
public:
    // Opens the audio output; nullptr, after one log line, when there is none (CI, Xvfb).
    static std::unique_ptr<SdlMixerAudioDevice> Open();
    ~SdlMixerAudioDevice() override;
    SdlMixerAudioDevice(const SdlMixerAudioDevice&) = delete;
    SdlMixerAudioDevice& operator=(const SdlMixerAudioDevice&) = delete;

    VoiceId Play(const AudioClip& clip, const VoiceSettings& settings) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPitch(VoiceId voice, float pitch) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void OnMixerChanged() override;

    // Decodes a WAV or OGG file into a clip in the output's format. An unreadable file gives a
    // failed clip, which plays nothing, and one log line.
    std::shared_ptr<AudioClip> LoadFile(const std::string& path, const std::string& name) const;

    // Converted clips kept at most; unused ones are dropped first.
    static constexpr std::size_t MAX_CHUNKS = 192;
    static constexpr int FIRST_CHANNELS = 32;
    static constexpr int MAX_CHANNELS = 128;

private:
    struct Chunk {
        std::vector<std::int16_t> data;
        Mix_Chunk* chunk = nullptr;
        std::uint64_t lastUse = 0;
    };
    struct Channel {
        VoiceId voice = 0;
        VoiceSettings settings;
        float volume = 1.0f;
        // A looping voice's stream, owned by the channel's effect, which frees it when the channel stops.
        PitchedStream* stream = nullptr;
    };

    SdlMixerAudioDevice(int frequency, int channels);
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioSamples>& samples, float pitch);
    int PlayOnFreeChannel(Mix_Chunk* chunk, bool loop);
    bool AttachStream(int channel, const std::shared_ptr<const AudioSamples>& samples, float pitch);
    void DropUnusedChunks();
    int ChannelOf(VoiceId voice) const;
    void ApplyMix(int channel);

    int frequency;
    int outputChannels;
    std::map<std::pair<const AudioSamples*, int>, Chunk> chunks;
    // Holds the samples of every cached chunk alive, so their addresses stay unique.
    std::map<const AudioSamples*, std::shared_ptr<const AudioSamples>> keptSamples;
    std::vector<Channel> channels;
    // What a looping voice's channel plays under its stream.
    std::vector<std::int16_t> silence;
    Mix_Chunk* silentChunk = nullptr;
    VoiceId nextVoice = 1;
    std::uint64_t useCounter = 0;
};

}  // namespace engine
