/*
 * Exercises the pooled floating texts through FloatingTextController's static calls: creation up
 * to a cap, the timed shrink and release, reuse, placement from the camera, and drawing. A text
 * passes from Create into spawnedList, starts to shrink after its fade time, and is parked and
 * returned to the pool 800 ms later. The fixture steps the application in 0.1 s frames so that
 * checks fall on either side of those moments.
 */
#include "Source/ui/floatingtext/FloatingTextController.h"

#include <vector>

#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/Camera.h"
#include "Engine/core/GameObject.h"
#include "Engine/render/DrawList.h"
#include "Engine/render/DrawRegistry.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/RectTransform.h"
#include "Source/lib/timers/TimerManager.h"

namespace {

constexpr float FRAME = 0.1f;

class FloatingTextTest : public testing::Test {
protected:
    // The timer manager and the controller must exist before the first Show, since the static
    // Create works on a live controller and the delays need something to run them.
    void SetUp() override {
        engine::GameObject::Create("timers")->AddComponent<TimerManager>();
        controller = engine::GameObject::Create("texts")->AddComponent<FloatingTextController>();
    }

    // The last argument is the fade time in milliseconds: 1200 puts the shrink at 1.2 s and the
    // release at 2.0 s.
    static FloatingText* Show(const glm::vec3& at = glm::vec3(0.0f)) {
        return FloatingTextController::Create("+5!", at, engine::Color(1.0f), 48, glm::vec2(0.0f), 1200);
    }
    void RunFor(float seconds) {
        // Repeated adding of 0.1f drifts slightly, so the small slack keeps rounding from adding a
        // frame. For 0.5 s the loop runs at t = 0, 0.1, 0.2, 0.3 and 0.4, five frames.
        for (float t = 0.0f; t < seconds - 1e-4f; t += FRAME) app.RunFrame(FRAME);
    }

    engine::Application app;
    FloatingTextController* controller = nullptr;
};

TEST_F(FloatingTextTest, ShowsAtMostOneHundredFiftyAtOnce) {
    for (int i = 0; i < FloatingTextController::MAX_TEXTS; ++i) ASSERT_NE(Show(), nullptr) << i;
    EXPECT_FALSE(FloatingTextController::IsCanCreate());
    EXPECT_EQ(Show(), nullptr) << "the 151st text is not shown";
    RunFor(2.1f);
    EXPECT_TRUE(FloatingTextController::IsCanCreate()) << "released texts can be shown again";
    EXPECT_NE(Show(), nullptr);
}

TEST_F(FloatingTextTest, TextIsReleasedAndParkedAfterItsFadeTimePlusEightHundredMs) {
    FloatingText* text = Show({1.0f, 2.0f, 0.0f});
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text->GetText(), "+5!");
    EXPECT_EQ(text->fontSize, 48);
    // 1.9 s lies between the shrink at 1.2 s and the release at 2.0 s, so the text is fading but
    // still listed; another 0.2 s crosses the release.
    RunFor(1.9f);
    EXPECT_EQ(FloatingTextController::spawnedList.size(), 1u);
    EXPECT_TRUE(text->isFaded) << "the shrink starts at 1.2 s";
    RunFor(0.2f);
    EXPECT_TRUE(FloatingTextController::spawnedList.empty());
    EXPECT_EQ(text->GetTransform().GetPosition(), FloatingTextController::PARKED_POSITION);
}

TEST_F(FloatingTextTest, StartFadeoutTwiceShrinksOnce) {
    FloatingText* text = Show();
    RunFor(0.5f);
    text->StartFadeout();
    const float target = text->translateSpring->to;
    // Jumping the spring to its target stops it, so any retargeting by the second StartFadeout
    // would show as a new animation.
    text->translateSpring->Instant(text->translateSpring->to);
    text->StartFadeout();
    EXPECT_EQ(text->translateSpring->to, target);
    EXPECT_FALSE(text->translateSpring->isAnimating) << "a second call retargets nothing";
}

TEST_F(FloatingTextTest, AShrinkScheduledByAnEarlierUseSparesTheNextOne) {
    // A fade time of 0 releases this text at 0.8 s, before the shrink due at 1.2 s. The second use
    // starts at 0.9 s and is checked at 1.4 s, long before its own shrink at 2.1 s, so a set
    // isFaded could only come from the first use.
    FloatingText* first = FloatingTextController::Create("a", glm::vec3(0.0f), engine::Color(1.0f), 48, glm::vec2(0.0f), 0);
    RunFor(0.9f);
    FloatingText* second = Show();
    EXPECT_EQ(first, second) << "the pool hands the released text out again";
    RunFor(0.5f);
    EXPECT_FALSE(second->isFaded) << "the earlier use's shrink at 1.2 s does not reach this use";
}

TEST_F(FloatingTextTest, PlacesTextsAgainWhenTheCameraMoves) {
    engine::Camera camera;
    camera.SetPosition({0.0f, 0.0f, -10.0f});
    controller->camera = &camera;
    FloatingText* text = Show({1.0f, 0.0f, 0.0f});
    app.RunFrame(FRAME);
    const glm::vec2 first = text->anchoredPosition;
    app.RunFrame(FRAME);
    EXPECT_EQ(text->anchoredPosition, first) << "no move, no new placement";
    camera.SetPosition({2.0f, 0.0f, -10.0f});
    app.RunFrame(FRAME);
    EXPECT_NE(text->anchoredPosition.x, first.x);
}

// On a 1280x720 window the canvas scale is 2/3: a text over the screen's centre stands at the
// reference screen's centre, drawn with its label's colour and size.
TEST_F(FloatingTextTest, StandsOnItsCanvasInReferenceUnitsAndIsDrawn) {
    engine::Camera& camera = engine::Camera::Main();
    camera.SetPosition({0.0f, 0.0f, -10.0f});
    camera.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    camera.SetPixelSize(1280, 720);
    controller->camera = &camera;
    FloatingText* text = FloatingTextController::Create("+12", glm::vec3(0.0f, -0.5f, 0.0f), engine::Color(1, 0, 0, 1), 42,
                                                        glm::vec2(0.0f, 30.0f), 1200);
    // Fixes the lift at 0.5, which cancels the text's world height of -0.5 and puts it over the
    // screen's centre. In reference units that is 640 / (2/3) = 960 across and 360 / (2/3) = 540
    // up, and the offset of 30 is added unscaled.
    text->translateSpring->Instant(0.5f);
    app.RunFrame(FRAME);
    const auto* rect = text->GetComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr);
    EXPECT_NEAR(rect->anchoredPosition.x, 960.0f, 0.01f);
    EXPECT_NEAR(rect->anchoredPosition.y, 540.0f + 30.0f, 0.01f) << "the lift and the offset count";
    EXPECT_EQ(text->text->color, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(text->text->fontSize, 42.0f);

    engine::render::DrawList list;
    engine::render::DrawRegistry::DrawAll(list);
    EXPECT_FALSE(list.UiBatches().empty()) << "the text's canvas draws it";
}

}  // namespace
