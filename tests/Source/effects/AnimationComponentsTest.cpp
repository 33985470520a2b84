/*
 * Drives four animation components through simulated frames and compares transforms, spring state
 * and text colour with values worked out from the frame length. A test builds objects in the
 * fixture's application, sets the component's public fields, advances time with Frames and reads
 * the result. Pausing goes through the application's clock, which separates behaviour on game time
 * from behaviour on unscaled time. Fields must be set before the frame or activation that uses
 * them, so the sliding panel is configured while inactive.
 */
#include <algorithm>
#include <cmath>
#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "Engine/audio/AudioDevice.h"
#include "Engine/audio/NullAudioDevice.h"
#include "Engine/core/Application.h"
#include "Engine/core/GameObject.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/TextLabel.h"
#include "Source/core/AudioManager.h"
#include "Source/lib/animations/BreatheUpAndDown.h"
#include "Source/lib/animations/GradienTextAnimator.h"
#include "Source/lib/animations/Rotator.h"
#include "Source/lib/animations/TranslateOnEnable.h"

namespace {

class AnimationComponentsTest : public testing::Test {
protected:
    // With the default step of 0.02 s, 50 frames make one second; the frame counts in the tests
    // are chosen on that basis.
    void Frames(int count, float deltaTime = 0.02f)
    {
        for (int i = 0; i < count; ++i) app.RunFrame(deltaTime);
    }

