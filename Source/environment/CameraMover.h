#pragma once

#include <utility>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Engine/core/Component.h"
#include "Engine/ui/Rect.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

// The camera rig over the board: once the zoom-and-drag upgrade is owned it pans by dragging, coasts
// after a flick, and zooms by wheel or pinch about the pointer, always keeping the view inside the
// world bounds (on a screen narrower than the camera's gate, the gate's part of it). A prop can lock
// the camera to an anchor and let it go again.
//
// The rig stands on the board plane (its z is the plane's); the main camera is its child at local
// (0, 0, zoom), looking along +z, so zoom is negative and farther as it grows more negative.
class CameraMover : public engine::Component {
public:
    // True during a frame in which the rig moved or zoomed; cleared at the start of each rig update.
    static inline bool IsCameraChanged = false;

    float zoomSpeed = 2;
    float maxZoomZ = -8;
    engine::Rect worldBounds{-50, -50, 100, 100};
    float inertiaDeceleration = 2000;

    // Zooms about the pointer (the midpoint of two fingers); nothing while locked.
    void SetZoomLevel(float zoomLevel);
    // Moves and zooms the rig, kept in bounds; nothing while locked. Not gated by the upgrade.
    void SetPositionAndZoomLevel(const glm::vec3& pos, float zoomLevel);
    float GetZoomLevel() const { return zoom; }
    void SetLockedToTransform(const engine::Transform& anchor);
    void Unlock();
    bool IsLocked() const { return isLocked; }
    bool IsDragging() const { return isDragging; }
    const glm::vec2& GetScrollVelocity() const { return scrollVelocity; }
    // Re-fits the view to a new screen shape, as at creation.
    void HandleResolutionChange(float aspect);

    // The rig position and zoom that keep the view of a camera at pos and zoom inside the bounds; on
    // a screen narrower than the camera's gate, the gate's part of the view.
    std::pair<glm::vec3, float> GetUpdatedPosAndZoomForBounds(glm::vec3 pos, float zoom, float aspect) const;
    // The visible part of the board for a rig at pos and a zoom.
    engine::Rect GetRectOnPlane(const glm::vec3& pos, float zoom, float aspect) const;
    // The board point under a screen point; the rig's own position when the ray misses the board.
    glm::vec3 ScreenToWorldOnPlaneZ(const glm::vec2& screenPoint) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void HandleInertia(float dt);
    void HandlePan();
    void HandleZoom();
    void BeginDrag();
    void ClampViewportToBounds(const glm::vec3& pos, float zoomLevel, float aspect);
    // The camera follows the rig: its world place is the rig's plus (0, 0, zoom).
    void ApplyToCamera();
    float HalfFovTan(float aspect) const;
    glm::vec2 PointerAnchor() const;
    float GetScrollDelta(float pinchZoomSpeed) const;

    float zoom = -1000;
    bool isDragging = false;
    bool isZoomWithDragging = false;
    glm::vec3 dragStartWorldOnPlane{0.0f};
    glm::vec2 scrollVelocity{0.0f};
    glm::vec3 previousPos{0.0f};
    bool isLocked = false;
    glm::vec3 camPosBefore{0.0f};
    glm::quat camRotBefore{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 initialPosition{0.0f};
};
