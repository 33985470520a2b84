#pragma once

#include <string>
#include <utility>

namespace engine {

// A sound asset: its name, its length in seconds and whether its data has finished loading. The
// sound data itself belongs to the audio back end.
class AudioClip {
public:
    enum class LoadState { Loaded, Loading, Failed };

    AudioClip(std::string name, float length, LoadState loadState = LoadState::Loaded)
        : name(std::move(name)), length(length), loadState(loadState) {}

    const std::string& GetName() const { return name; }
    float GetLength() const { return length; }
    LoadState GetLoadState() const { return loadState; }
    void SetLoadState(LoadState value) { loadState = value; }

private:
    std::string name;
    float length;
    LoadState loadState;
};

}  // namespace engine
