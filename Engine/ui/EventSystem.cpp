/*
 * Turns each frame's pointer state into events on game objects. A raycast picks the object under
 * the pointer, then hover, press or drag, release and scroll are handled in that order, all
 * sharing one event record that handlers receive. Press stores the objects that later drag and
 * release steps act on, and release clears them, so the steps depend on seeing every change of the
 * button. Objects kept between frames are held through references that can report them gone.
 */
#include "Engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "Engine/core/Application.h"
#include "Engine/core/Camera.h"
#include "Engine/core/Input.h"
#include "Engine/ui/Graphic.h"
#include "Engine/ui/PointerHandlers.h"
#include "Engine/ui/RectTransform.h"

namespace engine {

namespace {

// A width of 0 means no clip. Both edges count as inside.
bool InClip(const render::ClipRect& clip, glm::vec2 p) {
    return clip.width == 0 || (p.x >= static_cast<float>(clip.x) && p.x <= static_cast<float>(clip.x + clip.width) &&
                               p.y >= static_cast<float>(clip.y) && p.y <= static_cast<float>(clip.y + clip.height));
}

// Screen canvases front first: higher sorting order, then the later enabled at equal order, as
// that one draws on top.
std::vector<Canvas*> ScreenCanvasesFrontFirst() {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : Canvas::Active())
        if (canvas->IsScreenSpace()) canvases.push_back(canvas);
    // Reversing first puts later enabled canvases ahead, and the stable sort keeps that among
    // equals: A(0), B(5), C(0) become C, B, A and then B, C, A.
    std::reverse(canvases.begin(), canvases.end());
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder > b->sortingOrder; });
    return canvases;
}

}  // namespace

EventSystem::EventSystem() { raycasters.push_back(&physicsRaycaster); }

EventSystem& EventSystem::Current() {
    static EventSystem system;
    return system;
}

void EventSystem::Install(Application& application) {
    // Dropping an earlier subscription first keeps a second Install from processing every frame
    // twice.
    Uninstall();
    installedOn = &application;
    inputToken = application.OnInputStep.Subscribe([this] { Process(); });
}

void EventSystem::Uninstall() {
    // The stored pointer is compared with the current application before it is used, so an
    // application that is no longer current is not touched.
    if (installedOn && Application::TryCurrent() == installedOn) installedOn->OnInputStep.Unsubscribe(inputToken);
    installedOn = nullptr;
    inputToken = 0;
}

void EventSystem::AddRaycaster(IPointerRaycaster* raycaster) {
    // Null and duplicates are ignored. The list does not own its raycasters, so one must be
    // removed before it is destroyed.
    if (raycaster && std::find(raycasters.begin(), raycasters.end(), raycaster) == raycasters.end())
        raycasters.push_back(raycaster);
}

void EventSystem::RemoveRaycaster(IPointerRaycaster* raycaster) {
    raycasters.erase(std::remove(raycasters.begin(), raycasters.end(), raycaster), raycasters.end());
}

void EventSystem::Reset() {
    data = PointerEventData{};
    hovered.clear();
    lastClicked.Reset();
    // A button still held after a reset counts as a new press on the next frame, and that frame's
    // delta is zero because no earlier position is known.
    wasPressed = false;
    hasPosition = false;
}

bool EventSystem::IsPointerOverGameObject() const {
    // The object may have been destroyed since the last raycast, hence the check that it is alive.
    return data.pointerCurrentRaycast.isInterface && data.pointerCurrentRaycast.gameObject.IsAlive();
}

float EventSystem::DragThresholdPixels() const {
    const glm::vec2 screen = Canvas::ScreenSize();
    // In a 960x540 window the scale is 0.5, so a threshold of 10 reference pixels becomes 5 window
    // pixels.
    const float scale = std::min(screen.x / 1920.0f, screen.y / 1080.0f);
    return dragThreshold * (scale > 0.0f ? scale : 1.0f);
}

void EventSystem::Process() {
    const Application* application = Application::TryCurrent();
    const float now = application ? Application::Current().GetClock().UnscaledTime() : 0.0f;
    Process({Input::GetPointerPosition(), Input::IsPrimaryPointerPressed(), Input::GetScrollDelta()}, now);
}

