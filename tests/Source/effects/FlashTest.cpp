/*
 * Checks time-driven colour effects by stepping an Application in fixed frames and reading back
 * what was written to materials. The first test drives an Interpolator by hand, the next two go
 * through FlashManager, whose running flashes sit as lambdas on RunLambdaOnUpdateController, and
 * the fixture tests put FlashingObject components on renderers. Tests that play a flash create the
 * lambda controller and the manager first, because PlayFlashAnimation is static and is given
 * neither. Pausing is done by setting the clock's time scale to zero.
 */
#include <memory>

#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Material.h"
#include "Engine/core/Renderer.h"
#include "Source/components/FlashingObject.h"
#include "Source/lib/RunLambdaOnUpdateController.h"
#include "Source/lib/animations/FlashManager.h"
#include "Source/lib/animations/Interpolator.h"

namespace {

constexpr float FRAME = 0.1f;

TEST(Interpolator, SamplesPastTheEndAndCompletesOnEveryLaterCall) {
    engine::Application app;
    float sample = -1.0f;
    int completed = 0;
    // The duration of 0.5 s maps onto curve time 0 to 1, yet the curve has a key at 2, so a late
    // call can read beyond the nominal end. After 0.75 s the curve time is 0.75 / 0.5 = 1.5,
    // halfway between the values 1 and 3, which gives 2.
    Interpolator interpolator(engine::AnimationCurve{{0.0f, 0.0f}, {1.0f, 1.0f}, {2.0f, 3.0f}}, 0.5f,
                              [&](float s) { sample = s; }, [&] { ++completed; });
    for (int i = 0; i < 3; ++i) app.RunFrame(0.25f);
    // The three frames only move the clock; the callbacks run inside Evaluate, so completion is
    // counted once here and not once per frame.
    interpolator.Evaluate();
    EXPECT_FLOAT_EQ(sample, 2.0f) << "0.75 s into a 0.5 s run samples the curve at 1.5";
    EXPECT_EQ(completed, 1);
    interpolator.Evaluate();
    EXPECT_EQ(completed, 2);

    app.GetClock().SetTimeScale(0.0f);
    app.RunFrame(0.25f);
    interpolator.Evaluate();
    EXPECT_FLOAT_EQ(sample, 2.0f) << "paused time does not advance the sample";
}

TEST(FlashManager, FlashEndsAtTheCurvesEndValueAndStopsWriting) {
    engine::Application app;
    engine::GameObject::Create("lambdas")->AddComponent<RunLambdaOnUpdateController>();
    auto* manager = engine::GameObject::Create("flash")->AddComponent<FlashManager>();
    manager->curve = engine::AnimationCurve{{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}};
    auto material = std::make_shared<engine::Material>("jester");
    const engine::Color flash{1.0f, 0.5f, 0.25f, 1.0f};

    FlashManager::PlayFlashAnimation(material, "_EmissiveOverride", flash, 0.5f);
    // Three frames make 0.3 s of a 0.5 s flash, and three more pass its end at 0.6 s.
    for (int i = 0; i < 3; ++i) app.RunFrame(FRAME);
    EXPECT_GT(material->GetColor("_EmissiveOverride").r, 0.0f) << "mid-flash the property is lit";
    for (int i = 0; i < 3; ++i) app.RunFrame(FRAME);
    EXPECT_EQ(material->GetColor("_EmissiveOverride"), engine::Color(0.0f)) << "the flash ends dark";
    EXPECT_TRUE(RunLambdaOnUpdateController::Instance()->GetLambdas().empty());

    // Puts the lit colour back by hand: a lambda still running would overwrite it with the curve's
    // end value in the next frame.
    material->SetColor("_EmissiveOverride", flash);
    app.RunFrame(FRAME);
    EXPECT_EQ(material->GetColor("_EmissiveOverride"), flash) << "an ended flash writes nothing";
}

TEST(FlashManager, MissingMaterialEndsTheFlash) {
    engine::Application app;
    engine::GameObject::Create("lambdas")->AddComponent<RunLambdaOnUpdateController>();
    engine::GameObject::Create("flash")->AddComponent<FlashManager>();
    // The null pointer is passed as a typed shared_ptr; the flash must drop its lambda by itself,
    // as no material exists to write to.
    FlashManager::PlayFlashAnimation(std::shared_ptr<engine::Material>(), "_EmissiveOverride", engine::Color(1.0f), 0.5f);
    app.RunFrame(FRAME);
    app.RunFrame(FRAME);
    EXPECT_TRUE(RunLambdaOnUpdateController::Instance()->GetLambdas().empty());
}

class FlashingObjectTest : public testing::Test {
protected:
    FlashingObject* MakeFlashing(float delay) {
        // Each marker gets its own object and renderer but starts from the one shared material,
        // which is the setup that could make pulses leak between objects.
        engine::GameObject* object = engine::GameObject::Create("marker");
        auto* renderer = object->AddComponent<engine::Renderer>(shared);
        auto* flashing = object->AddComponent<FlashingObject>(renderer);
        flashing->minFlashColor = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
        flashing->maxFlashColor = engine::Color(1.0f);
        flashing->delay = delay;
        return flashing;
    }
    // With a minimum red of 0 and a maximum of 1, the red channel alone tells how far the pulse
    // has risen.
    float Red(const FlashingObject* f) const { return f->material->GetColor(f->shaderProperty).r; }

    engine::Application app;
    std::shared_ptr<engine::Material> shared = std::make_shared<engine::Material>("quad");
};

TEST_F(FlashingObjectTest, ObjectsThatSharedAMaterialPulseIndependently) {
    FlashingObject* a = MakeFlashing(0.0f);
    // The 0.3 s delay is the only difference between the two, so unequal reds can come only from
    // it.
    FlashingObject* b = MakeFlashing(0.3f);
    a->isFlashing = b->isFlashing = true;
    app.RunFrame(FRAME);
    app.RunFrame(FRAME);
    EXPECT_NE(a->material, b->material);
    EXPECT_NE(Red(a), Red(b));
    EXPECT_FALSE(shared->HasColor("_EmissiveColor")) << "the shared material is never written";
}

TEST_F(FlashingObjectTest, ClearedFlagShowsTheMinimumNextFrame) {
    FlashingObject* a = MakeFlashing(0.0f);
    a->isFlashing = true;
    app.RunFrame(FRAME);
    app.RunFrame(FRAME);
    EXPECT_GT(Red(a), 0.0f);
    a->isFlashing = false;
    // The flag is read during a frame, so the colour is compared only after one more has run.
    app.RunFrame(FRAME);
    EXPECT_EQ(a->material->GetColor(a->shaderProperty), a->minFlashColor);
}

TEST_F(FlashingObjectTest, StandsStillWhileTheGameIsPaused) {
    FlashingObject* a = MakeFlashing(0.0f);
    a->isFlashing = true;
    app.RunFrame(FRAME);
    app.RunFrame(FRAME);
    const float before = Red(a);
    app.GetClock().SetTimeScale(0.0f);
    app.RunFrame(FRAME);
    app.RunFrame(FRAME);
    EXPECT_EQ(Red(a), before);
}

}  // namespace
