/*
 * Checks the layout arithmetic by setting anchors, pivot, position and size on a rectangle and
 * reading back its size or world corners. Parent and child are compared after changes to the
 * parent, and a canvas is resized through the main camera's pixel size. Corners run lower-left,
 * upper-left, upper-right, lower-right, so index 0 and index 2 span the box.
 */
#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/Camera.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/RectTransform.h"

namespace {

using engine::RectTransform;

TEST(RectTransform, AnchorsPivotAndSizeDeltaPlaceTheRectangleInItsParent) {
    engine::Application app;
    RectTransform* parent = RectTransform::Create("parent", nullptr);
    // With its pivot at the lower-left, the parent covers (0, 0) to (400, 200), so the expected
    // corners can be read as plain offsets.
    parent->pivot = glm::vec2(0.0f);
    parent->sizeDelta = {400.0f, 200.0f};

    struct Case {
        glm::vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        glm::vec3 lowerLeft, upperRight;
    };
    // In the second case the anchor is (400, 200); moved by -10 it gives the pivot (390, 190),
    // which is also the upper-right corner, and taking off 100x50 gives (290, 140). In the third
    // the size is the 400x200 anchor span less 40 each way, 360x160 about (200, 100).
    const Case cases[] = {
        // Centred point anchors: a 100x50 box about the parent's middle.
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {150, 75, 0}, {250, 125, 0}},
        // Anchored to the top-right corner, pivot there too, pulled in by 10.
        {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {290, 140, 0}, {390, 190, 0}},
        // Stretched across the parent with a 20 margin all round.
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {20, 20, 0}, {380, 180, 0}},
        // Stretched horizontally along the bottom, 30 high.
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 30}, {0, 5, 0}, {400, 35, 0}},
    };
    for (const Case& c : cases) {
        RectTransform* child = RectTransform::Create("child", parent->GetGameObject());
        child->anchorMin = c.anchorMin;
        child->anchorMax = c.anchorMax;
        child->pivot = c.pivot;
        child->anchoredPosition = c.position;
        child->sizeDelta = c.sizeDelta;
        const auto corners = child->GetWorldCorners();
        EXPECT_EQ(corners[0], c.lowerLeft) << c.anchorMin.x << "," << c.anchorMax.x;
        EXPECT_EQ(corners[2], c.upperRight) << c.anchorMin.x << "," << c.anchorMax.x;
    }
}

TEST(RectTransform, FollowsItsParentsSizeScaleAndRotation) {
    engine::Application app;
    RectTransform* parent = RectTransform::Create("parent", nullptr);
    parent->sizeDelta = {200.0f, 100.0f};
    RectTransform* child = RectTransform::Create("child", parent->GetGameObject());
    child->StretchToParent();
    EXPECT_EQ(child->GetSize(), glm::vec2(200.0f, 100.0f));

    // No layout call follows: the child's size must reflect the parent's new width as soon as it
    // is read.
    parent->sizeDelta = {300.0f, 100.0f};
    EXPECT_EQ(child->GetSize(), glm::vec2(300.0f, 100.0f));

    parent->GetTransform().localScale = glm::vec3(2.0f);
    parent->GetTransform().localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
    const auto corners = child->GetWorldCorners();
    // Rotated a quarter turn, the lower-left corner (-150, -50) at twice the size lands at (100, -300).
    EXPECT_NEAR(corners[0].x, 100.0f, 1e-3f);
    EXPECT_NEAR(corners[0].y, -300.0f, 1e-3f);

    // The child was stretched over 300x100, so 50x20 written straight into sizeDelta would come
    // out as 350x120.
    child->SetSize({50.0f, 20.0f});
    EXPECT_EQ(child->GetSize(), glm::vec2(50.0f, 20.0f));
}

TEST(Canvas, ScalesFromTheReferenceScreenByTheSmallerRatio) {
    engine::Application app;
    auto* canvas = RectTransform::Create("canvas", nullptr)->GetGameObject()->AddComponent<engine::Canvas>();
    struct Case {
        int width, height;
        float scale;
        glm::vec2 size;
    };
    // The scale is the smaller of width / 1920 and height / 1080. For 1080x1920 these are 0.5625
    // and about 1.78, so width decides and the canvas is 1920 / 0.5625, about 3413, units high.
    const Case cases[] = {
        {1920, 1080, 1.0f, {1920, 1080}},
        {1280, 720, 2.0f / 3.0f, {1920, 1080}},
        {3840, 1080, 1.0f, {3840, 1080}},  // wide: height decides, the canvas grows wider
        {1080, 1920, 0.5625f, {1920, 1920 / 0.5625f}},
    };
    for (const Case& c : cases) {
        engine::Camera::Main().SetPixelSize(c.width, c.height);
        // The new pixel size has to be set first, since the canvas works out its scale and size
        // from it here.
        canvas->UpdateRootRect();
        EXPECT_FLOAT_EQ(canvas->GetScaleFactor(), c.scale) << c.width << "x" << c.height;
        const glm::vec2 size = canvas->GetComponent<RectTransform>()->GetSize();
        EXPECT_NEAR(size.x, c.size.x, 1e-2f);
        EXPECT_NEAR(size.y, c.size.y, 1e-2f);
        // Its corners are the window's pixels.
        const auto corners = canvas->GetComponent<RectTransform>()->GetWorldCorners();
        EXPECT_NEAR(corners[2].x, static_cast<float>(c.width), 1e-2f);
        EXPECT_NEAR(corners[2].y, static_cast<float>(c.height), 1e-2f);
    }
    // Leaves the main camera at the reference size, not at the last case's 1080x1920.
    engine::Camera::Main().SetPixelSize(1920, 1080);
}

TEST(RectTransform, HandPlacedCornersStand) {
    const RectTransform::Corners corners = {glm::vec3{1, 2, 0}, {1, 6, 0}, {4, 6, 0}, {4, 2, 0}};
    // Built from corners alone, with no parent or application, so they must come back as given.
    const RectTransform placed(corners);
    EXPECT_EQ(placed.GetWorldCorners(), corners);
}

}  // namespace
