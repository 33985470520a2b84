/*
 * Checks what the player sees of the jester: the flash material, the plushie's kick, the choice of
 * hit animation and the head following the pointer. Hits go in through the fixture's Hit, and
 * frames then let springs, animator and head control move on. Components added inside a test need
 * a frame to start before their results are read. The head tests extend the fixture with a camera
 * and a plane to look at.
 */
#include <memory>
#include <set>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "Engine/core/AnimatorController.h"
#include "Engine/core/Camera.h"
#include "Engine/core/Renderer.h"
#include "Source/characters/JokerHeadIKController.h"
#include "Source/characters/JokerPlushieManager.h"
#include "Source/characters/RandomAnimation.h"
#include "tests/Source/characters/JesterFixture.h"

namespace {

using JesterPresentation = JesterFixture;

TEST_F(JesterPresentation, OneMaterialCopyFlashesEveryRendererBelowTheJester)
{
    auto base = std::make_shared<engine::Material>("jester");
    engine::GameObject* body = engine::GameObject::Create("Body");
    engine::GameObject* hat = body->CreateChild("Hat");
    // Switched off so that a search covering only active children would leave the hat on the base
    // material.
    hat->SetActive(false);
    auto* bodyRenderer = body->AddComponent<engine::Renderer>(base);
    auto* hatRenderer = hat->AddComponent<engine::Renderer>(base);
    auto* next = body->AddComponent<JokerCharacterManager>();
    // Set before the frame below, in which the component makes its copy and hands it to the
    // renderers. Both must get the same object, so that one colour change shows on both.
    next->material = base;
    Frames(1);
    ASSERT_NE(next->toFlash, nullptr);
    EXPECT_NE(next->toFlash, base) << "a copy, so other users of the material do not flash";
    EXPECT_EQ(bodyRenderer->GetMaterial(), next->toFlash);
    EXPECT_EQ(hatRenderer->GetMaterial(), next->toFlash) << "inactive renderers included";
}

TEST_F(JesterPresentation, HitsKickThePlushieWhichSettlesBack)
{
    auto* plushie = engine::GameObject::Create("Plushie")->AddComponent<JokerPlushieManager>();
    jester->jokerPlushieManager = plushie;
    Frames(1);
    Hit(10, DamageType::Melee);
    // Read before a frame runs, so the hit itself sets the velocity; the spring only moves the
    // plushie in later frames.
    EXPECT_FLOAT_EQ(plushie->spring->velocity, -0.1f);
    Frames(3);
    const float tilt = glm::degrees(glm::eulerAngles(plushie->GetTransform().localRotation).x);
    EXPECT_LT(tilt, 0.0f) << "tipped about its X axis";
    // 600 frames are 10 s, long enough for the spring to come to rest.
    Frames(600);
    EXPECT_NEAR(plushie->spring->position, 0.0f, 1e-3f);

    plushie->SetEnabled(false);
    // The spring is only near rest, so its exact velocity is kept for the comparison. No frame
    // runs in between, so a change could come only from the hit.
    const float settled = plushie->spring->velocity;
    Hit(10, DamageType::Melee);
    EXPECT_EQ(plushie->spring->velocity, settled) << "a disabled plushie is not kicked";
}

TEST_F(JesterPresentation, EachHitAnimationPlaysAClipDrawnFromTheList)
{
    auto controller = std::make_shared<engine::AnimatorController>();
    // The slot needs a clip in the base controller, as an override replaces clips that the base
    // already has.
    controller->SetClip(RandomAnimation::CLIP_SLOT, std::make_shared<engine::AnimationClip>("default hit"));
    auto* animator = jester->GetGameObject()->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController = controller;
    auto random = std::make_shared<RandomAnimation>();
    for (const char* name : {"hit a", "hit b", "hit c"})
        random->clips.push_back(std::make_shared<engine::AnimationClip>(name));
    // The hit trigger enters this state, which plays whatever clip is in the slot; the behaviour
    // attached to it puts a drawn clip there.
    animator->AddState({"Get Hit", JokerCharacterManager::TAKE_DAMAGE_TRIGGER, RandomAnimation::CLIP_SLOT, {random}});
    jester->animator = animator;

    std::set<std::string> played;
    // With even draws, the chance that 30 hits miss one of three clips is about 3 × (2/3)^30, or
    // 0.00002, and the fixed seed makes the outcome repeat. One frame per hit lets the animator
    // enter the state before the next trigger, hence the count of 30.
    for (int i = 0; i < 30; ++i) {
        Hit(1, DamageType::Ranged);
        Frames(1);
        ASSERT_NE(animator->GetCurrentClip(), nullptr);
        played.insert(animator->GetCurrentClip()->GetName());
    }
    EXPECT_EQ(animator->GetStateEnterCount(), 30);
    EXPECT_EQ(played, (std::set<std::string>{"hit a", "hit b", "hit c"}));
    EXPECT_EQ(animator->runtimeAnimatorController, random->aoc) << "one override, made on first use";
    EXPECT_EQ(random->aoc->GetBaseController(), controller);
}

// Adds a camera at z = -10 looking along +z and a look plane at z = 5. With a view of 1920 × 1080
// pixels, a pointer at (960, 540) is the centre, so its ray meets the plane at (0, 0, 5).
class JesterHeadLook : public JesterFixture {
protected:
    JesterHeadLook()
    {
        camera.SetPosition({0.0f, 0.0f, -10.0f});
        camera.SetPixelSize(1920, 1080);
        head = jester->GetGameObject()->AddComponent<JokerHeadIKController>();
        animator = jester->GetGameObject()->AddComponent<engine::Animator>();
        head->camera = &camera;
        head->planeHeight = {0.0f, 0.0f, 5.0f};
        Frames(1);
    }

