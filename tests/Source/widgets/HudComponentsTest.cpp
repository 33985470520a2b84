/*
 * Covers the small parts of the game's HUD: a slider that reports on release, a toggle with
 * picture and sound, panels that hide the HUD, and the play time display. Each test builds its own
 * objects and drives them with pointer frames, activation or stored data. The sound times and the
 * data store are static, so the fixture clears them to keep one test from affecting the next.
 */
#include <memory>
#include <vector>

#include "Engine/core/AudioClip.h"
#include "Engine/ui/CanvasGroup.h"
#include "Source/core/AudioManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/ui/widgets/GameTimer.h"
#include "Source/ui/widgets/HudDisabler.h"
#include "Source/ui/widgets/HudDisablerController.h"
#include "Source/ui/widgets/MSlider.h"
#include "Source/ui/widgets/MToggle.h"
#include "WidgetFixture.h"

namespace {

class HudComponentsTest : public widgettest::WidgetFixture {
protected:
    HudComponentsTest() {
        // The times outlive an AudioManager, so entries of an earlier test have to go before this
        // one counts sounds.
        AudioManager::lastPlayedTime.clear();
        audio = engine::GameObject::Create("audio")->AddComponent<AudioManager>();
        audio->audioClips.clickSound = std::make_shared<engine::AudioClip>("click", 0.1f);
    }
    ~HudComponentsTest() override {
        AudioManager::lastPlayedTime.clear();
        GlobalDataStore::ds = DataStore();
    }

    AudioManager* audio = nullptr;
};

TEST_F(HudComponentsTest, ASliderReportsOnceWhenLetGo) {
    engine::RectTransform* track = Box("Slider", nullptr, 100, 100, 1000, 40);
    auto* slider = track->GetGameObject()->AddComponent<engine::Slider>();
    auto* wrapper = track->GetGameObject()->AddComponent<MSlider>();
    wrapper->slider = slider;
    std::vector<float> reported;
    wrapper->onValueChangedAndMouseUp().AddListener([&](float value) { reported.push_back(value); });
    int steps = 0;
    slider->onValueChanged.AddListener([&](float) { ++steps; });

    Frame({300, 120}, false);
    Frame({300, 120}, true);
    // The track starts at x = 100 and is 1000 wide, so x = 900 stands for (900 - 100) / 1000 =
    // 0.8. The loop makes 30 moves, well over the 10 steps asked for below.
    for (float x = 320; x <= 900; x += 20) Frame({x, 120}, true);
    EXPECT_TRUE(reported.empty()) << "nothing while dragging";
    EXPECT_GT(steps, 10) << "the toolkit's own event follows every step";
    Frame({900, 120}, false);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NEAR(reported[0], 0.8f, 1e-3f);
}

TEST_F(HudComponentsTest, AToggleSwapsItsPictureAndClicks) {
    engine::RectTransform* box = Box("Toggle", nullptr, 0, 0, 100, 100);
    // Kept inactive until the toggle, the image and both sprites are set, as the wrapper uses them
    // when it starts.
    box->GetGameObject()->SetActive(false);
    auto* toggle = box->GetGameObject()->AddComponent<engine::Toggle>();
    auto* wrapper = box->GetGameObject()->AddComponent<MToggle>();
    wrapper->toggle = toggle;
    wrapper->toggleImage = box->GetGameObject()->GetComponent<engine::Image>();
    wrapper->onSprite.texture = 7;
    wrapper->offSprite.texture = 8;
    box->GetGameObject()->SetActive(true);
    app.RunFrame(FRAME);
    EXPECT_EQ(audio->GetPlayCount(), 1u) << "the first start clicks too";
    EXPECT_EQ(wrapper->toggleImage->GetSprite()->texture, 8u);
    // Puts time between the two click sounds. The pointer rests outside the 100 by 100 box, so it
    // cannot flip the toggle.
    Seconds(0.2f, {500, 500}, false);
    // Changed by code, without a pointer or a further frame: picture and sound follow from the
    // value change itself.
    toggle->SetIsOn(true);
    EXPECT_EQ(wrapper->toggleImage->GetSprite()->texture, 7u);
    EXPECT_EQ(audio->GetPlayCount(), 2u);
}

TEST_F(HudComponentsTest, TheHudStaysHiddenUntilEveryPanelThatHidesItCloses) {
    engine::GameObject* root = engine::GameObject::Create("Screens");
    root->SetActive(false);
    auto* controller = root->AddComponent<HudDisablerController>();
    auto* hud = engine::GameObject::Create("Hud")->AddComponent<engine::CanvasGroup>();
    controller->_disabledObjects = {hud};
    engine::GameObject* first = root->CreateChild("First");
    engine::GameObject* second = root->CreateChild("Second");
    first->AddComponent<HudDisabler>();
    second->AddComponent<HudDisabler>();
    // Both panels are switched off before the root goes on, so neither counts as open and the HUD
    // starts visible.
    first->SetActive(false);
    second->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(hud->alpha, 1.0f);

    // Two panels are open from here on. Closing one leaves one still hiding the HUD, so a plain
    // on/off flag would show it too early.
    first->SetActive(true);
    second->SetActive(true);
    EXPECT_EQ(hud->alpha, 0.0f);
    first->SetActive(false);
    EXPECT_EQ(hud->alpha, 0.0f) << "the second panel still hides it";
    second->SetActive(false);
    EXPECT_EQ(hud->alpha, 1.0f);
    EXPECT_TRUE(hud->interactable) << "only the alpha changes";

    // Has no parent, so there is no controller above it to find; switching it on and off must
    // leave the other controller's HUD alone.
    engine::GameObject* orphan = engine::GameObject::Create("Orphan");
    orphan->AddComponent<HudDisabler>();
    orphan->SetActive(false);
    EXPECT_EQ(hud->alpha, 1.0f) << "a disabler without a controller does nothing";
}

TEST_F(HudComponentsTest, TheTimerShowsTotalPlayTime) {
    auto* timer = engine::GameObject::Create("Timer")->AddComponent<GameTimer>();
    timer->timerText = timer->GetGameObject()->AddComponent<engine::Label>();
    // 86400 + 3600 + 60 + 1: one day, one hour, one minute and one second, so each field shows 01.
    GlobalDataStore::ds.totalElapsedGameTime = 90061;
    app.RunFrame(FRAME);
    EXPECT_EQ(timer->timerText->GetText(), "01:01:01:01");
}

}  // namespace
