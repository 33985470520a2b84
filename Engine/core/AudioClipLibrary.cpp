/*
 * Register, Load and Clear share one process-wide map; registering a path again replaces its clip.
 */
#include "Engine/core/AudioClipLibrary.h"

#include <utility>

namespace engine {

void AudioClipLibrary::Register(const std::string& path, std::shared_ptr<AudioClip> clip) {
    Clips()[path] = std::move(clip);
}

std::shared_ptr<AudioClip> AudioClipLibrary::Load(const std::string& path) {
    const auto found = Clips().find(path);
    return found == Clips().end() ? nullptr : found->second;
}

void AudioClipLibrary::Clear() { Clips().clear(); }

// The map is built on the first call, so it exists whenever a caller needs it.
std::map<std::string, std::shared_ptr<AudioClip>>& AudioClipLibrary::Clips() {
    static std::map<std::string, std::shared_ptr<AudioClip>> clips;
    return clips;
}

}  // namespace engine
