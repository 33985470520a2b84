/*
 * Checks the conversion of window pixels to canvas units, the rectangle reported for an element,
 * and the copying and comparing of layouts. Each test builds a root canvas and child elements in a
 * live Application. The main camera's pixel size decides the canvas scale, so a test that needs
 * another size sets it before making the canvas.
 */
#include "Source/helpers/UIRectHelper.h"

#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/Camera.h"
#include "Engine/ui/Canvas.h"

namespace {

class UIRectHelperTest : public testing::Test {
protected:
    // The main camera is shared between tests, so its size is set on the way in and put back on
    // the way out.
    UIRectHelperTest() { engine::Camera::Main().SetPixelSize(1920, 1080); }
    ~UIRectHelperTest() override { engine::Camera::Main().SetPixelSize(1920, 1080); }

    engine::Canvas* MakeCanvas() {
        engine::GameObject* object = engine::RectTransform::Create("Canvas", nullptr)->GetGameObject();
        auto* canvas = object->AddComponent<engine::Canvas>();
        // Sizes the root from the current camera at once, without waiting for a frame.
        canvas->UpdateRootRect();
        return canvas;
    }
    static engine::RectTransform* Child(engine::GameObject* parent, glm::vec2 at, glm::vec2 size) {
        engine::RectTransform* rect = engine::RectTransform::Create("Child", parent);
        // With anchors and pivot all at the same corner, the position is the offset from the
        // parent's corner and sizeDelta is the size itself.
        rect->anchorMin = rect->anchorMax = rect->pivot = glm::vec2(0.0f);
        rect->anchoredPosition = at;
        rect->sizeDelta = size;
        return rect;
    }

    engine::Application app;
};

TEST_F(UIRectHelperTest, WindowPointsScaleToTheCanvasOfATallScreen) {
    engine::Camera::Main().SetPixelSize(1080, 1920);
    engine::Canvas* canvas = MakeCanvas();
    engine::GameObject* child = Child(canvas->GetGameObject(), {0, 0}, {10, 10})->GetGameObject();
    // The canvas stays 1920 units wide, so a 1080 pixel window scales by 1920 / 1080 = 1.778: 1920
    // pixels of height become 3413.33 units, and 540 becomes 960.
    EXPECT_NEAR(UIRectHelper::CanvasSize(*child).y, 3413.33f, 0.01f);
    const glm::vec3 p = UIRectHelper::NormalizeForCanvas(*child, glm::vec3(540, 960, 5));
    EXPECT_NEAR(p.x, 960.0f, 1e-3f);
    EXPECT_NEAR(p.y, 1706.67f, 0.01f);
    EXPECT_EQ(p.z, 5.0f) << "depth kept";
    EXPECT_NEAR(UIRectHelper::NormalizeForCanvasHeight(*child, 960), 1706.67f, 0.01f);
    const engine::Rect r = UIRectHelper::NormalizeForCanvas(*child, engine::Rect{540, 960, 108, 192});
    EXPECT_NEAR(r.width, 192.0f, 1e-3f);
    EXPECT_NEAR(r.height, 341.33f, 0.01f);
}

TEST_F(UIRectHelperTest, RectanglesByCanvasKind) {
    engine::Camera::Main().SetPixelSize(960, 540);
    engine::Canvas* canvas = MakeCanvas();
    engine::RectTransform* child = Child(canvas->GetGameObject(), {100.5f, 200}, {300, 100});
    // 960 pixels for 1920 units is a scale of 0.5, so x = 100.5 units lands on pixel 50.25.
    EXPECT_EQ(UIRectHelper::GetRect(*child, true), (engine::Rect{50.25f, 100, 150, 50}))
        << "an overlay's corners are window pixels, whatever normalize says";

    canvas->renderMode = engine::CanvasRenderMode::ScreenSpaceCamera;
    EXPECT_EQ(UIRectHelper::GetRect(*child, false), (engine::Rect{50, 100, 150, 50})) << "cut to whole pixels";
    EXPECT_EQ(UIRectHelper::GetRect(*child, true), (engine::Rect{100, 200, 300, 100})) << "in canvas units";
}

TEST_F(UIRectHelperTest, LayoutsCopyAndCompare) {
    engine::Canvas* canvas = MakeCanvas();
    engine::RectTransform* from = Child(canvas->GetGameObject(), {10, 20}, {30, 40});
    from->pivot = {0.25f, 0.75f};
    from->GetTransform().localScale = {2, 2, 1};
    from->GetTransform().localRotation = glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 0, 1));
    engine::RectTransform* to = Child(canvas->GetGameObject(), {0, 0}, {1, 1});
    UIRectHelper::CopyRectTransform(*from, *to);
    RectTransformData data;
    UIRectHelper::CopyRectTransform(*from, data);
    EXPECT_EQ(to->anchoredPosition, from->anchoredPosition);
    EXPECT_EQ(to->sizeDelta, from->sizeDelta);
    EXPECT_EQ(to->pivot, from->pivot);
    EXPECT_EQ(to->GetTransform().localScale, from->GetTransform().localScale);
    EXPECT_TRUE(UIRectHelper::IsEqualWithin(data, *to, 0.01f)) << "-90 degrees and 270 compare equal";
    // Identical layouts differ by 0, which is not below a range of 0.
    EXPECT_FALSE(UIRectHelper::IsEqualWithin(data, *to, 0.0f)) << "strictly below the range";
    to->anchoredPosition.x += 1;
    EXPECT_FALSE(UIRectHelper::IsEqualWithin(data, *to, 0.5f));
}

}  // namespace
