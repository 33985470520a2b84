#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "Engine/core/Ray.h"

namespace engine {

// A perspective camera: where it stands, where it looks, and the screen it draws to.
//
// The camera looks along its local +z with +y up and +x to the right. Screen points are in pixels
// from the lower-left corner of the screen; their z is the depth in world units in front of the
// camera (negative behind it).
class Camera {
public:
    // The scene's main camera: the one the rig moves, the world draws through and pointer rays
    // start from.
    static Camera& Main();

    const glm::vec3& GetPosition() const { return position; }
    void SetPosition(const glm::vec3& value) { position = value; }
    const glm::quat& GetRotation() const { return rotation; }
    void SetRotation(const glm::quat& value) { rotation = value; }

    // The vertical field of view in degrees, on a screen at least as wide as the gate.
    float GetFieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }
    // The narrowest shape, width over height, whose whole width the camera keeps in view; 0 for none.
    // A narrower screen widens the vertical field of view to show that width, and more above and
    // below; a wider one keeps the set field of view.
    float GetGateAspect() const { return gateAspect; }
    void SetGateAspect(float value) { gateAspect = value; }
    // The vertical field of view in degrees the camera draws with on a screen of an aspect.
    float GetVerticalFieldOfView(float screenAspect) const;
    float GetVerticalFieldOfView() const { return GetVerticalFieldOfView(aspect); }
    // Width over height of the view; SetPixelSize sets it to the screen's.
    float GetAspect() const { return aspect; }
    void SetAspect(float value) { aspect = value; }

    int GetPixelWidth() const { return pixelWidth; }
    int GetPixelHeight() const { return pixelHeight; }
    void SetPixelSize(int width, int height);

    // Distances to the near and far clipping planes, in world units.
    float GetNearClip() const { return nearClip; }
    float GetFarClip() const { return farClip; }
    void SetClipPlanes(float nearDistance, float farDistance);

    // World to view space: the camera at the origin looking along +z, +y up, +x right.
    glm::mat4 GetViewMatrix() const;
    // View to clip space, left-handed with depth -1..1 as OpenGL takes it; consistent with
    // WorldToScreenPoint.
    glm::mat4 GetProjectionMatrix() const;

    // Where a world point shows on the screen.
    glm::vec3 WorldToScreenPoint(const glm::vec3& worldPoint) const;
    // The ray from the camera through a screen point (its z is ignored).
    Ray ScreenPointToRay(const glm::vec3& screenPoint) const;

private:
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fieldOfView = 60.0f;
    float gateAspect = 0.0f;
    float aspect = 16.0f / 9.0f;
    int pixelWidth = 1920;
    int pixelHeight = 1080;
    float nearClip = 0.3f;
    float farClip = 1000.0f;
};

}  // namespace engine
