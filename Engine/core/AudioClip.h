#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// The sound data of a clip: 16-bit samples, interleaved when there is more than one channel.
struct AudioSamples {
    int sampleRate = 44100;
    int channels = 1;
    std::vector<std::int16_t> data;

    float Length() const {
        return sampleRate > 0 && channels > 0 ? static_cast<float>(data.size() / channels) / sampleRate : 0.0f;
    }
};

// A sound asset: its name, its length in seconds, whether its data has finished loading, and the
// data itself when it was made or decoded in memory (a clip without data plays as silence).
class AudioClip {
public:
    enum class LoadState { Loaded, Loading, Failed };

    AudioClip(std::string name, float length, LoadState loadState = LoadState::Loaded)
        : name(std::move(name)), length(length), loadState(loadState) {}
    AudioClip(std::string name, std::shared_ptr<const AudioSamples> samples)
        : name(std::move(name)), length(samples ? samples->Length() : 0.0f), samples(std::move(samples)) {}

    const std::string& GetName() const { return name; }
    float GetLength() const { return length; }
    LoadState GetLoadState() const { return loadState; }
    void SetLoadState(LoadState value) { loadState = value; }
    const std::shared_ptr<const AudioSamples>& GetSamples() const { return samples; }

private:
    std::string name;
    float length;
    LoadState loadState = LoadState::Loaded;
    std::shared_ptr<const AudioSamples> samples;
};

}  // namespace engine
