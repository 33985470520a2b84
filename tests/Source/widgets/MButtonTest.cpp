#include "Source/ui/widgets/MButton.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/AudioClip.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Input.h"
#include "Source/core/AudioManager.h"

namespace {

using State = MButton::SelectionState;

constexpr float FRAME = 1.0f / 60.0f;

class MButtonTest : public testing::Test {
protected:
    void SetUp() override {
        AudioManager::lastPlayedTime.clear();
        audio = engine::GameObject::Create("audio")->AddComponent<AudioManager>();
        audio->audioClips.clickSound = click;
        audio->audioClips.buttonHover.audioClip = hover;
        button = engine::GameObject::Create("button")->AddComponent<MButton>();
        button->activeScale = 0.9f;
        button->hoverScale = 1.1f;
        engine::Input::Reset();
    }
    void TearDown() override {
        AudioManager::lastPlayedTime.clear();
        engine::Input::Reset();
    }

    void Seconds(float seconds) {
        for (float t = 0; t < seconds; t += FRAME) app.RunFrame(FRAME);
    }
    // The clip names played so far; frames pass between the states so no sound is throttled.
    std::vector<std::string> Played() const {
        std::vector<std::string> names;
        for (const PlayedSound& sound : audio->GetRecentSounds()) names.push_back(sound.clip->GetName());
        return names;
    }
    void Walk(std::initializer_list<State> states) {
        for (State state : states) {
            button->OnStateChanged(state);
            Seconds(0.2f);
        }
    }
    void Press() {
        engine::Input::SetPrimaryPointerPressed(true);
        button->OnPointerDown();
    }
    void Release() {
        engine::Input::SetPrimaryPointerPressed(false);
        button->OnPointerUp();
    }
    // Holds for seconds of 60 fps frames and returns, per call, the hold time and the count.
    std::vector<std::pair<float, int>> Hold(float seconds) {
        std::vector<std::pair<float, int>> calls;
        float held = 0.0f;
        button->onHoldTriggered = [&](int count) { calls.push_back({held, count}); };
        Press();
        for (; held < seconds; held += FRAME) app.RunFrame(FRAME);
        Release();
        return calls;
    }

