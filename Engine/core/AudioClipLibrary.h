#pragma once

#include <map>
#include <memory>
#include <string>

#include "Engine/core/AudioClip.h"

namespace engine {

// The build's sound resources by path ("audio/coin"), registered in code at start-up since there is
// no asset database. Game thread only.
class AudioClipLibrary {
public:
    static void Register(const std::string& path, std::shared_ptr<AudioClip> clip);
    // The clip at path, or nullptr when there is none.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    static void Clear();

private:
    static std::map<std::string, std::shared_ptr<AudioClip>>& Clips();
};

}  // namespace engine
