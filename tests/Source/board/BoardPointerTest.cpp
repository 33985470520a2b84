/*
 * Drives a hand's row with simulated pointer input and checks what follows: flips, payouts, hover
 * scale, sounds, and interface that takes the tap instead. The fixture builds the scene with
 * audio, a game manager and a hands list, then listens to OnHandFlipEnd to count flips and add up
 * scores. Tests send input through Pointer or Tap, which feed both the input state and the event
 * system before running a frame, and use RunFor to let animations and coins finish before they
 * check.
 */
#include "Source/game/CardHandController.h"

#include <gtest/gtest.h>

#include "Engine/core/Camera.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Input.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/EventSystem.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Source/EvaluationResult.h"
#include "Source/VfxManager.h"
#include "Source/core/AudioManager.h"
#include "Source/environment/InputManager.h"
#include "Source/environment/RaycastBlocker.h"
#include "Source/game/GameManagerSingleton.h"
#include "Source/game/HandsController.h"
#include "tests/Source/game/GameTestSupport.h"

namespace {

// Half of the 1920x1080 pixel size set in the constructor; change both together, or the taps miss
// the row.
constexpr glm::vec2 CENTRE{960, 540};

// One hand's row in the middle of a 1920x1080 view, reached through the event system.
class BoardPointerTest : public GameTest {
protected:
    BoardPointerTest()
    {
        engine::Camera& camera = engine::Camera::Main();
        camera.SetPixelSize(1920, 1080);
        camera.SetFieldOfView(30);
        camera.SetPosition({0, 0, -150});
        camera.SetRotation(glm::quat(1, 0, 0, 0));
        engine::EventSystem::Current().Reset();
        SetDeck(0, "A-s A-h 4-c");
        audio = engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
        // Sounds() finds clips by these names, so they must match the strings the tests ask for.
        audio->audioClips.cardHover.audioClip = std::make_shared<engine::AudioClip>("hover", 0.1f);
        audio->audioClips.cardClick.audioClip = std::make_shared<engine::AudioClip>("click", 0.1f);
        engine::GameObject::Create("GameManager")->AddComponent<GameManagerSingleton>();
        engine::GameObject::Create("VfxManager")->AddComponent<VfxManager>();
        manager->ManageHand(hand());
        list = engine::GameObject::Create("Hands")->AddComponent<HandsController>();
        Frame();
        // The row is fetched only after the list has been through a frame, and the tests keep
        // using this one pointer.
        row = list->GetRows()[0].Get();
        // The handler captures this, so the token is kept for the destructor to unsubscribe.
        // Otherwise a later flip could write into a fixture that no longer exists.
        results = GameManagerSingleton::GetGameManager()->OnHandFlipEnd.Subscribe(
            [this](const std::shared_ptr<DataStoreHand>&, const GameManager::CardList&,
                   const std::shared_ptr<EvaluationResult>& result, bool, bool&) { payouts += result->score; ++flips; });
    }
    ~BoardPointerTest() override
    {
        GameManagerSingleton::GetGameManager()->OnHandFlipEnd.Unsubscribe(results);
        engine::EventSystem::Current().Reset();
        engine::Input::Reset();
    }

    // One frame of pointer input, dispatched before the frame's updates as the game does.
    void Pointer(glm::vec2 position, bool pressed)
    {
        // Time only moves forward, one frame per call, so the event system sees press and release
        // at different times.
        pointerTime += FRAME;
        engine::Input::SetPointerPosition(position);
        engine::EventSystem::Current().Process({position, pressed, glm::vec2(0.0f)}, pointerTime);
        Frame();
    }
    // Press and release happen at the same point in two consecutive frames, so a tap takes two
    // frames before any RunFor.
    void Tap(glm::vec2 position)
    {
        Pointer(position, true);
        Pointer(position, false);
    }
    // Counts plays by clip name among the recent sounds, skipping entries without a clip.
    std::size_t Sounds(const char* name)
    {
        std::size_t count = 0;
        for (const PlayedSound& sound : audio->GetRecentSounds())
            if (sound.clip && sound.clip->GetName() == name) ++count;
        return count;
    }
    float CardScale() { return row->cards[0]->GetHoverScale(); }