void EventSystem::Process(const PointerState& state, float unscaledTime) {
    // The delta needs the previous position, so it is taken before that is overwritten.
    data.delta = hasPosition ? state.position - data.position : glm::vec2(0.0f);
    data.position = state.position;
    data.scrollDelta = state.scrollDelta;
    data.button = PointerButton::Left;
    hasPosition = true;
    data.pointerCurrentRaycast = Raycast(state.position);
    GameObject* current = data.pointerCurrentRaycast.gameObject.Get();

    ProcessHover(current);
    // Press and release are the changes between two frames. Drag handling runs just on frames
    // where the button stays down, so a drag starts at the earliest one frame after the press, and
    // movement on the release frame starts none.
    const bool down = state.pressed && !wasPressed;
    const bool up = !state.pressed && wasPressed;
    wasPressed = state.pressed;
    if (down)
        ProcessPress(current, unscaledTime);
    else if (state.pressed)
        ProcessDrag();
    if (up) ProcessRelease(current);
    if (state.scrollDelta != glm::vec2(0.0f)) ProcessScroll(current);
}

// The chain holds the hit object and all its ancestors. Moving from one child of a panel to
// another therefore exits the first child and enters the second, while the panel itself gets
// neither event.
void EventSystem::ProcessHover(GameObject* current) {
    std::vector<Ref<GameObject>> chain;
    for (GameObject* o = current; o; o = o->GetParent()) chain.emplace_back(o);
    // Exit every object no longer under the pointer, innermost first; then enter the new ones,
    // outermost first, so a parent is entered before its child as the pointer moves in.
    for (const Ref<GameObject>& old : hovered)
        if (GameObject* o = old.Get(); o && std::find(chain.begin(), chain.end(), old) == chain.end())
            Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (GameObject* o = it->Get(); o && std::find(hovered.begin(), hovered.end(), *it) == hovered.end())
            Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    hovered = std::move(chain);
    data.pointerEnter = current;
}

