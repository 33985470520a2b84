/*
 * Drives one button with simulated pointer frames and checks its scale, sounds, clicks, sprite
 * states and hold repeats. The pointer position and the pressed flag decide the selection state;
 * changes of state start the sounds, while the scale moves toward a target over several frames.
 * That is why the tests run a stretch of time before they read a settled value. Sounds are read
 * from the audio manager in the order played, and clicks are counted by a subscription made in the
 * fixture.
 */
#include "Source/ui/widgets/MButton.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Engine/core/AudioClip.h"
#include "Engine/core/GameObject.h"
#include "Engine/ui/CanvasGroup.h"
#include "Engine/ui/EventSystem.h"
#include "Source/core/AudioManager.h"
#include "WidgetFixture.h"

namespace {

using State = MButton::SelectionState;

// ON lies inside the button, which covers (100, 100) to (300, 200); OFF lies well outside it.
constexpr glm::vec2 ON{150, 150};
constexpr glm::vec2 OFF{800, 800};

class MButtonTest : public widgettest::WidgetFixture {
protected:
    MButtonTest() {
        AudioManager::lastPlayedTime.clear();
        audio = engine::GameObject::Create("audio")->AddComponent<AudioManager>();
        // The clips are declared further down, but member initializers run before the constructor
        // body, so both exist here.
        audio->audioClips.clickSound = click;
        audio->audioClips.buttonHover.audioClip = hover;
        button = Box("button", nullptr, 100, 100, 200, 100)->GetGameObject()->AddComponent<MButton>();
        // The two scales differ from each other and from the resting 1.0, so a settled scale tells
        // which state the button is in.
        button->activeScale = 0.9f;
        button->hoverScale = 1.1f;
        button->onClick.Subscribe([this] { ++clicks; });
    }
    ~MButtonTest() override { AudioManager::lastPlayedTime.clear(); }

    std::vector<std::string> Played() const {
        std::vector<std::string> names;
        for (const PlayedSound& sound : audio->GetRecentSounds()) names.push_back(sound.clip->GetName());
        return names;
    }
    // Holds the button for seconds of 60 fps frames and returns, per call, the hold time and the count.
    std::vector<std::pair<float, int>> Hold(float seconds) {
        std::vector<std::pair<float, int>> calls;
        float held = 0.0f;
        // Reads the hold time as it stands when a repeat fires. The loop adds a frame only after
        // that frame has run, so the first frame reports 0.
        button->onHoldTriggered = [&](int count) { calls.push_back({held, count}); };
        for (; held < seconds; held += FRAME) Frame(ON, true);
        // The release ends this hold, so a later call begins with a new press. It happens over the
        // button and therefore also counts as a click.
        Frame(ON, false);
        return calls;
    }

