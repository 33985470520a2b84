/*
 * Translates SDL events into calls on the shared Input state, with Handle choosing the call by
 * event type. Mouse points arrive in window coordinates and go through ToScreen, while finger
 * points arrive as fractions and are scaled by the drawable size alone. Both depend on the sizes
 * from the last SetScale call, so that has to come before the events it should apply to. The list
 * of touches lives in Input, not here.
 */
#include "Engine/input/SdlInput.h"

#include <algorithm>

#include "Engine/core/Input.h"

namespace engine::input {

void SdlInput::SetScale(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
    // A size of 0 would divide by zero below; the last usable scale stays in force instead.
    if (windowWidth <= 0 || windowHeight <= 0) return;
    scale = {static_cast<float>(drawableWidth) / static_cast<float>(windowWidth),
             static_cast<float>(drawableHeight) / static_cast<float>(windowHeight)};
    drawableSize = {static_cast<float>(drawableWidth), static_cast<float>(drawableHeight)};
}

// For a 640x360 window with a 1280x720 drawable the scale is 2, so the window point (100, 50)
// becomes (200, 620).
glm::vec2 SdlInput::ToScreen(float windowX, float windowY) const {
    return {windowX * scale.x, drawableSize.y - windowY * scale.y};
}

// Scancodes stand for physical key positions, so a name does not change with the keyboard layout.
std::string SdlInput::KeyName(SDL_Scancode scancode) {
    switch (scancode) {
        case SDL_SCANCODE_LSHIFT: return std::string(Input::KEY_LEFT_SHIFT);
        case SDL_SCANCODE_RSHIFT: return std::string(Input::KEY_RIGHT_SHIFT);
        case SDL_SCANCODE_LCTRL: return std::string(Input::KEY_LEFT_CTRL);
        case SDL_SCANCODE_RCTRL: return std::string(Input::KEY_RIGHT_CTRL);
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return std::string(Input::KEY_ESCAPE);
        default: break;
    }
    std::string name = SDL_GetScancodeName(scancode);
    std::erase(name, ' ');
    return name;
}

bool SdlInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            Input::SetPointerPosition(ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            Input::SetPointerPosition(ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            const int button = event.button.button == SDL_BUTTON_LEFT    ? 0
                               : event.button.button == SDL_BUTTON_RIGHT ? 1
                               : event.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                          : -1;
            // Buttons other than left, right and middle are passed on as -1; the pointer has moved
            // by then in every case.
            Input::SetMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN);
            return true;
        }
        case SDL_MOUSEWHEEL: {
            // With the flipped direction SDL reports the amounts reversed, so a preciseY of 1 is
            // passed on as -1.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Input::AddScroll({event.wheel.preciseX * flip, event.wheel.preciseY * flip});
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // SDL sends further key-down events while a key is held. They count as handled, but
            // SetKey sees just the first press.
            if (event.key.repeat) return true;
            Input::SetKey(KeyName(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // A copy is edited and handed back whole by SetTouches below.
            std::vector<Touch> touches = Input::GetTouches();
            const int id = static_cast<int>(event.tfinger.fingerId);
            // SDL gives finger positions as fractions from the top-left: a y of 0.25 on a height
            // of 720 becomes 540 from the bottom.
            const glm::vec2 at(event.tfinger.x * drawableSize.x, (1.0f - event.tfinger.y) * drawableSize.y);
            const auto found = std::find_if(touches.begin(), touches.end(), [id](const Touch& t) { return t.id == id; });
            if (event.type == SDL_FINGERUP) {
                // A lift with an unknown id leaves the list as it is.
                if (found != touches.end()) touches.erase(found);
            } else if (found == touches.end()) {
                // A motion with an unknown id also starts a touch, with no movement yet.
                touches.push_back({id, at, glm::vec2(0.0f)});
            } else {
                // Added up, since several motions can arrive before the delta is read: x going
                // from 100 to 104 and then 110 adds 10. It needs the old position, so it comes
                // before the next line.
                found->deltaPosition += at - found->position;
                found->position = at;
            }
            Input::SetTouches(std::move(touches));
            return true;
        }
        default:
            return false;
    }
}

}  // namespace engine::input
