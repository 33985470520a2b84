/*
 * Feeds a parsed script into the shared Input state by moving one cursor through its sorted
 * events. Each ApplyFrame first releases the keys pressed by the call before, then plays the
 * events due by the given frame; the cursor never goes back, so no event plays twice.
 */
#include "Engine/input/ScriptedInput.h"

#include "Engine/core/Input.h"

namespace engine::input {

void ScriptedInput::ApplyFrame(std::int64_t frame, int viewportHeight) {
    // Released before new presses, so a key scripted in successive frames goes up and down again
    // instead of staying held.
    for (const std::string& key : keysToRelease) Input::SetKey(key, false);
    keysToRelease.clear();

    const auto& events = script.Events();
    // Events of frames already gone (the script started late) still play, in order.
    while (next < events.size() && events[next].frame <= frame) {
        const InputScript::Event& event = events[next++];
        // With a viewport height of 720, a script y of 100 becomes 620.
        const glm::vec2 point(event.point.x, static_cast<float>(viewportHeight) - event.point.y);
        switch (event.kind) {
            case InputScript::Kind::Down:
                // The pointer moves first, so the press happens at the event's point.
                Input::SetPointerPosition(point);
                Input::SetMouseButton(0, true);
                break;
            case InputScript::Kind::Up:
                Input::SetPointerPosition(point);
                Input::SetMouseButton(0, false);
                break;
            case InputScript::Kind::Move:
                Input::SetPointerPosition(point);
                break;
            case InputScript::Kind::Key:
                Input::SetKey(event.key, true);
                keysToRelease.push_back(event.key);
                break;
            case InputScript::Kind::Wheel:
                Input::AddScroll({0.0f, event.wheel});
                break;
        }
    }
}

}  // namespace engine::input