    engine::Application app;
    AudioManager* audio = nullptr;
    MButton* button = nullptr;
    std::shared_ptr<engine::AudioClip> click = std::make_shared<engine::AudioClip>("click", 0.1f);
    std::shared_ptr<engine::AudioClip> hover = std::make_shared<engine::AudioClip>("hover", 0.1f);
};

TEST_F(MButtonTest, ScalesOnItsSpringWithoutSpriteStates) {
    struct Case {
        State state;
        float want;
    };
    for (const Case& c : {Case{State::Pressed, 0.9f}, Case{State::Highlighted, 1.1f}, Case{State::Disabled, 1.0f},
                          Case{State::Selected, 1.0f}}) {
        button->OnStateChanged(c.state);
        EXPECT_NE(button->GetScale(), c.want) << "springs, not jumps";
        Seconds(1.0f);
        EXPECT_NEAR(button->GetScale(), c.want, 1e-3f);
        EXPECT_NEAR(button->GetTransform().localScale.y, c.want, 1e-3f);
    }
}

TEST_F(MButtonTest, ClicksOnPressAndReleaseAndHoversOnHighlight) {
    Walk({State::Pressed, State::Normal});
    EXPECT_EQ(Played(), (std::vector<std::string>{"click", "click"}));
    Walk({State::Highlighted, State::Pressed, State::Highlighted});
    EXPECT_EQ(Played(), (std::vector<std::string>{"click", "click", "hover", "click", "hover"}));
}

TEST_F(MButtonTest, AnInactiveHighlightKeepsTheSpringsButNotTheSounds) {
    button->IsFirstSelected = true;
    engine::GameObject* highlight = engine::GameObject::Create("highlight");
    highlight->SetActive(false);
    button->highlightedObject = highlight;
    Walk({State::Pressed});
    EXPECT_EQ(Played(), std::vector<std::string>{"click"});
    EXPECT_FLOAT_EQ(button->GetScale(), 1.0f);
}

TEST_F(MButtonTest, PressAnimationStepsThroughTheSpriteStates) {
    button->spriteStates = {{1, 1, {0, 0}, {1, 1, 1}}, {2, 2, {0, -4}, {1, 0.8f, 1}}, {3, 3, {0, -8}, {1, 0.6f, 1}}};
    Seconds(0.1f);
    EXPECT_EQ(button->GetSpriteIndex(), 0);
    button->OnStateChanged(State::Pressed);
    Seconds(1.0f);
    EXPECT_EQ(button->GetSpriteIndex(), 2) << "a position of 1 shows the last state";
    EXPECT_EQ(button->GetHighlightPosition(), glm::vec2(0, -4)) << "halfway between the first and this state";
    EXPECT_FLOAT_EQ(button->GetHighlightScaleY(), 0.6f);
}

TEST_F(MButtonTest, HoldRepeatsOnTheAcceleratingSchedule) {
    button->AllowTapAndHold = true;
    const auto calls = Hold(6.5f);
    ASSERT_GE(calls.size(), 20u);
    EXPECT_NEAR(calls[0].first, 1.0f, 0.05f) << "the first repeat after about a second";
    EXPECT_EQ(calls[0].second, 1);
    EXPECT_NEAR(calls[1].first - calls[0].first, 0.17f, 0.02f) << "then about every 0.17 s";
    const float lastGap = calls.back().first - calls[calls.size() - 2].first;
    EXPECT_NEAR(lastGap, 1.0f / 6.0f, 0.02f) << "the interval floors at 0.5 / 3";
    for (const auto& [at, count] : calls) {
        if (at < 2.5f) {
            EXPECT_EQ(count, 1) << at;
        }
        if (at > 5.8f) {
            EXPECT_EQ(count, 25) << at;
        }
    }
}

TEST_F(MButtonTest, HoldRules) {
    button->AllowTapAndHold = true;
    EXPECT_TRUE(Hold(0.9f).empty()) << "a short press only clicks";

    const auto first = Hold(2.0f);
    ASSERT_FALSE(first.empty());
    const auto second = Hold(1.0f);
    ASSERT_FALSE(second.empty()) << "the next hold starts with the short interval the last one left";
    EXPECT_LT(second[0].first, 0.6f);

    button->onHoldTriggered = [](int) { throw std::runtime_error("repeat failed"); };
    Press();
    Seconds(2.0f);
    EXPECT_TRUE(button->IsHolding()) << "a failing repeat does not end the hold";
    Release();
    EXPECT_FALSE(button->IsHolding());

    button->AllowTapAndHold = false;
    EXPECT_TRUE(Hold(3.0f).empty()) << "only tap-and-hold buttons repeat";
}

TEST_F(MButtonTest, ReleaseWhilePrimaryStillDownKeepsHolding) {
    button->AllowTapAndHold = true;
    Press();
    button->OnPointerUp();
    EXPECT_TRUE(button->IsHolding());
    button->GetGameObject()->SetActive(false);
    EXPECT_FALSE(button->IsHolding()) << "disabling ends the hold";
}

TEST_F(MButtonTest, LabelIconAndBadge) {
    engine::GameObject* object = button->GetGameObject();
    button->badge = object->CreateChild("badge");
    button->badgeText = button->badge->AddComponent<engine::TextLabel>();
    button->buttonIcon = object->CreateChild("icon");
    button->SetBadge("3");
    EXPECT_TRUE(button->badge->IsActiveSelf());
    EXPECT_EQ(button->badgeText->GetText(), "3");
    button->SetBadge("");
    EXPECT_FALSE(button->badge->IsActiveSelf());
    button->SetIcon(std::nullopt);
    EXPECT_FALSE(button->buttonIcon->IsActiveSelf());
    button->SetIcon(engine::render::TextureId{4});
    EXPECT_TRUE(button->buttonIcon->IsActiveSelf());
}

}  // namespace
