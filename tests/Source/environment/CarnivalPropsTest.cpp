/*
 * Plays with the carnival's props as a player would, by projecting a world point to the screen,
 * moving the pointer there and pressing. The fixture builds stage, props and camera rig into one
 * scene, and each test then looks at what the input changed: the rig's zoom or lock, particle
 * counts, the crystal ball's card or the pitch of a playing voice. Input and GlobalDataStore are
 * global, so they are reset before and after each test. Since taps are projected through the main
 * camera, its pixel size has to be set before the first one.
 */
#include "Source/environment/CarnivalProps.h"

#include <string>

#include <gtest/gtest.h>

#include "Engine/audio/AudioSource.h"
#include "Engine/audio/NullAudioDevice.h"
#include "Engine/core/Application.h"
#include "Engine/core/Camera.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Input.h"
#include "Engine/core/ParticleSystem.h"
#include "Engine/core/Scene.h"
#include "Engine/core/SceneManager.h"
#include "Source/CardController.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/environment/CameraMover.h"
#include "Source/environment/CarnivalStage.h"
#include "Source/environment/StageLayout.h"
#include "Source/environment/props/CrystalBallGlobeController.h"
#include "Source/environment/props/GlobeController.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;

// The stage with its props and the board's camera rig, tapped through the pointer as a player does.
class CarnivalPropsTest : public testing::Test {
protected:
    void SetUp() override {
        GlobalDataStore::ds = DataStore();
        engine::Input::Reset();
        // The rig is added after the stage and props and gets its bounds before its position and
        // zoom, so the starting view is set with the limits already in place.
        app.GetSceneManager().RegisterScene("Props", [](engine::Scene& scene) {
            CarnivalStage::Build(scene);
            CarnivalProps::Build(scene);
            engine::GameObject* rigObject = scene.CreateObject("CameraRig");
            rigObject->GetTransform().localPosition = StageLayout::CAMERA_RIG_POSITION;
            auto* rig = rigObject->AddComponent<CameraMover>();
            rig->worldBounds = {StageLayout::WORLD_BOUNDS_MIN.x, StageLayout::WORLD_BOUNDS_MIN.y,
                                StageLayout::WORLD_BOUNDS_SIZE.x, StageLayout::WORLD_BOUNDS_SIZE.y};
            rig->SetPositionAndZoomLevel(StageLayout::CAMERA_RIG_POSITION, StageLayout::CAMERA_DEFAULT_ZOOM);
        });
        app.GetSceneManager().LoadScene("Props");
        // Taps and the on-screen checks share this size: the 1280 and 720 compared against below
        // are these pixels.
        engine::Camera::Main().SetPixelSize(1280, 720);
        scene = app.GetSceneManager().GetActiveScene();
        rig = scene->FindComponentInChildren<CameraMover>();
        // One frame without a press lets the new scene update before a test reads the camera or
        // taps.
        Frame({0.0f, 0.0f, 0.0f});
    }
    void TearDown() override {
        engine::Input::Reset();
        GlobalDataStore::ds = DataStore();
    }

    // One frame with the pointer over a world point, pressing (+1) or releasing (-1) the button.
    void Frame(const glm::vec3& over, int button = 0) {
        // Projected anew on each call with the camera as it stands, so the same world point can
        // still be hit after a prop has moved the view.
        const glm::vec3 screen = engine::Camera::Main().WorldToScreenPoint(over);
        // Opens a new input frame before the pointer and button are set, so that the press or
        // release belongs to the frame run below.
        engine::Input::BeginFrame();
        engine::Input::SetPointerPosition({screen.x, screen.y});
        if (button > 0) engine::Input::SetMouseButton(0, true);
        if (button < 0) engine::Input::SetMouseButton(0, false);
        app.RunFrame(FRAME);
    }
    // Takes three frames: the pointer arrives, the button goes down, the button comes up. Tests
    // that care about the press alone call Frame directly.
    void Tap(const glm::vec3& at) {
        Frame(at);
        Frame(at, +1);
        Frame(at, -1);
    }

