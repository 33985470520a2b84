/*
 * Moves a rig on the board plane and keeps the main camera at the rig's position plus zoom along
 * z. Each frame it first measures or coasts the scroll velocity, then applies dragging, then
 * zooming. Dragging, coasting, zooming and resizing all end in ClampViewportToBounds, which fits
 * the view into the world bounds, stores rig position and zoom, and places the camera. A lock
 * stops the per-frame input and hands the camera to an anchor, while the rig keeps its own place.
 */
#include "Source/environment/CameraMover.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "Engine/core/Camera.h"
#include "Engine/core/Input.h"
#include "Engine/core/Time.h"
#include "Engine/core/Transform.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/environment/InputManager.h"
#include "Source/jokers/ui/JokerControllerHandContainer.h"
#include "Source/upgrades/Upgrade.h"

namespace {

bool Approximately(float a, float b)
{
    // The tolerance is relative, so against zero it is a millionth of the value itself. In a test
    // against zero just the tiny absolute floor counts, and the value must be practically zero to
    // pass.
    const float epsilon = std::numeric_limits<float>::denorm_min();
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), epsilon * 8.0f);
}

glm::vec2 MoveTowards(const glm::vec2& current, const glm::vec2& target, float maxDelta)
{
    const glm::vec2 step = target - current;
    const float length = glm::length(step);
    // Returns the target itself on the last step, so a decaying velocity reaches exact zero, and
    // avoids dividing by a zero length.
    if (length <= maxDelta || length == 0.0f) return target;
    return current + step / length * maxDelta;
}

}  // namespace

void CameraMover::Awake()
{
    // Saved before the clamp moves the rig, because HandleResolutionChange fits each new screen
    // shape from this starting point.
    initialPosition = GetTransform().GetPosition();
    const engine::Camera& camera = engine::Camera::Main();
    ClampViewportToBounds(initialPosition, -1000, camera.GetAspect());
    previousPos = GetTransform().GetPosition();
}

