#pragma once

#include <string>
#include <utility>

namespace engine {

// An animation asset: its name and length in seconds. The key frames belong to the animation back end.
class AnimationClip {
public:
    explicit AnimationClip(std::string name, float length = 1.0f) : name(std::move(name)), length(length) {}

    const std::string& GetName() const { return name; }
    float GetLength() const { return length; }

private:
    std::string name;
    float length;
};

}  // namespace engine