    engine::Application app;
    engine::Scene* scene = nullptr;
    CameraMover* rig = nullptr;
};

TEST_F(CarnivalPropsTest, TheJarZoomsTheViewToItselfAndBack) {
    ASSERT_TRUE(rig);
    const glm::vec3 before = rig->GetTransform().GetPosition();
    const float zoomBefore = rig->GetZoomLevel();
    // Aims at 40% of the jar's height, because the position by itself marks its base and a tap
    // there could miss the body.
    const glm::vec3 jar = StageLayout::COIN_JAR_POSITION + glm::vec3(0.0f, StageLayout::COIN_JAR_HEIGHT * 0.4f, 0.0f);
    Tap(jar);
    EXPECT_EQ(rig->GetZoomLevel(), CarnivalProps::JAR_VIEW_ZOOM);
    const glm::vec3 jarOnScreen = engine::Camera::Main().WorldToScreenPoint(jar);
    EXPECT_GT(jarOnScreen.x, 0.0f);
    EXPECT_LT(jarOnScreen.x, 1280.0f) << "the jar stays in its close view, to be tapped back";
    // The same world point now lies elsewhere on the screen, so this works only while the close
    // view keeps the jar visible.
    Tap(jar);
    EXPECT_EQ(rig->GetZoomLevel(), zoomBefore);
    EXPECT_EQ(rig->GetTransform().GetPosition(), before);
}

TEST_F(CarnivalPropsTest, TheViewerLocksTheCameraToItsViewWhereItCanBeTappedBack) {
    const glm::vec3 viewer = CarnivalProps::VIEWER_POSITION + glm::vec3(0.0f, 26.0f, 0.0f);
    const glm::vec3 cameraBefore = engine::Camera::Main().GetPosition();
    Tap(viewer);
    ASSERT_TRUE(rig->IsLocked());
    // The lock places the camera exactly at the viewer's position within the tap's three frames,
    // with no glide left to wait for.
    EXPECT_EQ(engine::Camera::Main().GetPosition(), CarnivalProps::VIEWER_CAMERA_POSITION);
    const glm::vec3 onScreen = engine::Camera::Main().WorldToScreenPoint(viewer);
    EXPECT_GT(onScreen.x, 0.0f);
    EXPECT_LT(onScreen.x, 1280.0f);
    EXPECT_GT(onScreen.y, 0.0f);
    EXPECT_LT(onScreen.y, 720.0f);
    Tap(viewer);
    EXPECT_FALSE(rig->IsLocked());
    // The position taken before the first tap must come back exactly, not just approximately.
    EXPECT_EQ(engine::Camera::Main().GetPosition(), cameraBefore);
}

TEST_F(CarnivalPropsTest, TheDrumPuffsStarsWhereItIsStruck) {
    engine::GameObject* drum = scene->FindRoot("Drum");
    ASSERT_TRUE(drum);
    // The puff is added as a child of the drum, so the old count is also the index of the new
    // child.
    const std::size_t children = drum->GetChildCount();
    const glm::vec3 skin = CarnivalProps::DRUM_POSITION + glm::vec3(0.0f, 8.0f, -4.0f);
    Frame(skin);
    Frame(skin, +1);
    ASSERT_EQ(drum->GetChildCount(), children + 1) << "on the press itself";
    const engine::ParticleSystem* stars = drum->GetChild(children)->GetComponent<engine::ParticleSystem>();
    ASSERT_TRUE(stars);
    EXPECT_GT(stars->ParticleCount(), 0u);
    Frame(skin, -1);
    // Ninety frames at 1/60 s are 1.5 s, by which time the puff must have removed itself from the
    // drum.
    for (int i = 0; i < 90; ++i) Frame(skin);
    EXPECT_EQ(drum->GetChildCount(), children) << "the puff is gone after its time";
}

