#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "Engine/core/Event.h"
#include "Engine/core/GameObject.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/IPointerRaycaster.h"
#include "Engine/ui/PhysicsPointerRaycaster.h"
#include "Engine/ui/PointerEventData.h"

namespace engine {

class Application;

// The pointer as one frame of input leaves it.
struct PointerState {
    glm::vec2 position{0.0f};
    bool pressed = false;
    glm::vec2 scrollDelta{0.0f};
};

// Sends the pointer's events to the interface and the scene.
//
// Each frame it finds what is under the pointer, in this order, taking the first hit: screen-space
// graphics (higher canvas sorting order first, then the front-most graphic: the last drawn), then
// world-space canvases (the nearest), then the 3D colliders through the main camera. It then sends
// enter and exit, down, begin-drag and drag, up, click and end-drag, and scroll.
//
// Click against drag: a press starts a drag on the nearest drag handler once the pointer has moved
// dragThreshold reference pixels (scaled as the screen canvases are) from where it was pressed; the
// press's object then gets its up event at once and no click. A release over another object than
// the pressed one is no click either. Down, click, drag and scroll go to the nearest object, from
// the one hit upwards, that has a handler for them.
//
// Where dispatch sits in the frame: in the application's input step, right after the input back
// end has written this frame's pointer into engine::Input, and before the fixed steps and every
// component's Update. So handlers see the world as the last frame left it, and this frame's updates
// see what the handlers changed. Install subscribes it there; the input back end must subscribe
// to the input step first.
class EventSystem {
public:
    static EventSystem& Current();

    // Reference pixels the pointer must move while pressed before a drag starts.
    float dragThreshold = 10.0f;
    // Seconds within which a second press on the same object counts as a double click.
    float multiClickTime = 0.3f;

    void Install(Application& application);
    void Uninstall();

    // One frame of pointer input from engine::Input.
    void Process();
    // One frame of the given pointer input, at the given unscaled time; tests drive it by hand.
    void Process(const PointerState& state, float unscaledTime);

    // Whether the pointer is over interface (a screen or world canvas graphic) as of the last frame.
    bool IsPointerOverGameObject() const;
    const PointerEventData& GetPointerData() const { return data; }

    // What is under a screen point now, by the order above; an empty result when nothing is.
    PointerRaycastResult Raycast(glm::vec2 screenPosition);

    void AddRaycaster(IPointerRaycaster* raycaster);
    void RemoveRaycaster(IPointerRaycaster* raycaster);

    // Forgets hover, press and drag without sending events (a new scene, a test).
    void Reset();

    // The nearest object, from start upwards, with an active component implementing Handler.
    template <typename Handler>
    static GameObject* FindHandler(GameObject* start);
    // Calls every active Handler on the object; false when it has none.
    template <typename Handler, typename Call>
    static bool Execute(GameObject* target, Call call);

private:
    EventSystem();

    void ProcessHover(GameObject* current);
    void ProcessPress(GameObject* current, float unscaledTime);
    void ProcessDrag();
    void ProcessRelease(GameObject* current);
    void ProcessScroll(GameObject* current);
    bool RaycastScreen(glm::vec2 position, PointerRaycastResult& hit);
    bool RaycastWorld(glm::vec2 position, PointerRaycastResult& hit);
    float DragThresholdPixels() const;

    PointerEventData data;
    std::vector<Ref<GameObject>> hovered;
    std::vector<IPointerRaycaster*> raycasters;
    PhysicsPointerRaycaster physicsRaycaster;
    std::vector<CanvasEntry> entries;
    Ref<GameObject> lastClicked;
    bool wasPressed = false;
    bool hasPosition = false;
    Application* installedOn = nullptr;
    EventToken inputToken = 0;
};

template <typename Handler>
GameObject* EventSystem::FindHandler(GameObject* start) {
    for (GameObject* o = start; o; o = o->GetParent())
        for (const auto& component : o->GetAllComponents())
            if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) return o;
    return nullptr;
}

template <typename Handler, typename Call>
bool EventSystem::Execute(GameObject* target, Call call) {
    if (!target) return false;
    std::vector<Ref<Component>> handlers;
    for (const auto& component : target->GetAllComponents())
        if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) handlers.emplace_back(component.get());
    // A handler may destroy or disable the others; each is checked again before its call.
    for (const Ref<Component>& ref : handlers)
        if (Component* component = ref.Get(); component && component->IsActiveAndEnabled())
            call(*dynamic_cast<Handler*>(component));
    return !handlers.empty();
}

}  // namespace engine
