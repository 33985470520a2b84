#include "Engine/core/Camera.h"

#include <cmath>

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

// A screen narrower than the gate sees as far to the sides as the gate does, and more above and
// below; a wider one keeps the set vertical field of view.
TEST(CameraGate, KeepsTheGatesWidthOnNarrowerScreensOnly) {
    Camera gated;
    gated.SetFieldOfView(15.0f);
    gated.SetGateAspect(16.0f / 9.0f);
    gated.SetPosition({0, 0, -450});
    Camera wide = gated;
    wide.SetPixelSize(1280, 720);
    // The point at the right edge of the gate's view.
    const glm::vec3 edge(450.0f * std::tan(glm::radians(7.5f)) * 16.0f / 9.0f, 0.0f, 0.0f);
    for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 1024}, {720, 1280}}) {
        gated.SetPixelSize(width, height);
        EXPECT_NEAR(gated.WorldToScreenPoint(edge).x, static_cast<float>(width), 0.05f) << width << "x" << height;
        EXPECT_GT(gated.GetVerticalFieldOfView(), 15.0f);
        const Ray ray = gated.ScreenPointToRay({static_cast<float>(width), 0.0f, 0.0f});
        EXPECT_NEAR(ray.GetPoint(450.0f / ray.direction.z).x, edge.x, 1e-2f) << "rays agree with the projection";
    }
    for (const auto& [width, height] : {std::pair{1280, 720}, {2560, 1080}}) {
        gated.SetPixelSize(width, height);
        Camera ungated = gated;
        ungated.SetGateAspect(0.0f);
        EXPECT_EQ(gated.GetVerticalFieldOfView(), 15.0f);
        EXPECT_EQ(gated.GetProjectionMatrix(), ungated.GetProjectionMatrix()) << width << "x" << height;
    }
}

}  // namespace
}  // namespace engine