    AudioManager* audio = nullptr;
    HandsController* list = nullptr;
    CardHandController* row = nullptr;
    BigDecimal payouts;
    int flips = 0;
    engine::EventToken results = 0;
    float pointerTime = 0;
};

TEST_F(BoardPointerTest, TapsOnTheRowFlipItAndTheWholePayoutArrivesAsTheCoinsLand)
{
    for (int tap = 0; tap < 3; ++tap) {
        // The point (1110, 500) is off the centre, so the row has to react over its width and not
        // just in the middle.
        Tap(CENTRE + glm::vec2(150, -40));
        RunFor(2.5f);
    }
    EXPECT_EQ(flips, 3);
    // Coins are credited after the flip ends, so the total is compared only after two more
    // seconds. Comparing it with the summed scores catches both lost coins and coins paid twice.
    RunFor(2);
    EXPECT_GT(payouts, BigDecimal(0));
    EXPECT_EQ(Coins(), payouts) << "every coin of every flip, once";

    Tap({40, 40});
    RunFor(1.5f);
    EXPECT_EQ(flips, 3) << "a tap beside the rows flips nothing";
}

TEST_F(BoardPointerTest, HoverAndPressRippleTheCardScaleWithTheirSounds)
{
    // Hovering settles at scale 1.05, pressing at 0.95, and leaving at 1. Each step gets half a
    // second, because the scale moves over time and is not set at once.
    Pointer(CENTRE, false);
    ASSERT_TRUE(row->IsHovered());
    RunFor(0.5f);
    EXPECT_NEAR(CardScale(), 1.05f, 1e-3f);
    EXPECT_EQ(Sounds("hover"), 1u);

    Pointer(CENTRE, true);
    RunFor(0.5f);
    EXPECT_NEAR(CardScale(), 0.95f, 1e-3f);
    EXPECT_EQ(Sounds("click"), 1u) << "pressing while hovered clicks";
    Pointer(CENTRE, false);
    RunFor(0.5f);
    EXPECT_NEAR(CardScale(), 1.05f, 1e-3f);
    EXPECT_EQ(Sounds("hover"), 1u) << "releasing from 0.95 plays no hover sound";

    Pointer({40, 40}, false);
    EXPECT_FALSE(row->IsHovered());
    RunFor(0.5f);
    EXPECT_NEAR(CardScale(), 1.0f, 1e-3f);
}

TEST_F(BoardPointerTest, InterfaceOverTheRowTakesThePointerAndOnlyBlockersHideTheScene)
{
    engine::GameObject* canvasObject = engine::RectTransform::Create("Canvas", nullptr)->GetGameObject();
    canvasObject->AddComponent<engine::Canvas>()->UpdateRootRect();
    engine::RectTransform* panel = engine::RectTransform::Create("Panel", canvasObject);
    // With anchors and pivot at zero, position and size give the rectangle directly: 800 to 1120
    // by 400 to 680. CENTRE lies exactly in its middle, while (200, 200) used below lies outside.
    panel->anchorMin = panel->anchorMax = panel->pivot = glm::vec2(0.0f);
    panel->anchoredPosition = {800, 400};
    panel->sizeDelta = {320, 280};
    panel->GetGameObject()->AddComponent<engine::Image>();
    Frame();

    engine::Input::SetPointerPosition(CENTRE);
    EXPECT_FALSE(InputManager::IsMouseOverUI()) << "interface without a blocker lets the scene see the pointer";
    auto* blocker = panel->GetGameObject()->AddComponent<RaycastBlocker>();
    EXPECT_TRUE(InputManager::IsMouseOverUI());
    blocker->doesBlock = false;
    EXPECT_FALSE(InputManager::IsMouseOverUI());
    // Blocking is switched on again before the tap, so the row is covered by a panel that does
    // block.
    blocker->doesBlock = true;

    Tap(CENTRE);
    RunFor(1.5f);
    EXPECT_EQ(flips, 0) << "the panel takes the tap";
    Pointer({200, 200}, false);
    EXPECT_FALSE(InputManager::IsMouseOverUI()) << "after a click nothing stays selected";
}

TEST_F(BoardPointerTest, AShownBuyButtonTurnsTapsAway)
{
    engine::GameObject* button = row->GetGameObject()->CreateChild("BuyButton");
    // While the assigned button is active the row ignores the tap. Once it is inactive, the same
    // tap flips the hand, which shows that the button alone made the difference.
    row->buyButton = button;
    Tap(CENTRE);
    RunFor(1.5f);
    EXPECT_EQ(flips, 0);
    button->SetActive(false);
    Tap(CENTRE);
    RunFor(1.5f);
    EXPECT_EQ(flips, 1);
}

}  // namespace