    engine::Application app;
};

TEST_F(AnimationComponentsTest, TranslateOnEnableWaitsItsTrailDelayOnTheGameClock)
{
    // The play times are static and outlive a test, so an entry left by an earlier one could
    // throttle the sound expected here.
    AudioManager::lastPlayedTime.clear();
    engine::AudioDevice::SetCurrent(std::make_unique<engine::NullAudioDevice>());
    auto* audio = engine::GameObject::Create("audio")->AddComponent<AudioManager>();
    engine::GameObject* panel = engine::GameObject::Create("panel");
    // Kept inactive while it is set up, so that the first enable already sees the offset, delay
    // index and clip.
    panel->SetActive(false);
    auto* rect = panel->AddComponent<engine::RectTransform>();
    rect->anchoredPosition = {100, 50};
    auto* slide = panel->AddComponent<TranslateOnEnable>();
    slide->startTranslation = {0, -200, 0};
    slide->delayIndex = 3;
    slide->timeMode = TimeMode::UnscaledDelta;
    slide->audioToPlayOnEnable.audioClip = std::make_shared<engine::AudioClip>("whoosh", 0.3f);

    panel->SetActive(true);
    // The offset is added to the resting position: 50 - 200 = -150, with x unchanged.
    EXPECT_EQ(rect->anchoredPosition, glm::vec2(100, -150)) << "shown at its start offset";
    EXPECT_EQ(audio->GetPlayCount(), 1u) << "the sound plays at once";
    app.GetClock().SetTimeScale(0.0f);
    // 30 frames are 0.6 s of unscaled time, twice the 0.3 s delay, so a delay counted on the
    // unscaled clock would have run out here.
    Frames(30);
    EXPECT_EQ(rect->anchoredPosition.y, -150.0f) << "unscaled ticks, but the delay is scaled time";
    app.GetClock().SetTimeScale(1.0f);
    Frames(14);
    EXPECT_EQ(rect->anchoredPosition.y, -150.0f) << "0.28 s is still inside 3 x 0.1 s";
    // Brings the scaled time to 17 x 0.02 = 0.34 s, just past the delay.
    Frames(3);
    EXPECT_GT(rect->anchoredPosition.y, -150.0f) << "sliding after 0.3 s";

    panel->SetActive(false);
    EXPECT_EQ(rect->anchoredPosition, glm::vec2(100, -150)) << "hiding snaps back to the start";
    panel->SetActive(true);
    // Two seconds cover the renewed 0.3 s delay and leave the spring time to settle at the resting
    // y of 50.
    Frames(100);
    EXPECT_NEAR(rect->anchoredPosition.y, 50.0f, 1e-3f);
}

// The object has no RectTransform to move, so the component ends up without a spring, and running
// frames afterwards must do no harm.
TEST_F(AnimationComponentsTest, TranslateOnEnableNeedsARectTransform)
{
    engine::GameObject* plain = engine::GameObject::Create("plain");
    auto* slide = plain->AddComponent<TranslateOnEnable>();
    EXPECT_EQ(slide->spring, nullptr) << "creation failed and nothing animates";
    Frames(2);
}

TEST_F(AnimationComponentsTest, RotatorAcceleratesAndFixedModeOwnsTheRotation)
{
    engine::GameObject* wheel = engine::GameObject::Create("wheel");
    auto* rotator = wheel->AddComponent<Rotator>();
    rotator->rotationAcceleration = 10.0f;
    Frames(100);
    // One frame adds 10 x 0.02 = 0.2 to the speed, so the tolerance of 0.001 would expose a single
    // missing or extra step.
    EXPECT_NEAR(rotator->rotateSpeed, 20.2f, 1e-3f);

    engine::GameObject* sign = engine::GameObject::Create("sign");
    auto* fixed = sign->AddComponent<Rotator>();
    fixed->fixedRotation = true;
    fixed->rotateSpeed = 45.0f;
    fixed->rotateAxis = {0, 0, 1};
    Frames(50);  // one second
    // Turns the sign about another axis halfway through. At 45 degrees per second the two seconds
    // in total must still give exactly 90 degrees about z.
    sign->GetTransform().SetRotation(glm::angleAxis(1.0f, glm::vec3(1, 0, 0)));
    Frames(50);
    const glm::quat expected = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
    // A quaternion and its negative describe the same rotation, hence the absolute value of the
    // dot product; 1 means both rotations agree.
    EXPECT_NEAR(std::fabs(glm::dot(sign->GetTransform().GetRotation(), expected)), 1.0f, 1e-4f)
        << "other rotations are overwritten each frame";
    sign->SetActive(false);
    sign->SetActive(true);
    EXPECT_EQ(fixed->rotAmt, 0.0f) << "enabling restarts the angle";
}

TEST_F(AnimationComponentsTest, BreatheSwingsBetweenItsMarkersAfterItsDelay)
{
    engine::GameObject* low = engine::GameObject::Create("low");
    engine::GameObject* high = engine::GameObject::Create("high");
    high->GetTransform().localPosition = {0, 2, 0};
    engine::GameObject* lamp = engine::GameObject::Create("lamp");
    lamp->GetTransform().localPosition = {5, 0, 5};
    auto* breathe = lamp->AddComponent<BreatheUpAndDown>();
    breathe->toMove = lamp;
    breathe->startPos = low;
    breathe->endPos = high;
    breathe->delay = 0.5f;
    breathe->duration = 1.0f;
    breathe->useRotation = false;

    // 20 frames are 0.4 s, short of the 0.5 s delay, so the lamp still stands where it was placed,
    // away from both markers.
    Frames(20);
    EXPECT_EQ(lamp->GetTransform().localPosition, glm::vec3(5, 0, 5)) << "still waiting its delay";
    // The legs take a second each: the top is reached within the next 1.2 s, then the bottom.
    float top = 0, bottom = 10;
    // Covers 0.4 s to 1.6 s, which includes the top at 0.5 + 1.0 = 1.5 s; the next loop runs to
    // 2.6 s and includes the bottom at 2.5 s. Tracking the extremes avoids depending on the exact
    // frame of the turn.
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        top = std::max(top, lamp->GetTransform().localPosition.y);
    }
    for (int i = 0; i < 50; ++i) {
        Frames(1);
        bottom = std::min(bottom, lamp->GetTransform().localPosition.y);
    }
    EXPECT_NEAR(top, 2.0f, 1e-3f);
    EXPECT_NEAR(bottom, 0.0f, 0.05f);
    EXPECT_EQ(lamp->GetTransform().localPosition.x, 0.0f) << "on the line between the markers";
}

TEST_F(AnimationComponentsTest, GradientTextKeepsCyclingWhilePaused)
{
    engine::GameObject* object = engine::GameObject::Create("title");
    auto* label = object->AddComponent<engine::TextLabel>();
    auto* animator = object->AddComponent<GradienTextAnimator>();
    animator->gradient = engine::Gradient{{0.0f, {1, 0, 0, 1}}, {1.0f, {0, 0, 1, 1}}};
    animator->text = label;
    animator->animateSpeed = 0.5f;
    animator->animateAmt = 1.25f;  // the phase wraps
    app.GetClock().SetTimeScale(0.0f);
    Frames(1);
    // Phase 1.25 wraps to 0.25, a quarter of the way from red to blue, which leaves 0.75 of the
    // red.
    EXPECT_FLOAT_EQ(label->color.r, 0.75f);
    // 50 x 0.02 s x 0.5 moves the phase by half a cycle to 0.75, so red falls to 0.25; the
    // tolerance allows for a frame or two of phase, at 0.01 each.
    Frames(50);
    EXPECT_NEAR(label->color.r, 0.25f, 0.02f) << "half a cycle on, on unscaled time";
}

}  // namespace
