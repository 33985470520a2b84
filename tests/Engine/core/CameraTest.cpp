#include "Engine/core/Camera.h"

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

// The matrices the device draws with must put a point where WorldToScreenPoint says it shows.
TEST(CameraMatrices, AgreeWithWorldToScreenPoint) {
    Camera camera;
    camera.SetPixelSize(1280, 720);
    camera.SetFieldOfView(40.0f);
    camera.SetPosition({3, -2, -70});
    camera.SetRotation(glm::angleAxis(glm::radians(12.0f), glm::vec3(1, 0, 0)));
    const glm::mat4 viewProjection = camera.GetProjectionMatrix() * camera.GetViewMatrix();
    for (const glm::vec3 point : {glm::vec3(0, 0, 0), glm::vec3(30, 20, 0), glm::vec3(-25, -15, -10)}) {
        const glm::vec4 clip = viewProjection * glm::vec4(point, 1.0f);
        const glm::vec3 ndc = glm::vec3(clip) / clip.w;
        const glm::vec3 screen = camera.WorldToScreenPoint(point);
        EXPECT_NEAR((ndc.x + 1) * 0.5f * 1280, screen.x, 1e-2f);
        EXPECT_NEAR((ndc.y + 1) * 0.5f * 720, screen.y, 1e-2f);
        EXPECT_GT(ndc.z, -1.0f);
        EXPECT_LT(ndc.z, 1.0f);
    }
}

TEST(CameraMatrices, DepthGrowsAwayFromTheCamera) {
    Camera camera;
    const glm::mat4 viewProjection = camera.GetProjectionMatrix() * camera.GetViewMatrix();
    const auto depth = [&](float z) {
        const glm::vec4 clip = viewProjection * glm::vec4(0, 0, z, 1);
        return clip.z / clip.w;
    };
    EXPECT_NEAR(depth(camera.GetNearClip()), -1.0f, 1e-4f);
    EXPECT_NEAR(depth(camera.GetFarClip()), 1.0f, 1e-3f);
    EXPECT_LT(depth(5.0f), depth(50.0f));
}

}  // namespace
}  // namespace engine
