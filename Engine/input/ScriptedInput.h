#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/input/InputScript.h"

namespace engine::input {

// Plays a script into the engine's input state, one frame at a time.
class ScriptedInput {
public:
    explicit ScriptedInput(InputScript script) : script(std::move(script)) {}

    // Applies the events of this frame; viewportHeight turns the script's top-left points into
    // the input's lower-left ones. A key pressed in one frame is released in the next.
    void ApplyFrame(std::int64_t frame, int viewportHeight);

    bool IsFinished() const { return next >= script.Events().size() && keysToRelease.empty(); }

private:
    InputScript script;
    std::size_t next = 0;
    std::vector<std::string> keysToRelease;
};

}  // namespace engine::input
