/*
 * Holds input as lasting state (held buttons and keys, pointer, touches) and as per-frame edges.
 * The setters record an edge only when the held state really changes, and BeginFrame wipes the
 * edges, so it has to run before the new frame's events are written.
 */
#include "Engine/core/Input.h"

#include <algorithm>

namespace engine {

namespace {

bool Holds(const std::vector<std::string>& keys, std::string_view name) {
    return std::find(keys.begin(), keys.end(), name) != keys.end();
}

void Insert(std::vector<std::string>& keys, std::string_view name) {
    // A key pressed, released and pressed again within one frame is listed once.
    if (!Holds(keys, name)) keys.emplace_back(name);
}

}  // namespace

bool Input::GetMouseButton(int button) { return button >= 0 && button < BUTTONS && buttonsHeld[button]; }
bool Input::GetMouseButtonDown(int button) { return button >= 0 && button < BUTTONS && buttonsDown[button]; }
bool Input::GetMouseButtonUp(int button) { return button >= 0 && button < BUTTONS && buttonsUp[button]; }

void Input::SetMouseButton(int button, bool pressed) {
    // A repeated press of a held button is ignored, so it does not count as pressed again. A press
    // and release within one frame leave both edges set.
    if (button < 0 || button >= BUTTONS || buttonsHeld[button] == pressed) return;
    buttonsHeld[button] = pressed;
    (pressed ? buttonsDown : buttonsUp)[button] = true;
}

bool Input::GetKey(std::string_view name) { return Holds(keysHeld, name); }
bool Input::GetKeyDown(std::string_view name) { return Holds(keysDown, name); }
bool Input::GetKeyUp(std::string_view name) { return Holds(keysUp, name); }

void Input::SetKey(std::string_view name, bool pressed) {
    if (GetKey(name) == pressed) return;
    if (pressed) {
        keysHeld.emplace_back(name);
        Insert(keysDown, name);
    } else {
        std::erase(keysHeld, name);
        Insert(keysUp, name);
    }
}

void Input::BeginFrame() {
    std::fill(std::begin(buttonsDown), std::end(buttonsDown), false);
    std::fill(std::begin(buttonsUp), std::end(buttonsUp), false);
    scrollDelta = glm::vec2(0.0f);
    keysDown.clear();
    keysUp.clear();
    // Fingers stay down across frames; only their movement is cleared.
    for (Touch& touch : touches) touch.deltaPosition = glm::vec2(0.0f);
}

void Input::Reset() {
    pointerPosition = glm::vec2(0.0f);
    std::fill(std::begin(buttonsHeld), std::end(buttonsHeld), false);
    touches.clear();
    keysHeld.clear();
    BeginFrame();
}

}  // namespace engine