TEST_F(CarnivalPropsTest, ThePlungerSetsOffTheFireworks) {
    // Sums over all root objects with this name, since the plunger sets off more than one burst; a
    // search that returned the first match would miss the rest.
    const auto count = [&] {
        std::size_t n = 0;
        for (engine::GameObject* root : scene->GetRootGameObjects())
            if (root->GetName() == "Fireworks") n += root->GetComponent<engine::ParticleSystem>()->ParticleCount();
        return n;
    };
    EXPECT_EQ(count(), 0u);
    Tap(CarnivalProps::PLUNGER_POSITION + glm::vec3(0.0f, 4.0f, 0.0f));
    // More sparks than FIREWORK_SPARKS cannot come from a single burst of that size, so the
    // comparison shows that a second one went off too.
    EXPECT_GT(count(), CarnivalProps::FIREWORK_SPARKS) << "both bursts";
}

TEST_F(CarnivalPropsTest, TheCrystalBallShowsACardAndEachTurnRollsANewOne) {
    auto* ball = scene->FindComponentInChildren<CrystalBallGlobeController>();
    ASSERT_TRUE(ball);
    const CardController* card = ball->cardController.Get();
    ASSERT_TRUE(card);
    ASSERT_TRUE(card->GetBindedCard()) << "a card shows before the first turn";
    EXPECT_TRUE(card->GetGameObject()->IsActiveInHierarchy());
    const auto first = card->GetBindedCard();
    // Sets the speed directly instead of swiping, then lets 40 frames, about 0.67 s, turn the ball
    // far enough to roll a card.
    ball->rotators.front()->currentSpeed = 720.0f;
    for (int i = 0; i < 40; ++i) app.RunFrame(FRAME);
    ASSERT_TRUE(ball->rolledCard);
    EXPECT_EQ(card->GetBindedCard(), ball->rolledCard);
    // Compares the bound card objects, so the roll must bind a new one rather than refresh the
    // first.
    EXPECT_NE(card->GetBindedCard(), first);
}

TEST_F(CarnivalPropsTest, TheGlobesWhirrFollowsItsSpin) {
    auto* globe = scene->FindRoot("Globe")->GetComponent<GlobeController>();
    ASSERT_TRUE(globe);
    const RotatorController& rotator = *globe->rotators.front();
    const engine::AudioSource* whirr = rotator.audioSource.Get();
    ASSERT_TRUE(whirr && whirr->IsPlaying());
    // Casting to a reference throws if another device is current, so the test fails at once
    // instead of reading a voice that is not there.
    const auto& device = dynamic_cast<const engine::NullAudioDevice&>(engine::AudioDevice::Current());
    // Looks the voice up on each call, because the pitch is wanted as the device holds it at that
    // moment, not as it was when the lambda was made.
    const auto voicePitch = [&] { return device.Find(whirr->GetVoice())->settings.pitch; };
    // The source keeps playing while the globe rests; it is the pitch of 0 that silences it, so no
    // restart is needed when the spin begins.
    EXPECT_EQ(voicePitch(), 0.0f) << "silent at rest";
    globe->AddSpinVelocity();
    globe->AddSpinVelocity();
    app.RunFrame(FRAME);
    EXPECT_GT(rotator.currentSpeed, 0.0f);
    // The pitch is the share of the top speed, so half of maxSpinSpeed would give 0.5.
    EXPECT_EQ(voicePitch(), rotator.currentSpeed / rotator.maxSpinSpeed);
    // 400 frames are about 6.7 s without further pushes, enough for the spin to die down to
    // exactly 0.
    for (int i = 0; i < 400; ++i) app.RunFrame(FRAME);
    EXPECT_EQ(rotator.currentSpeed, 0.0f);
    EXPECT_EQ(voicePitch(), 0.0f) << "and falls silent again as it stops";
}

}  // namespace
