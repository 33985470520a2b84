/*
 * Checks the settings from their pure conversions up to the working panel. The first tests call
 * static functions that turn volumes, display modes and stored numbers into usable values. The
 * panel tests then build the real controls, run a frame through SettingsManager, and read the
 * results from the engine's static audio, screen, locale and preference services. Stored
 * preferences must be written before Open, since its first frame applies them.
 */
#include "Source/views/settings/SettingsController.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "Engine/audio/AudioMixer.h"
#include "Engine/core/Application.h"
#include "Engine/core/ApplicationSettings.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Input.h"
#include "Engine/core/Screen.h"
#include "Engine/io/PersistentData.h"
#include "Engine/io/PlayerPrefs.h"
#include "Engine/io/TemporaryFolder.h"
#include "Engine/localization/Localization.h"
#include "Engine/ui/Canvas.h"
#include "Source/helpers/NumberFormatter.h"
#include "Source/views/settings/LanguageSettings.h"
#include "Source/views/settings/SettingsManager.h"
#include "Source/views/settings/SettingsPanel.h"

namespace {

TEST(SettingsValues, VolumesMapToDecibelsAndLabelsRoundHalfToEven) {
    EXPECT_FLOAT_EQ(SettingsController::VolumeToDecibels(0.0f), -80.0f);
    // Half volume lies near -12.3 dB, lower than the -6.02 dB that 20*log10(0.5) would give. Zero
    // has no finite logarithm, so silence is pinned at -80.
    EXPECT_NEAR(SettingsController::VolumeToDecibels(0.5f), -12.3f, 0.05f);
    EXPECT_FLOAT_EQ(SettingsController::VolumeToDecibels(1.0f), 0.0f);
    struct Case { float volume; int percent; };
    // A volume of 0.125 is 12.5 percent and goes to the even 12, where rounding half up would give
    // 13; 0.135 goes to 14.
    for (const Case c : {Case{0.125f, 12}, Case{0.135f, 14}, Case{0.5f, 50}, Case{1.0f, 100}})
        EXPECT_EQ(SettingsController::VolumePercent(c.volume), c.percent) << c.volume;
}

TEST(SettingsValues, TheDefaultCapIsTheNearestToTheFastestDisplayRate) {
    using R = engine::Screen::Resolution;
    struct Case { std::vector<R> modes; int index; };
    // A mode carries its rate as numerator and denominator. With modes at 60 and 120 the faster
    // one counts, giving index 3. A rate of 1000 lies above the finite caps and stops at 5,
    // because 6 is the unlimited entry, and an empty mode list falls back to 1.
    const Case cases[] = {
        {{{1920, 1080, 60, 1}}, 1},
        {{{1920, 1080, 60, 1}, {1920, 1080, 120, 1}}, 3},
        {{{1920, 1080, 75, 1}}, 1},          // 15 from both 60 and 90: the earlier wins
        {{{1920, 1080, 60000, 1001}}, 1},    // 59.94 Hz
        {{{1920, 1080, 1000, 1}}, 5},        // never the unlimited entry
        {{{1920, 1080, 0, 1}}, 1},           // a rate the display does not report counts as 60
        {{}, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(SettingsController::DefaultFrameRateIndex(c.modes), c.index);
}

TEST(SettingsValues, HandEditedValuesAreBroughtIntoRange) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The second argument is the fallback for a value that is no number: NaN gives 1, while 99 and
    // -3 are clamped to the ends 6 and 0. Fractions are cut off, so 2.9 becomes 2 and not 3.
    EXPECT_EQ(SettingsController::SafeFrameRateIndex(99.0f, 1), 6);
    EXPECT_EQ(SettingsController::SafeFrameRateIndex(-3.0f, 1), 0);
    EXPECT_EQ(SettingsController::SafeFrameRateIndex(nan, 1), 1);
    EXPECT_EQ(SettingsController::SafeFrameRateIndex(2.9f, 1), 2);
    EXPECT_EQ(SettingsController::SafeQualityLevel(7.0f), 2);
    EXPECT_EQ(SettingsController::SafeQualityLevel(-1.0f), 0);
    // Infinity still has a direction and clamps to the top level, unlike NaN, which compares false
    // with everything and needs a default of its own.
    EXPECT_EQ(SettingsController::SafeQualityLevel(inf), 2);
    EXPECT_EQ(SettingsController::SafeVolume(4.0f), 1.0f);
    EXPECT_EQ(SettingsController::SafeVolume(nan), 0.5f);
}

// Gives a panel test its own data folder and replaces the game reset with a counter. The services
// it touches are static, so the destructor puts them back; otherwise a locale or frame rate set by
// one test would leak into the next.
class SettingsPanelTest : public ::testing::Test {
protected:
    SettingsPanelTest() {
        engine::PersistentData::SetPath(folder);
        SettingsController::resetGame = [this] { ++resets; };
    }
    ~SettingsPanelTest() override {
        // The hook captures this fixture, so it must be cleared before the fixture is gone.
        SettingsController::resetGame = nullptr;
        engine::Input::Reset();
        engine::Localization::ClearSelectedLocale();
        engine::ApplicationSettings::Reset();
        engine::Screen::Reset();
        engine::PersistentData::SetPath(folder / "elsewhere");
    }

    // Builds the panel and runs its first frame, which applies and hides it.
    SettingsController* Open() {
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        SettingsController* controller = SettingsPanel::Build(canvas);
        // The manager sits on an object of its own, apart from the panel. It can therefore go on
        // receiving frames while the panel is inactive, which opening by Escape and the running
        // reset countdown depend on.
        manager = engine::GameObject::Create("SettingsManager")->AddComponent<SettingsManager>();
        manager->settingsController = controller;
        app.RunFrame(0.1f);
        return controller;
    }

    // Order matters here: folder is initialised from temporary, and app is destroyed before the
    // temporary folder because it is declared after it.
    engine::TemporaryFolder temporary{"settings-panel-test"};
    std::filesystem::path folder = temporary.Path();
    engine::Application app;
    SettingsManager* manager = nullptr;
    int resets = 0;
};

TEST_F(SettingsPanelTest, AFirstStartAppliesTheDefaultsAndStartsClosed) {
    SettingsController* panel = Open();
    EXPECT_FALSE(panel->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(engine::Localization::GetSelectedLocaleCode(), "en");
    EXPECT_TRUE(engine::Screen::IsFullScreen());
    EXPECT_EQ(engine::Screen::GetSleepTimeout(), engine::Screen::SleepTimeout::NeverSleep);
    EXPECT_EQ(engine::ApplicationSettings::GetQualityLevel(), 2);
    // This is the cap at index 1, the default for a 60 Hz display.
    EXPECT_EQ(engine::ApplicationSettings::GetTargetFrameRate(), 60);
    float db = 0;
    ASSERT_TRUE(engine::AudioMixer::GetParameter("Music_Volume", db));
    EXPECT_NEAR(db, -12.3f, 0.05f);
    EXPECT_EQ(panel->sfxVolumeSlider->label->GetText(), "Sound effects: 50%");
    EXPECT_FALSE(panel->fpsCapSlider->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(panel->fullscreenToggle->GetGameObject()->IsActiveSelf());
}

TEST_F(SettingsPanelTest, HandEditedPreferencesFallBackInsteadOfIndexingOutOfRange) {
    // The huge number clamps to index 6, the unlimited entry, whose target frame rate is the
    // largest int. The other stored values likewise end at 0, at full volume and at "en".
    engine::PlayerPrefs::SetFloat("fps_cap_2", 1e9f);
    engine::PlayerPrefs::SetFloat("quality", -40.0f);
    engine::PlayerPrefs::SetFloat("sfx_vol", 12.0f);
    engine::PlayerPrefs::SetString("locale_str", "xx-nowhere");
    SettingsController* panel = Open();
    EXPECT_EQ(engine::ApplicationSettings::GetTargetFrameRate(), std::numeric_limits<int>::max());
    EXPECT_EQ(engine::ApplicationSettings::GetQualityLevel(), 0);
    EXPECT_EQ(panel->sfxVolumeSlider->label->GetText(), "Sound effects: 100%");
    EXPECT_EQ(engine::Localization::GetSelectedLocaleCode(), "en");
}

TEST_F(SettingsPanelTest, CountersRedrawnOnALanguageChangeAlreadyUseItsNumberFormat) {
    // Heard before the panel's own handlers, as the HUD's counters are, which are built first.
    std::string redrawn;
    const auto token = engine::Localization::OnSelectedLocaleChanged().Subscribe(
        [&redrawn] { redrawn = NumberFormatter::FormatBigInteger(BigDecimal(1500)); });
    SettingsController* panel = Open();
    // One step back from "en" selects "de". The subscriber formats 1500 inside the change event,
    // so "1.5Tsd." proves that the number format was switched before the listeners were called.
    panel->languageSettings->PreviousValue();
    // The handler holds a reference to a local string, so it must not outlive this test.
    engine::Localization::OnSelectedLocaleChanged().Unsubscribe(token);
    EXPECT_EQ(engine::Localization::GetSelectedLocaleCode(), "de");
    EXPECT_EQ(redrawn, "1.5Tsd.");
    engine::PlayerPrefs::DeleteKey("locale_str");
}

TEST_F(SettingsPanelTest, ASliderStepIsHeardStoredAndShownAtOnce) {
    SettingsController* panel = Open();
    panel->objectSfxVolumeSlider->slider->SetValue(1.0f);
    // Starts at a value that differs from the expected one, as does the default passed to
    // GetFloat, so a write that never happened cannot pass. No frame runs after SetValue: the
    // slider's callback does all the work.
    float db = -1;
    ASSERT_TRUE(engine::AudioMixer::GetParameter("Obj_SFX_Volume", db));
    EXPECT_FLOAT_EQ(db, 0.0f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("obj_sfx_vol", 0), 1.0f);
    EXPECT_EQ(panel->objectSfxVolumeSlider->label->GetText(), "Carnival sounds: 100%");
}

TEST_F(SettingsPanelTest, EscapeOpensAndClosesThePanel) {
    SettingsController* panel = Open();
    for (const bool open : {true, false}) {
        // Begins a new input frame so that the key, released at the end of the last pass, counts
        // as a fresh press. The first pass opens the panel and the second closes it.
        engine::Input::BeginFrame();
        engine::Input::SetKey(engine::Input::KEY_ESCAPE, true);
        app.RunFrame(0.1f);
        engine::Input::SetKey(engine::Input::KEY_ESCAPE, false);
        EXPECT_EQ(panel->GetGameObject()->IsActiveSelf(), open);
    }
}

TEST_F(SettingsPanelTest, ASecondPressWithinThreeSecondsCancelsTheReset) {
    SettingsController* panel = Open();
    panel->OnResetPressed();
    EXPECT_EQ(panel->resetButton->GetText(), "Resetting... tap to cancel");
    panel->TickReset(1.0f);
    panel->OnResetPressed();
    EXPECT_EQ(panel->resetButton->GetText(), "Reset canceled");
    // This third press comes while the cancel message is still up and must not start a countdown.
    // Had it done so, the reset would still be pending after 2.5 of its 3 seconds.
    panel->OnResetPressed();
    panel->TickReset(2.5f);
    EXPECT_EQ(panel->resetButton->GetText(), "Reset progress");
    EXPECT_FALSE(panel->IsResetPending());
    EXPECT_EQ(resets, 0);
}

TEST_F(SettingsPanelTest, OnePressResetsAfterThreeSecondsEvenWithThePanelClosed) {
    SettingsController* panel = Open();
    panel->OnResetPressed();
    ASSERT_FALSE(panel->GetGameObject()->IsActiveSelf());
    // 29 frames of 0.1 make 2.9 seconds, just short of the limit. The longer frame after them
    // reaches 3.05, clear of any rounding error in the sum at exactly 3.
    for (int i = 0; i < 29; ++i) app.RunFrame(0.1f);
    EXPECT_EQ(resets, 0);
    app.RunFrame(0.15f);
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(panel->resetButton->IsInteractable());
}

}  // namespace
