#pragma once

#include <glm/vec2.hpp>

namespace engine {

// The player's pointer as the game reads it: where it is on the screen (pixels from the lower-left
// corner) and whether its primary button is held. The input back end writes it once a frame, in the
// input step; headless runs and tests set it by hand. Game thread only.
class Input {
public:
    static glm::vec2 GetPointerPosition() { return pointerPosition; }
    static void SetPointerPosition(const glm::vec2& position) { pointerPosition = position; }

    static bool IsPrimaryPointerPressed() { return primaryPressed; }
    static void SetPrimaryPointerPressed(bool pressed) { primaryPressed = pressed; }

    // Back to the state of a new process: pointer at the origin, not pressed.
    static void Reset() {
        pointerPosition = glm::vec2(0.0f);
        primaryPressed = false;
    }

private:
    static inline glm::vec2 pointerPosition{0.0f};
    static inline bool primaryPressed = false;
};

}  // namespace engine
