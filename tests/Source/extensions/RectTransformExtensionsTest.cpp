#include "Source/extensions/RectTransformExtensions.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace {

engine::RectTransform Square(float size, float angleDegrees, float z) {
    // Corners lower-left, upper-left, upper-right, lower-right, turned about the centre in the xy plane.
    const glm::vec2 offsets[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    const float a = glm::radians(angleDegrees);
    engine::RectTransform::Corners corners;
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 o = offsets[i] * (size / 2);
        corners[i] = {o.x * std::cos(a) - o.y * std::sin(a), o.x * std::sin(a) + o.y * std::cos(a), z};
    }
    return engine::RectTransform(corners);
}

TEST(RectTransformExtensions, WorldRectRunsFromTheLowerLeftToTheUpperRightCorner) {
    const engine::RectTransform rectangle({glm::vec3{1, 2, 5}, {1, 6, 5}, {4, 6, 9}, {4, 2, 5}});
    EXPECT_EQ(RectTransformExtensions::GetWorldRect(rectangle), (engine::Rect{1, 2, 3, 4}));
}

TEST(RectTransformExtensions, ScreenRectOfAFacingSquareIsCentredAndScaled) {
    engine::Camera camera;
    camera.SetPixelSize(1000, 1000);
    camera.SetFieldOfView(90);  // at depth 10 the view spans -10..10 in both directions
    const auto rect = RectTransformExtensions::GetScreenRect(Square(10, 0, 10), camera);
    EXPECT_NEAR(rect.x, 250, 1e-3);
    EXPECT_NEAR(rect.y, 250, 1e-3);
    EXPECT_NEAR(rect.width, 500, 1e-3);
    EXPECT_NEAR(rect.height, 500, 1e-3);
}

TEST(RectTransformExtensions, ScreenRectOfARotatedSquareIsItsBoundingBox) {
    engine::Camera camera;
    camera.SetPixelSize(1000, 1000);
    camera.SetFieldOfView(90);
    const auto rect = RectTransformExtensions::GetScreenRect(Square(10, 45, 10), camera);
    const float diagonal = 500 * std::sqrt(2.0f);
    EXPECT_NEAR(rect.width, diagonal, 1e-2);
    EXPECT_NEAR(rect.height, diagonal, 1e-2);
    EXPECT_NEAR(rect.x + rect.width / 2, 500, 1e-2);
    EXPECT_GT(rect.width, 500);
}

TEST(Camera, ProjectsThroughItsPositionRotationAndAspect) {
    engine::Camera camera;
    camera.SetPixelSize(1600, 900);
    camera.SetFieldOfView(60);
    EXPECT_FLOAT_EQ(camera.GetAspect(), 1600.0f / 900.0f);
    camera.SetPosition({0, 0, -10});
    // A quarter turn about y makes the camera look along +x.
    camera.SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3{0, 1, 0}));

    const glm::vec3 centre = camera.WorldToScreenPoint({5, 0, -10});
    EXPECT_NEAR(centre.x, 800, 1e-3);
    EXPECT_NEAR(centre.y, 450, 1e-3);
    EXPECT_NEAR(centre.z, 5, 1e-4);

    // tan(30 degrees) * 5 above the centre line is the top edge of the screen.
    const glm::vec3 top = camera.WorldToScreenPoint({5, 5 * std::tan(glm::radians(30.0f)), -10});
    EXPECT_NEAR(top.y, 900, 1e-2);
    // Turned towards +x, world -z lies to the camera's right.
    EXPECT_GT(camera.WorldToScreenPoint({5, 0, -11}).x, 800);
}

}  // namespace
