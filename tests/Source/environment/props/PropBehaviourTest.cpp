#include "Source/environment/props/GlobeController.h"

#include <gtest/gtest.h>

#include "Engine/core/GameObject.h"
#include "Engine/core/Material.h"
#include "Engine/core/ParticleSystem.h"
#include "Engine/core/Renderer.h"
#include "Source/HandEvaluator.h"
#include "Source/environment/props/CrystalBallGlobeController.h"
#include "Source/environment/props/HornController.h"
#include "Source/environment/props/LampController.h"
#include "Source/environment/props/SpringAnimatorInteractable.h"
#include "Source/environment/props/TriggerParticlesInteractable.h"
#include "tests/Source/environment/props/PropTestScene.h"

namespace {

HornController* MakeHorn() {
    engine::GameObject* object = engine::GameObject::Create("horn");
    auto* horn = object->AddComponent<HornController>();
    horn->hornRenderer = object->CreateChild("bell")->AddComponent<engine::Renderer>(std::make_shared<engine::Material>("Horn"));
    horn->payoutObject.payoutObjectType = PayoutObjectType::Horn;
    horn->questObjectiveType = QuestObjectiveType::TriggerHorn;
    return horn;
}

TEST(HornController, ABlowSwellsAndSettlesAndDropsTapsWhilePlaying) {
    PropTestScene scene(QuestObjectiveType::TriggerHorn);
    HornController* horn = MakeHorn();
    scene.Run(1);
    horn->OnInteract({});
    horn->OnInteract({});
    EXPECT_EQ(scene.Reported(), 1.0f) << "a tap while the horn sounds does nothing";
    scene.Run(20);
    EXPECT_GT(horn->materialToEdit->GetFloat("_Amt"), 1.2f);
    scene.Run(300);
    EXPECT_FALSE(horn->isPlaying);
    EXPECT_NEAR(horn->materialToEdit->GetFloat("_Amt"), 1.0f, 1e-3f);
    horn->OnInteract({});
    EXPECT_EQ(scene.Reported(), 2.0f);
}

TEST(HornController, BlowsOnItsOwnEveryFiveSecondsAtLevelOne) {
    PropTestScene scene(QuestObjectiveType::TriggerHorn);
    MakeHorn();
    scene.Run(60);
    EXPECT_EQ(scene.Reported(), 0.0f) << "no automatic blows without the upgrade";
    PropTestScene::SetLevel(UpgradeKey::ObjectAutoSpeed, 1);
    scene.Run(1);
    EXPECT_EQ(scene.Reported(), 1.0f) << "the first automatic blow comes at once";
    scene.Run(5 * 60 - 2);
    EXPECT_EQ(scene.Reported(), 1.0f);
    scene.Run(3);
    EXPECT_EQ(scene.Reported(), 2.0f);
}

TEST(TriggerParticlesInteractable, BurstsThenReportsAfterItsDelayAndIgnoresTapsWhileBusy) {
    PropTestScene scene(QuestObjectiveType::TriggerConfetti);
    engine::GameObject* object = engine::GameObject::Create("confetti");
    auto* system = object->AddComponent<engine::ParticleSystem>();
    system->startLifetime = 2.0f;
    auto* prop = object->AddComponent<TriggerParticlesInteractable>();
    prop->particles = {engine::Ref<engine::ParticleSystem>(system)};
    prop->moneyEarnDelay = 0.5f;
    prop->questObjectiveType = QuestObjectiveType::TriggerConfetti;
    prop->OnInteract({});
    EXPECT_GT(system->ParticleCount(), 0u);
    prop->OnInteract({});
    scene.Run(20);
    EXPECT_EQ(scene.Reported(), 0.0f) << "the report follows the delay";
    scene.Run(20);
    EXPECT_EQ(scene.Reported(), 1.0f) << "the second tap fell while the particles flew";
}

struct AnimatorRig {
    SpringAnimator* animator;
    engine::GameObject* moved;
    engine::GameObject* poses[2];
};

AnimatorRig MakeAnimator() {
    engine::GameObject* root = engine::GameObject::Create("mask");
    AnimatorRig rig{root->AddComponent<SpringAnimator>(), root->CreateChild("face"), {root->CreateChild("rest"), root->CreateChild("up")}};
    rig.poses[1]->GetTransform().localPosition = {0.0f, 5.0f, 0.0f};
    rig.animator->toAnimate = rig.moved;
    rig.animator->questObjectiveType = QuestObjectiveType::TriggerMask;
    for (engine::GameObject* pose : rig.poses) {
        SpringAnimatorFrame frame;
        frame.transform = pose;
        frame.holdPositionDuration = 0.2f;
        rig.animator->frames.push_back(frame);
    }
    return rig;
}

TEST(SpringAnimator, RunsItsFramesBackToRestAndIgnoresCallsWhileRunning) {
    PropTestScene scene(QuestObjectiveType::TriggerMask);
    AnimatorRig rig = MakeAnimator();
    engine::Task<void> run = rig.animator->DoAnimation();
    EXPECT_TRUE(rig.animator->DoAnimation().IsCompleted()) << "a second call while running ends at once";
    EXPECT_EQ(scene.Reported(), 1.0f);
    float highest = 0.0f;
    for (int i = 0; i < 600 && !run.IsCompleted(); ++i) {
        scene.Run(1);
        highest = std::max(highest, rig.moved->GetTransform().localPosition.y);
    }
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_GT(highest, 4.9f) << "it reached the raised pose";
    EXPECT_NEAR(rig.moved->GetTransform().localPosition.y, 0.0f, 1e-3f) << "and came back to frame 0";
    EXPECT_FALSE(rig.animator->isAnimating);
}

TEST(SpringAnimator, LoopsAndReportsAtEveryRestart) {
    PropTestScene scene(QuestObjectiveType::TriggerMask);
    AnimatorRig rig = MakeAnimator();
    rig.animator->frames.resize(1);
    rig.animator->autoLoop = true;
    scene.Run(60);
    EXPECT_GE(scene.Reported(), 3.0f);
}

TEST(GlobeController, SpinsDownWithoutTheUpgradeAndSettlesAtTheAutoSpeedWithIt) {
    PropTestScene scene(QuestObjectiveType::SpinGlobe);
    engine::GameObject* object = engine::GameObject::Create("globe");
    auto* globe = object->AddComponent<GlobeController>();
    auto rotator = std::make_shared<RotatorController>();
    rotator->rotatePivot = object->CreateChild("pivot");
    rotator->payoutObject.payoutObjectType = PayoutObjectType::Globe;
    rotator->questObjectiveOnRotationTrigger = QuestObjectiveType::SpinGlobe;
    rotator->maxRotationTrigger = 0.0f;
    globe->rotators = {rotator};

    for (int i = 0; i < 10; ++i) globe->AddSpinVelocity();
    EXPECT_EQ(rotator->currentSpeed, 720.0f) << "taps stop at the top speed";
    scene.Run(9 * 60);
    EXPECT_EQ(rotator->currentSpeed, 0.0f);
    EXPECT_EQ(scene.Reported(), 0.0f) << "a part without a trigger angle never triggers";

    PropTestScene::SetLevel(UpgradeKey::ObjectAutoSpeed, 1);
    scene.Run(60);
    EXPECT_EQ(rotator->currentSpeed, 72.0f);
    rotator->maxRotationTrigger = 360.0f;
    rotator->currentRotationSinceLastTrigger = 0.0f;
    scene.Run(6 * 60);
    EXPECT_EQ(scene.Reported(), 1.0f) << "one trigger per full turn";
    EXPECT_TRUE(rotator->canRotate);
    EXPECT_LT(rotator->currentRotationSinceLastTrigger, 360.0f);
}

TEST(CrystalBallGlobeController, MultipliesByTheCardOnlyWithTheUpgrade) {
    PropTestScene scene;
    const Card card(CardList<Suit>{Suit::Heart}, CardList<Value>{Value::Ace}, CardRarity::Rare);
    EXPECT_EQ(CrystalBallGlobeController::GetCardMultiplier(&card), 1.0f);
    PropTestScene::SetLevel(UpgradeKey::CrystalBallCardPayout, 1);
    EXPECT_EQ(CrystalBallGlobeController::GetCardMultiplier(&card), 42.0f);
}

TEST(CrystalBallGlobeController, RollsAReportsAndRestartsItsCountInOneFrame) {
    PropTestScene scene(QuestObjectiveType::SpinCrystalBall);
    engine::GameObject* object = engine::GameObject::Create("ball");
    auto* ball = object->AddComponent<CrystalBallGlobeController>();
    auto rotator = std::make_shared<RotatorController>();
    rotator->questObjectiveOnRotationTrigger = QuestObjectiveType::SpinCrystalBall;
    rotator->currentRotationSinceLastTrigger = 359.0f;
    rotator->currentSpeed = 720.0f;
    ball->rotators = {rotator};
    scene.Run(1);
    EXPECT_TRUE(ball->rolledCard);
    EXPECT_EQ(scene.Reported(), 1.0f);
    EXPECT_EQ(rotator->currentRotationSinceLastTrigger, 0.0f) << "the excess turn is not carried over";
}

TEST(LampController, StartsSilentlyInItsSceneStateAndEachTapToggles) {
    PropTestScene scene;
    engine::GameObject* object = engine::GameObject::Create("lamp");
    auto* lamp = object->AddComponent<LampController>();
    lamp->lampRenderer = object->AddComponent<engine::Renderer>(std::make_shared<engine::Material>("Lamp"));
    engine::GameObject* glow = engine::GameObject::Create("glow");
    lamp->enabledWhenOn = {glow};
    lamp->emissiveColorWhenOn = {1.0f, 0.8f, 0.4f, 1.0f};
    lamp->isOn = false;
    scene.Run(1);
    EXPECT_FALSE(glow->IsActiveSelf());
    lamp->OnInteract({});
    EXPECT_TRUE(lamp->isOn);
    EXPECT_TRUE(glow->IsActiveSelf());
    EXPECT_EQ(lamp->lampMaterialToEdit->GetColor("_Emissive_Color").g, 0.8f);
    lamp->OnInteract({});
    EXPECT_EQ(lamp->lampMaterialToEdit->GetColor("_Emissive_Color").g, 0.0f);
}

}  // namespace
