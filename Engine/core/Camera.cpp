#include "Engine/core/Camera.h"

#include <cmath>

namespace engine {

void Camera::SetPixelSize(int width, int height) {
    pixelWidth = width;
    pixelHeight = height;
    if (height > 0) aspect = static_cast<float>(width) / static_cast<float>(height);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& worldPoint) const {
    const glm::vec3 view = glm::inverse(rotation) * (worldPoint - position);
    const float focal = 1.0f / std::tan(glm::radians(fieldOfView) * 0.5f);
    const float ndcX = view.x * focal / aspect / view.z;
    const float ndcY = view.y * focal / view.z;
    return {(ndcX + 1.0f) * 0.5f * static_cast<float>(pixelWidth), (ndcY + 1.0f) * 0.5f * static_cast<float>(pixelHeight),
            view.z};
}

}  // namespace engine
