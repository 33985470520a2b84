/*
 * Turns the camera's pose, field of view and screen size into matrices, screen points and pointer
 * rays. The projection matrix, WorldToScreenPoint and ScreenPointToRay share the field of view
 * widened by the gate, so drawing and picking agree. Aspect and pixel size are separate state,
 * tied together in SetPixelSize.
 */
#include "Engine/core/Camera.h"

#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>

namespace engine {

Camera& Camera::Main() {
    static Camera main;
    return main;
}

void Camera::SetPixelSize(int width, int height) {
    pixelWidth = width;
    pixelHeight = height;
    // A zero height, which has no ratio, leaves the previous aspect in place.
    if (height > 0) aspect = static_cast<float>(width) / static_cast<float>(height);
}

void Camera::SetClipPlanes(float nearDistance, float farDistance) {
    nearClip = nearDistance;
    farClip = farDistance;
}

float Camera::GetVerticalFieldOfView(float screenAspect) const {
    // The negated test also catches NaN; a gate of 0 makes any positive aspect return here.
    if (!(screenAspect > 0.0f) || screenAspect >= gateAspect) return fieldOfView;
    // Width shown is proportional to tan(half angle) times aspect, so the tangent is scaled, not
    // the angle: 60 degrees with gate 2 on aspect 1 gives about 98.2.
    const float halfTan = std::tan(glm::radians(fieldOfView) * 0.5f) * gateAspect / screenAspect;
    return glm::degrees(2.0f * std::atan(halfTan));
}

glm::mat4 Camera::GetViewMatrix() const {
    return glm::mat4_cast(glm::inverse(rotation)) * glm::translate(glm::mat4(1.0f), -position);
}

glm::mat4 Camera::GetProjectionMatrix() const {
    return glm::perspectiveLH_NO(glm::radians(GetVerticalFieldOfView()), aspect, nearClip, farClip);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& worldPoint) const {
    const glm::vec3 view = glm::inverse(rotation) * (worldPoint - position);
    const float focal = 1.0f / std::tan(glm::radians(GetVerticalFieldOfView()) * 0.5f);
    const float ndcX = view.x * focal / aspect / view.z;
    const float ndcY = view.y * focal / view.z;
    return {(ndcX + 1.0f) * 0.5f * static_cast<float>(pixelWidth), (ndcY + 1.0f) * 0.5f * static_cast<float>(pixelHeight),
            view.z};
}

Ray Camera::ScreenPointToRay(const glm::vec3& screenPoint) const {
    const float focal = 1.0f / std::tan(glm::radians(GetVerticalFieldOfView()) * 0.5f);
    const float ndcX = screenPoint.x / static_cast<float>(pixelWidth) * 2.0f - 1.0f;
    const float ndcY = screenPoint.y / static_cast<float>(pixelHeight) * 2.0f - 1.0f;
    const glm::vec3 view{ndcX * aspect / focal, ndcY / focal, 1.0f};
    return {position, glm::normalize(rotation * view)};
}

}  // namespace engine