void EventSystem::ProcessPress(GameObject* current, float unscaledTime) {
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    data.eligibleForClick = true;
    data.dragging = false;
    data.used = false;
    data.delta = glm::vec2(0.0f);
    data.rawPointerPress = current;

    GameObject* pressed = FindHandler<IPointerDownHandler>(current);
    if (pressed) {
        Execute<IPointerDownHandler>(pressed, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    } else {
        // An object that handles clicks but not presses is still recorded as pressed, or the
        // release would have nothing to compare with.
        pressed = FindHandler<IPointerClickHandler>(current);
    }
    // Reads the previous press time before it is replaced below. With a limit of 0.3, presses on
    // one object at 1.0, 1.2 and 1.4 count 1, 2, 3, since each is measured from the one before;
    // another at 1.8 starts again at 1.
    const bool repeat = pressed && lastClicked.Get() == pressed && unscaledTime - data.clickTime < multiClickTime;
    data.clickCount = repeat ? data.clickCount + 1 : 1;
    data.clickTime = unscaledTime;
    lastClicked = pressed;
    data.pointerPress = pressed;
    // The drag handler is looked up separately from the pressed object, so a button inside a list
    // can be pressed while the list is what drags.
    data.pointerDrag = FindHandler<IDragHandler>(current);
}

void EventSystem::ProcessDrag() {
    GameObject* drag = data.pointerDrag.Get();
    if (!drag) return;
    // Measures the straight distance from the press point, not the path travelled. Once begun, the
    // drag continues even if the pointer returns, and its first OnDrag can follow in the same
    // frame.
    if (!data.dragging && glm::length(data.position - data.pressPosition) >= DragThresholdPixels()) {
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
        data.eligibleForClick = false;
        // The pressed control lets go at once, so a button under a dragged list loses its pressed look.
        if (GameObject* press = data.pointerPress.Get(); press && press != drag) {
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            data.pointerPress.Reset();
        }
    }
    if (data.dragging && data.delta != glm::vec2(0.0f))
        Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::ProcessRelease(GameObject* current) {
    GameObject* press = data.pointerPress.Get();
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // The click handler found under the pointer now must be the pressed object itself. A drag has
    // cleared eligibleForClick, so it ends without a click.
    if (press && data.eligibleForClick && FindHandler<IPointerClickHandler>(current) == press)
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    if (data.dragging)
        Execute<IEndDragHandler>(data.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    // Cleared after the last event, so the up, click and end-drag handlers can still read what was
    // pressed and dragged.
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    data.pointerDrag.Reset();
    data.dragging = false;
    data.eligibleForClick = false;
}

void EventSystem::ProcessScroll(GameObject* current) {
    Execute<IScrollHandler>(FindHandler<IScrollHandler>(current), [&](IScrollHandler& h) { h.OnScroll(data); });
}

PointerRaycastResult EventSystem::Raycast(glm::vec2 screenPosition) {
    PointerRaycastResult hit;
    // Interface hits win outright, even over a collider nearer to the camera.
    if (RaycastScreen(screenPosition, hit) || RaycastWorld(screenPosition, hit)) return hit;
    const Ray ray = Camera::Main().ScreenPointToRay({screenPosition, 0.0f});
    PointerRaycastResult nearest;
    bool found = false;
    // Iterates over a copy, so the list may change during a raycast. At equal distance the
    // raycaster added first wins.
    for (IPointerRaycaster* raycaster : std::vector<IPointerRaycaster*>(raycasters)) {
        PointerRaycastResult candidate;
        if (raycaster->Raycast(ray, candidate) && (!found || candidate.distance < nearest.distance)) {
            nearest = candidate;
            found = true;
        }
    }
    return found ? nearest : PointerRaycastResult{};
}

bool EventSystem::RaycastScreen(glm::vec2 position, PointerRaycastResult& hit) {
    for (Canvas* canvas : ScreenCanvasesFrontFirst()) {
        // Layout is redone here because input is handled before this frame's draw; the hit test
        // then uses current rectangles and window size.
        canvas->PrepareLayout();
        canvas->Collect(entries);
        // Collect lists back to front, so going backwards meets the top graphic first. Entry alpha
        // is not tested: a faded-out graphic can still be hit unless its group stops blocking
        // raycasts.
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            const Graphic* graphic = it->graphic;
            if (!graphic->raycastTarget || !it->blocksRaycasts || !InClip(it->clip, position)) continue;
            const RectTransform* rect = graphic->GetRectTransform();
            if (!rect || !graphic->IsRaycastHit(rect->WorldToLocalPoint({position, 0.0f}))) continue;
            hit = {graphic->GetGameObject(), {position, 0.0f}, 0.0f, true};
            return true;
        }
    }
    return false;
}

bool EventSystem::RaycastWorld(glm::vec2 position, PointerRaycastResult& hit) {
    const Ray ray = Camera::Main().ScreenPointToRay({position, 0.0f});
    bool found = false;
    for (Canvas* canvas : std::vector<Canvas*>(Canvas::Active())) {
        if (canvas->IsScreenSpace()) continue;
        canvas->PrepareLayout();
        canvas->Collect(entries);
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            const Graphic* graphic = it->graphic;
            if (!graphic->raycastTarget || !it->blocksRaycasts || !InClip(it->clip, position)) continue;
            const RectTransform* rect = graphic->GetRectTransform();
            if (!rect) continue;
            const glm::mat4 matrix = rect->LocalToWorldMatrix();
            const glm::mat4 inverse = glm::inverse(matrix);
            // Moves the ray into the graphic's own space, where its rectangle lies in the plane z
            // = 0. The w of 0 keeps translation out of the direction.
            const glm::vec3 origin(inverse * glm::vec4(ray.origin, 1.0f));
            const glm::vec3 direction(inverse * glm::vec4(ray.direction, 0.0f));
            if (std::abs(direction.z) < 1e-8f) continue;
            // Solves for z = 0: an origin z of -10 and a direction z of 2 give t = 5. Nearly
            // parallel rays were skipped above to avoid dividing by almost zero, and a negative t
            // lies behind the ray's start.
            const float t = -origin.z / direction.z;
            if (t < 0.0f) continue;
            const glm::vec3 local = origin + direction * t;
            if (!graphic->IsRaycastHit(glm::vec2(local))) continue;
            const glm::vec3 world(matrix * glm::vec4(local, 1.0f));
            // Distance is measured in world space, as local lengths depend on each canvas's scale
            // and could not be compared between canvases.
            const float distance = glm::length(world - ray.origin);
            if (!found || distance < hit.distance) hit = {graphic->GetGameObject(), world, distance, true};
            found = true;
            break;  // the front-most graphic of this canvas
        }
    }
    return found;
}

}  // namespace engine
