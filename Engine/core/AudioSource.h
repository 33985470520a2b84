#pragma once

#include <memory>
#include <utility>

#include "Engine/core/AudioClip.h"
#include "Engine/core/Component.h"

namespace engine {

// A sound player on an object, such as the background music: it plays its clip until stopped.
// Mixing it is the audio back end's part; headless it only keeps whether it is playing.
class AudioSource : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(std::shared_ptr<AudioClip> clip) : clip(std::move(clip)) {}

    std::unique_ptr<Component> Clone() const override { return std::make_unique<AudioSource>(*this); }

    const std::shared_ptr<AudioClip>& GetClip() const { return clip; }
    void SetClip(std::shared_ptr<AudioClip> value) { clip = std::move(value); }

    void Play() { playing = true; }
    void Stop() { playing = false; }
    bool IsPlaying() const { return playing; }

private:
    std::shared_ptr<AudioClip> clip;
    bool playing = false;
};

}  // namespace engine