void CameraMover::OnEnable()
{
    // Skipped while locked, so enabling the rig again does not undo the anchor's rotation.
    if (!isLocked) engine::Camera::Main().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void CameraMover::HandleResolutionChange(float aspect) { ClampViewportToBounds(initialPosition, -1000, aspect); }

void CameraMover::Update()
{
    IsCameraChanged = false;
    if (isLocked || GlobalDataStore::ds.globalUpgrades.GetUpgradeLevel(UpgradeKey::ZoomAndDrag) <= 0) return;
    // Inertia runs before panning, so the movement it measures is the one made since its own last
    // run. On the frame of release it still sees a drag, and coasting starts on the next frame.
    HandleInertia(engine::Time::UnscaledDeltaTime());
    HandlePan();
    HandleZoom();
}

void CameraMover::HandleInertia(float dt)
{
    const glm::vec3 position = GetTransform().GetPosition();
    if (isDragging) {
        // A frame of no time has no speed to measure; the last measured speed stands.
        if (dt > 0.0f) {
            const glm::vec2 frameVelocity = (glm::vec2(position) - glm::vec2(previousPos)) / dt;
            // Smooths the speed over several frames: at dt 0.02 the new measurement weighs 20
            // percent, and from 0.1 seconds up it replaces the old value.
            scrollVelocity = glm::mix(scrollVelocity, frameVelocity, std::clamp(10.0f * dt, 0.0f, 1.0f));
        }
    } else if (!Approximately(glm::dot(scrollVelocity, scrollVelocity), 0.0f)) {
        ClampViewportToBounds(position + glm::vec3(scrollVelocity * dt, 0.0f), zoom, engine::Camera::Main().GetAspect());
        // With the default deceleration and dt 0.016 the speed drops by 32 a frame, so 100 runs
        // 68, 36, 4, 0. At the edge of the bounds the position stops while the speed keeps
        // falling.
        scrollVelocity = MoveTowards(scrollVelocity, glm::vec2(0.0f), inertiaDeceleration * dt);
    }
    previousPos = GetTransform().GetPosition();
}

void CameraMover::BeginDrag()
{
    isDragging = true;
    dragStartWorldOnPlane = ScreenToWorldOnPlaneZ(engine::Input::GetPointerPosition());
    scrollVelocity = glm::vec2(0.0f);
}

void CameraMover::HandlePan()
{
    const int touches = engine::Input::GetTouchCount();
    // A second finger turns the drag into a pinch. When one finger remains, the drag starts afresh
    // from that finger, since the old grab point would make the board jump.
    if (isDragging && touches > 1) {
        isDragging = false;
        isZoomWithDragging = true;
    }
    if (touches <= 1 && isZoomWithDragging) {
        isZoomWithDragging = false;
        if (touches == 1) BeginDrag();
    }
    // Hand and UI are checked at the press alone, so a drag begun on the board continues across
    // them until release.
    if (engine::Input::GetMouseButtonDown(0) && !JokerControllerHandContainer::isHovering && !InputManager::IsMouseOverUI())
        BeginDrag();
    if (engine::Input::GetMouseButtonUp(0)) isDragging = false;
    if (!isDragging) return;

    const glm::vec3 p = ScreenToWorldOnPlaneZ(engine::Input::GetPointerPosition());
    // If the grabbed point was at x 10 and the pointer is now over x 7, the rig moves by 3 and the
    // pointer is over 10 again.
    ClampViewportToBounds(dragStartWorldOnPlane - p + GetTransform().GetPosition(), zoom,
                          engine::Camera::Main().GetAspect());
    // Measured after the move, so the grabbed board point stays under the finger.
    dragStartWorldOnPlane = ScreenToWorldOnPlaneZ(engine::Input::GetPointerPosition());
}

void CameraMover::HandleZoom()
{
    if (InputManager::IsMouseOverUI()) return;
    const float d = GetScrollDelta(0.03f);
    if (Approximately(d, 0.0f)) return;
    IsCameraChanged = true;
    SetZoomLevel(zoom + d * zoomSpeed);
}

float CameraMover::GetScrollDelta(float pinchZoomSpeed) const
{
    const auto& touches = engine::Input::GetTouches();
    if (touches.size() < 2) return engine::Input::GetScrollDelta().y;
    // Subtracting each finger's movement gives the earlier distance. Fingers spreading from 100 to
    // 120 return 20 * 0.03 = 0.6, which at zoomSpeed 2 brings the camera 1.2 nearer.
    const float now = glm::distance(touches[0].position, touches[1].position);
    const float before = glm::distance(touches[0].position - touches[0].deltaPosition,
                                       touches[1].position - touches[1].deltaPosition);
    return (now - before) * pinchZoomSpeed;
}

glm::vec2 CameraMover::PointerAnchor() const
{
    const auto& touches = engine::Input::GetTouches();
    if (touches.size() >= 2) return (touches[0].position + touches[1].position) * 0.5f;
    return engine::Input::GetPointerPosition();
}

void CameraMover::SetZoomLevel(float zoomLevel)
{
    if (isLocked) return;
    const glm::vec2 anchor = PointerAnchor();
    const glm::vec3 before = ScreenToWorldOnPlaneZ(anchor);
    zoom = std::min(maxZoomZ, zoomLevel);
    // The camera must already stand at the new zoom when the anchor is projected again; the
    // difference between both points then shifts the rig so the same board point stays under the
    // pointer.
    ApplyToCamera();
    const glm::vec3 after = ScreenToWorldOnPlaneZ(anchor);
    ClampViewportToBounds(GetTransform().GetPosition() + before - after, zoom, engine::Camera::Main().GetAspect());
}

void CameraMover::SetPositionAndZoomLevel(const glm::vec3& pos, float zoomLevel)
{
    if (isLocked) return;
    ClampViewportToBounds(pos, std::min(maxZoomZ, zoomLevel), engine::Camera::Main().GetAspect());
}

void CameraMover::SetLockedToTransform(const engine::Transform& anchor)
{
    // A second lock is ignored, so the saved pose remains the one from before the first.
    if (isLocked) return;
    isLocked = true;
    engine::Camera& camera = engine::Camera::Main();
    camPosBefore = camera.GetPosition();
    camRotBefore = camera.GetRotation();
    camera.SetPosition(anchor.GetPosition());
    camera.SetRotation(anchor.GetRotation());
}

// Restores the pose saved by SetLockedToTransform, so it must follow a lock.
void CameraMover::Unlock()
{
    isLocked = false;
    engine::Camera& camera = engine::Camera::Main();
    camera.SetPosition(camPosBefore);
    camera.SetRotation(camRotBefore);
}

glm::vec3 CameraMover::ScreenToWorldOnPlaneZ(const glm::vec2& screenPoint) const
{
    const glm::vec3 rig = GetTransform().GetPosition();
    const engine::Ray ray = engine::Camera::Main().ScreenPointToRay(glm::vec3(screenPoint, 0.0f));
    // The board's normal is +z through the rig's own z.
    const float denominator = ray.direction.z;
    if (Approximately(denominator, 0.0f)) return rig;
    const float distance = (rig.z - ray.origin.z) / denominator;
    // Written as a negation so that a distance that is not a number also falls back to the rig.
    if (!(distance > 0.0f)) return rig;
    return ray.GetPoint(distance);
}

float CameraMover::HalfFovTan(float aspect) const
{
    return std::tan(glm::radians(engine::Camera::Main().GetVerticalFieldOfView(aspect)) / 2.0f);
}

engine::Rect CameraMover::GetRectOnPlane(const glm::vec3& pos, float zoomLevel, float aspect) const
{
    const float h = std::fabs(zoomLevel) * HalfFovTan(aspect);
    return {pos.x - h * aspect, pos.y - h, 2 * h * aspect, 2 * h};
}

std::pair<glm::vec3, float> CameraMover::GetUpdatedPosAndZoomForBounds(glm::vec3 pos, float zoomLevel, float aspect) const
{
    // On a screen narrower than the camera's gate the view reaches past the gate above and below;
    // the bounds hold the gate's part, so pan and zoom stop where they stop on a screen of the gate.
    aspect = std::max(aspect, engine::Camera::Main().GetGateAspect());
    const float t = HalfFovTan(aspect);
    engine::Rect rect = GetRectOnPlane(pos, zoomLevel, aspect);
    // Too wide a view is centred and brought nearer until its width equals the bounds. With bounds
    // 100 by 100, aspect 2 and a half-angle tangent of 0.5, zoom -1000 shows 2000 by 1000 and
    // becomes -50, showing 100 by 50. The height is tested afterwards on the new view and can only
    // bring it nearer still.
    if (rect.width >= worldBounds.width) {
        pos.x = worldBounds.x + worldBounds.width / 2;
        zoomLevel = -(rect.height * worldBounds.width / rect.width) * 0.5f / t;
        rect = GetRectOnPlane(pos, zoomLevel, aspect);
    }
    if (rect.height >= worldBounds.height) {
        pos.y = worldBounds.y + worldBounds.height / 2;
        zoomLevel = -(rect.height * (worldBounds.height / rect.height)) * 0.5f / t;
        rect = GetRectOnPlane(pos, zoomLevel, aspect);
    }
    const glm::vec2 rectMin(rect.x, rect.y), rectMax(rect.x + rect.width, rect.y + rect.height);
    const glm::vec2 boundsMin(worldBounds.x, worldBounds.y);
    const glm::vec2 boundsMax(worldBounds.x + worldBounds.width, worldBounds.y + worldBounds.height);
    for (int axis = 0; axis < 2; ++axis) {
        // The view now fits, so moving one edge inside does not push the opposite one out: a left
        // edge at -55 against bounds from -50 shifts the rig by 5.
        if (rectMin[axis] < boundsMin[axis]) pos[axis] += boundsMin[axis] - rectMin[axis];
        if (rectMax[axis] > boundsMax[axis]) pos[axis] -= rectMax[axis] - boundsMax[axis];
    }
    return {pos, zoomLevel};
}

void CameraMover::ClampViewportToBounds(const glm::vec3& desired, float zoomLevel, float aspect)
{
    const auto [p, z] = GetUpdatedPosAndZoomForBounds(desired, zoomLevel, aspect);
    engine::Transform& transform = GetTransform();
    const glm::vec3 offset = transform.GetPosition() - p;
    // Compared before the rig is moved; the squared limit ignores shifts shorter than 0.00001
    // units.
    if (glm::dot(offset, offset) >= 1e-10f || zoom != z) IsCameraChanged = true;
    transform.SetPosition(p);
    zoom = z;
    ApplyToCamera();
}

void CameraMover::ApplyToCamera()
{
    // Rig and zoom may still change during a lock, as on a resize, without disturbing the anchor's
    // view.
    if (isLocked) return;
    engine::Camera::Main().SetPosition(GetTransform().GetPosition() + glm::vec3(0.0f, 0.0f, zoom));
}
