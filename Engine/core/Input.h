#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

// One finger on the screen, in pixels from the lower-left corner; delta is its movement since the
// last frame.
struct Touch {
    int id = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};
};

// The player's pointer, buttons, wheel, fingers and keys as the game reads them this frame. The
// input back end writes it once a frame, in the input step (BeginFrame, then the frame's events);
// headless runs and tests set it by hand. Screen points are pixels from the lower-left corner.
// Keys go by name: the KEY_ constants, or a key's label without spaces ("A", "Space", "Return").
// Game thread only.
class Input {
public:
    static constexpr std::string_view KEY_LEFT_SHIFT = "LeftShift";
    static constexpr std::string_view KEY_RIGHT_SHIFT = "RightShift";
    static constexpr std::string_view KEY_LEFT_CTRL = "LeftCtrl";
    static constexpr std::string_view KEY_RIGHT_CTRL = "RightCtrl";
    // Also what the phone's back key reads as.
    static constexpr std::string_view KEY_ESCAPE = "Escape";

    static glm::vec2 GetPointerPosition() { return pointerPosition; }
    static void SetPointerPosition(const glm::vec2& position) { pointerPosition = position; }

    // The primary button is mouse button 0 (or the first finger).
    static bool IsPrimaryPointerPressed() { return GetMouseButton(0); }
    static void SetPrimaryPointerPressed(bool pressed) { SetMouseButton(0, pressed); }

    // Buttons 0 primary, 1 secondary, 2 middle: held now, pressed this frame, released this frame.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static void SetMouseButton(int button, bool pressed);

    // The wheel's movement this frame; positive y scrolls up (away from the player).
    static glm::vec2 GetScrollDelta() { return scrollDelta; }
    static void AddScroll(const glm::vec2& delta) { scrollDelta += delta; }

    static const std::vector<Touch>& GetTouches() { return touches; }
    static int GetTouchCount() { return static_cast<int>(touches.size()); }
    static void SetTouches(std::vector<Touch> value) { touches = std::move(value); }

    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    static void SetKey(std::string_view name, bool pressed);

    // Starts a frame: what went down or up and the wheel's movement belong to the last frame only.
    static void BeginFrame();

    // Back to the state of a new process: pointer at the origin, nothing held.
    static void Reset();

private:
    static constexpr int BUTTONS = 3;

    static inline glm::vec2 pointerPosition{0.0f};
    static inline bool buttonsHeld[BUTTONS] = {};
    static inline bool buttonsDown[BUTTONS] = {};
    static inline bool buttonsUp[BUTTONS] = {};
    static inline glm::vec2 scrollDelta{0.0f};
    static inline std::vector<Touch> touches;
    static inline std::vector<std::string> keysHeld;
    static inline std::vector<std::string> keysDown;
    static inline std::vector<std::string> keysUp;
};

}  // namespace engine