    AudioManager* audio = nullptr;
    MButton* button = nullptr;
    int clicks = 0;
    std::shared_ptr<engine::AudioClip> click = std::make_shared<engine::AudioClip>("click", 0.1f);
    std::shared_ptr<engine::AudioClip> hover = std::make_shared<engine::AudioClip>("hover", 0.1f);
};

TEST_F(MButtonTest, ScalesOnItsSpringAsThePointerHoversAndPresses) {
    struct Case {
        const char* name;
        glm::vec2 at;
        bool pressed;
        float want;
    };
    // The order matters: each case starts from the scale the one before settled at, so the targets
    // run 1.0, 1.1, 0.9, 1.0 and the first frame of each still has a distance to cover.
    const Case cases[] = {
        {"hovered", ON, false, 1.1f},
        {"pressed", ON, true, 0.9f},
        {"released and left", OFF, false, 1.0f},
    };
    for (const Case& c : cases) {
        Frame(c.at, c.pressed);
        EXPECT_NE(button->GetScale(), c.want) << c.name << ": springs, not jumps";
        Seconds(1.0f, c.at, c.pressed);
        EXPECT_NEAR(button->GetScale(), c.want, 1e-3f) << c.name;
        EXPECT_NEAR(button->GetTransform().localScale.y, c.want, 1e-3f) << c.name;
    }
    // The pointer is over the button, which would pull the scale to 1.1 if it were enabled.
    button->SetInteractable(false);
    Seconds(1.0f, ON, false);
    EXPECT_NEAR(button->GetScale(), 1.0f, 1e-3f) << "disabled";
}

TEST_F(MButtonTest, ClicksOnPressAndReleaseAndHoversOnHighlight) {
    Seconds(0.2f, ON, false);
    Seconds(0.2f, ON, true);
    Seconds(0.2f, ON, false);
    Seconds(0.2f, OFF, false);
    // The second hover belongs to the release, which takes the button from pressed back to
    // highlighted. Moving off afterwards is silent.
    EXPECT_EQ(Played(), (std::vector<std::string>{"hover", "click", "hover"}));
    EXPECT_EQ(clicks, 1);

    // Dragged off while pressed: back to normal from pressed, which clicks again.
    Seconds(0.2f, ON, true);
    // The pointer arrived already pressed, which gave a hover and a click in turn, and leaving
    // adds the last click. The click count stays at 1 because the pointer was not released over
    // the button.
    Seconds(0.2f, OFF, true);
    EXPECT_EQ(Played(), (std::vector<std::string>{"hover", "click", "hover", "hover", "click", "click"}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(MButtonTest, AnInactiveHighlightKeepsTheSpringsButNotTheSounds) {
    button->IsFirstSelected = true;
    engine::GameObject* highlight = engine::GameObject::Create("highlight");
    highlight->SetActive(false);
    button->highlightedObject = highlight;
    // The press would settle at 0.9 if the springs moved. An exact 1.0 after half a second shows
    // that they were held at rest while the sounds went on.
    Seconds(0.5f, ON, true);
    EXPECT_EQ(Played(), (std::vector<std::string>{"hover", "click"}));
    EXPECT_FLOAT_EQ(button->GetScale(), 1.0f);
}

TEST_F(MButtonTest, PressAnimationStepsThroughTheSpriteStates) {
    engine::GameObject* object = button->GetGameObject();
    button->mainImage = Box("main", object, 0, 0, 10, 10)->GetGameObject()->GetComponent<engine::Image>();
    button->maskPivot = Box("mask", object, 0, 0, 10, 10);
    button->highlightedObjectRT = Box("highlight", object, 0, 0, 10, 10);
    engine::Sprite a, b, c;
    a.texture = 1;
    b.texture = 2;
    c.texture = 3;
    // Each state holds its sprites, an offset and a scale. The y offsets 0, -4, -8 and y scales 1,
    // 0.8, 0.6 differ, so the assertions can tell which state was applied.
    button->spriteStates = {{a, a, {0, 0}, {1, 1, 1}}, {b, b, {0, -4}, {1, 0.8f, 1}}, {c, c, {0, -8}, {1, 0.6f, 1}}};
    Seconds(0.1f, OFF, false);
    EXPECT_EQ(button->GetSpriteIndex(), 0);
    Seconds(1.0f, ON, true);
    EXPECT_EQ(button->GetSpriteIndex(), 2) << "a position of 1 shows the last state";
    EXPECT_EQ(button->mainImage->GetSprite()->texture, 3u);
    EXPECT_EQ(button->maskPivot->anchoredPosition, glm::vec2(0, -8));
    // The -4 is the middle between the last offset, -8, and the first, 0. It is not taken from the
    // second state: the scale below is 0.6, where that state has 0.8.
    EXPECT_EQ(button->highlightedObjectRT->anchoredPosition, glm::vec2(0, -4)) << "halfway to the first state";
    EXPECT_FLOAT_EQ(button->highlightedObjectRT->GetTransform().localScale.y, 0.6f);
}

TEST_F(MButtonTest, HoldRepeatsOnTheAcceleratingSchedule) {
    button->AllowTapAndHold = true;
    // After the first second, 5.5 s remain; at about 0.17 s a repeat that gives some 32 calls, so
    // 20 is a loose lower bound.
    const auto calls = Hold(6.5f);
    ASSERT_GE(calls.size(), 20u);
    EXPECT_NEAR(calls[0].first, 1.0f, 0.05f) << "the first repeat after about a second";
    EXPECT_EQ(calls[0].second, 1);
    EXPECT_NEAR(calls[1].first - calls[0].first, 0.17f, 0.02f) << "then about every 0.17 s";
    // Compares the last two calls, when the interval has long reached its floor of about 0.167 s.
    // The tolerance of 0.02 s allows for one frame of 1/60 s.
    const float lastGap = calls.back().first - calls[calls.size() - 2].first;
    EXPECT_NEAR(lastGap, 1.0f / 6.0f, 0.02f) << "the interval floors at 0.5 / 3";
    // Only the ends of the schedule are pinned: a count of 1 before 2.5 s and of 25 after 5.8 s.
    // Calls between them are left unchecked.
    for (const auto& [at, count] : calls) {
        if (at < 2.5f) {
            EXPECT_EQ(count, 1) << at;
        }
        if (at > 5.8f) {
            EXPECT_EQ(count, 25) << at;
        }
    }
    EXPECT_EQ(clicks, 1) << "the release on the button still clicks";
}

TEST_F(MButtonTest, HoldRules) {
    button->AllowTapAndHold = true;
    // Ends just short of the one second that the first repeat takes.
    EXPECT_TRUE(Hold(0.9f).empty()) << "a short press only clicks";
    EXPECT_EQ(clicks, 1);

    ASSERT_FALSE(Hold(2.0f).empty());
    // The interval shortened by the previous hold is still in force, so the first repeat comes in
    // under 0.6 s instead of about 1 s.
    const auto second = Hold(1.0f);
    ASSERT_FALSE(second.empty()) << "the next hold starts with the short interval the last one left";
    EXPECT_LT(second[0].first, 0.6f);

    button->onHoldTriggered = [](int) { throw std::runtime_error("repeat failed"); };
    // Long enough for repeats to fire and throw. The exception must stay inside the button, or it
    // would end the test here.
    Seconds(2.0f, ON, true);
    EXPECT_TRUE(button->IsHolding()) << "a failing repeat does not end the hold";
    button->GetGameObject()->SetActive(false);
    EXPECT_FALSE(button->IsHolding()) << "disabling ends the hold";
    button->GetGameObject()->SetActive(true);
    // The pointer was still down when the button came back, so a release is needed before the next
    // hold can start with a press of its own.
    Frame(ON, false);

    button->AllowTapAndHold = false;
    EXPECT_TRUE(Hold(3.0f).empty()) << "only tap-and-hold buttons repeat";
}

TEST_F(MButtonTest, AClickLeavesNothingSelected) {
    Tap(ON);
    EXPECT_EQ(clicks, 1);
    Frame(OFF, false);
    EXPECT_FALSE(engine::EventSystem::Current().IsPointerOverGameObject())
        << "the pointer-over-interface test follows the pointer, not a kept selection";
}

TEST_F(MButtonTest, ADisabledGroupTakesNoClicks) {
    // The group sits on the button's own object and blocks both ways in: the tap by pointer and
    // the direct Click, which returns false.
    button->GetGameObject()->AddComponent<engine::CanvasGroup>()->interactable = false;
    Tap(ON);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->Click());
}

TEST_F(MButtonTest, LabelIconAndBadge) {
    engine::GameObject* object = button->GetGameObject();
    button->badge = object->CreateChild("badge");
    button->badgeText = button->badge->AddComponent<engine::Label>();
    button->buttonIcon = Box("icon", object, 0, 0, 10, 10)->GetGameObject()->GetComponent<engine::Image>();
    button->buttonText = object->AddComponent<engine::Label>();
    button->SetText("Buy");
    EXPECT_EQ(button->buttonText->GetText(), "Buy");
    button->SetBadge("3");
    EXPECT_TRUE(button->badge->IsActiveSelf());
    EXPECT_EQ(button->badgeText->GetText(), "3");
    button->SetBadge("");
    EXPECT_FALSE(button->badge->IsActiveSelf());
    button->SetIcon(nullptr);
    EXPECT_FALSE(button->buttonIcon->GetGameObject()->IsActiveSelf());
    const engine::Sprite sprite;
    // A default sprite is enough to bring the icon back: the pointer being non-null decides, not
    // what the sprite holds.
    button->SetIcon(&sprite);
    EXPECT_TRUE(button->buttonIcon->GetGameObject()->IsActiveSelf());
}

}  // namespace
