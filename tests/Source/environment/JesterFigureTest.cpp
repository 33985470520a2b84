#include "Source/environment/JesterFigure.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "Engine/core/AnimationClip.h"
#include "Engine/core/Animator.h"
#include "Engine/core/AnimatorController.h"
#include "Engine/core/Application.h"
#include "Engine/core/Camera.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Input.h"
#include "Engine/ui/FillImage.h"
#include "Source/characters/JokerHeadIKController.h"
#include "Source/characters/RandomAnimation.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/environment/CarnivalStage.h"
#include "Source/environment/StageLayout.h"
#include "Source/ui/goals/JesterHealthGoalController.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;

TEST(JesterFigure, HitClipsThrowTheBodyTheirOwnWay) {
    struct Case { const char* clip; glm::vec2 want; };
    const Case cases[] = {{"Get Hit Left", {1, 0}}, {"Get Hit Right", {-1, 0}}, {"Get Hit Back", {0, -1}}, {"", {0, -1}}};
    for (const auto& c : cases) EXPECT_EQ(JesterFigure::FlinchDirection(c.clip), c.want) << c.clip;
}

class JesterFigureTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Input::Reset();
        GlobalDataStore::ds = DataStore();
        CarnivalStage::PlaceCamera(engine::Camera::Main());
        engine::Camera::Main().SetPixelSize(1280, 720);
        engine::GameObject* logic = engine::GameObject::Create("Jester");
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->SetClip(RandomAnimation::CLIP_SLOT, std::make_shared<engine::AnimationClip>("Get Hit", 0.6f));
        animator = logic->AddComponent<engine::Animator>();
        animator->runtimeAnimatorController = controller;
        animator->AddState({"Get Hit", "Take Dmg", RandomAnimation::CLIP_SLOT, {}});
        look = logic->AddComponent<JokerHeadIKController>();
        look->animator = animator;
        health = logic->AddComponent<JesterHealthGoalController>();
        health->filledBar = logic->CreateChild("Bar")->AddComponent<engine::FillImage>();

        engine::GameObject* object = engine::GameObject::Create("Figure");
        object->GetTransform().localPosition = StageLayout::JESTER_POSITION;
        figure = object->AddComponent<JesterFigure>();
    }
    void TearDown() override {
        engine::Input::Reset();
        GlobalDataStore::ds = DataStore();
    }
    void PointAt(const glm::vec3& world, int frames) {
        const glm::vec3 screen = engine::Camera::Main().WorldToScreenPoint(world);
        for (int i = 0; i < frames; ++i) {
            engine::Input::BeginFrame();
            engine::Input::SetPointerPosition({screen.x, screen.y});
            app.RunFrame(FRAME);
        }
    }

    engine::Application app;
    engine::Animator* animator = nullptr;
    JokerHeadIKController* look = nullptr;
    JesterHealthGoalController* health = nullptr;
    JesterFigure* figure = nullptr;
};

TEST_F(JesterFigureTest, TurnsItsHeadTowardThePointerWithinItsReach) {
    PointAt({0.0f, 0.0f, 0.0f}, 10);
    EXPECT_EQ(figure->GetHead()->GetTransform().localRotation, glm::quat(1, 0, 0, 0)) << "a pointer that never moved is not looked at";
    PointAt({60.0f, StageLayout::JESTER_POSITION.y + 12.0f, 0.0f}, 30);
    const glm::vec3 facing = figure->GetHead()->GetTransform().GetRotation() * glm::vec3(0, 0, -1);
    EXPECT_GT(facing.x, 0.3f) << "looking to the right of the board";
    PointAt({-1000.0f, StageLayout::JESTER_POSITION.y + 12.0f, 0.0f}, 30);
    const glm::vec3 far = figure->GetHead()->GetTransform().localRotation * glm::vec3(0, 0, -1);
    EXPECT_NEAR(far.x, -std::sin(glm::radians(JesterFigure::MAX_HEAD_YAW_DEGREES)), 1e-3f) << "but no further than its reach";
}

TEST_F(JesterFigureTest, ReelsFromEachHitAndSettles) {
    PointAt({0, 0, 0}, 2);
    animator->SetTrigger("Take Dmg");
    PointAt({0, 0, 0}, 6);
    EXPECT_GT(std::abs(figure->GetFlinch()), 1.0f);
    PointAt({0, 0, 0}, 240);
    EXPECT_NEAR(figure->GetFlinch(), 0.0f, 0.05f);
}

TEST_F(JesterFigureTest, FillsItsHealthBarFromTheGoal) {
    GlobalDataStore::ds.jokerDamageTaken = BigDecimal(750000000);
    PointAt({0, 0, 0}, 2);
    EXPECT_FLOAT_EQ(figure->GetHealthFill()->GetTransform().localScale.x, JesterFigure::HEALTH_BAR_WIDTH * 0.25f);
    GlobalDataStore::ds.jokerDamageTaken = BigDecimal(2000000000);
    PointAt({0, 0, 0}, 2);
    EXPECT_FALSE(figure->GetHealthFill()->IsActiveSelf()) << "an empty bar shows no sliver";
}

}  // namespace