    engine::Camera camera;
    JokerHeadIKController* head = nullptr;
    engine::Animator* animator = nullptr;
};

TEST_F(JesterHeadLook, TheLookTargetEasesTowardThePointerOnThePlane)
{
    engine::Input::SetPointerPosition({960.0f, 540.0f});
    // Overwrites what the start-up frame left. With the target at x = 0, one frame halves 4 to 2,
    // and 30 more leave about 2 / 2^30, far below the tolerance.
    head->currentLookLocation = {4.0f, 0.0f, 5.0f};
    Frames(1);
    EXPECT_NEAR(head->currentLookLocation.x, 2.0f, 1e-4f) << "half way with snapFactor 0.5";
    EXPECT_NEAR(animator->GetLookAtPosition().x, 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(animator->GetLookAtWeights().bodyWeight, 0.3f);
    Frames(30);
    EXPECT_NEAR(glm::length(head->currentLookLocation - glm::vec3(0.0f, 0.0f, 5.0f)), 0.0f, 1e-4f);
}

TEST_F(JesterHeadLook, ARayParallelToOrAwayFromThePlaneLooksAtTheJester)
{
    jester->GetTransform().localPosition = {1.0f, 2.0f, 3.0f};
    engine::Input::SetPointerPosition({960.0f, 540.0f});
    // A third of a turn about (1, 1, 1): the camera looks exactly along +x, within the plane's directions.
    camera.SetRotation(glm::quat(0.5f, 0.5f, 0.5f, 0.5f));
    // A ray with no z component never meets a plane of constant z, so the jester's own position is
    // returned. The call casts its ray at once, so no frame is needed between the cases.
    EXPECT_EQ(head->CursorToWorldOnPlaneZ(), glm::vec3(1.0f, 2.0f, 3.0f)) << "looking along the plane";
    camera.SetRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
    EXPECT_EQ(head->CursorToWorldOnPlaneZ(), glm::vec3(1.0f, 2.0f, 3.0f)) << "the plane lies behind the camera";
    // Back to no rotation: the plane is 15 units ahead again, which shows that the two fallbacks
    // above came from the camera's direction.
    camera.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    const glm::vec3 hit = head->CursorToWorldOnPlaneZ();
    EXPECT_NEAR(hit.z, 5.0f, 1e-4f);
}

}  // namespace
