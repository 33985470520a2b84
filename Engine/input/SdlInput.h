#pragma once

#include <string>

#include <SDL_events.h>
#include <glm/vec2.hpp>

namespace engine::input {

// Turns the window's SDL events into the engine's input state. Points become drawable pixels from
// the lower-left corner, so pointer and screen agree on high-DPI displays too.
class SdlInput {
public:
    // The window's size in SDL's coordinates and in drawable pixels, kept current on resize.
    void SetScale(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);

    // Takes the events that are input; returns false for the others (window, quit).
    bool Handle(const SDL_Event& event);

    // The engine's name of a key: our fixed names for Shift, Ctrl and Escape (the phone's back key
    // too), else SDL's label without spaces.
    static std::string KeyName(SDL_Scancode scancode);

private:
    glm::vec2 ToScreen(float windowX, float windowY) const;

    glm::vec2 scale{1.0f};
    glm::vec2 drawableSize{1280.0f, 720.0f};
};

}  // namespace engine::input
