/*
 * Checks settings that tie a stored preference to a slider or toggle and hand each value to a
 * callback. Register loads the stored value or the default and calls back; later moves of the
 * control are converted, stored and passed on, and a locale change loads again. The tests record
 * the callback values and compare them with what the preference store holds. That store and the
 * selected locale are reached through static calls, so the fixture points the store at a temporary
 * folder and resets both afterwards.
 */
#include "Source/ui/settings/Setting.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/GameObject.h"
#include "Engine/io/PersistentData.h"
#include "Engine/io/PlayerPrefs.h"
#include "Engine/io/TemporaryFolder.h"
#include "Engine/localization/Localization.h"
#include "Engine/ui/Slider.h"
#include "Engine/ui/Toggle.h"

namespace {

class SettingTest : public ::testing::Test {
protected:
    SettingTest() {
        engine::PersistentData::SetPath(folder);
        slider = engine::GameObject::Create("slider")->AddComponent<engine::Slider>();
        toggle = engine::GameObject::Create("toggle")->AddComponent<engine::Toggle>();
    }
    // The path and the locale outlive the fixture. The path is moved off the test folder before
    // the members, and with them the temporary folder, are destroyed.
    ~SettingTest() override {
        engine::Localization::ClearSelectedLocale();
        engine::PersistentData::SetPath(folder / "elsewhere");
    }

    // Reopens the store from its file, as the next start of the game does.
    void Restart() {
        // Saving comes first, or the values would be lost with the switch. The read of a key while
        // the path points elsewhere makes the store take up the other path, so that returning to
        // the folder loads the file afresh.
        engine::PlayerPrefs::Save();
        engine::PersistentData::SetPath(folder / "elsewhere");
        engine::PlayerPrefs::HasKey("x");
        engine::PersistentData::SetPath(folder);
    }

    // Must stay ahead of the path below, which is initialised from it.
    engine::TemporaryFolder temporary{"setting-test"};
    std::filesystem::path folder = temporary.Path();
    engine::Application app;
    engine::Slider* slider;
    engine::Toggle* toggle;
};

TEST_F(SettingTest, ASliderSettingLoadsItsDefaultThenStoresEachMove) {
    std::vector<float> heard;
    {
        // The inner scope destroys this setting before the restart, so the second one is alone on
        // the slider and its single value can come only from the file.
        Setting<float, float> volume("sfx_vol", 0.5f, [&heard](float v) { heard.push_back(v); }, *slider);
        volume.Register();
        EXPECT_EQ(heard, std::vector<float>{0.5f});
        // Loading a default does not write it: the key appears only once the control moves.
        EXPECT_FALSE(engine::PlayerPrefs::HasKey("sfx_vol"));

        slider->SetValue(0.8f);
        EXPECT_EQ(heard, (std::vector<float>{0.5f, 0.8f}));
        EXPECT_EQ(engine::PlayerPrefs::GetFloat("sfx_vol", 0.0f), 0.8f);
    }
    Restart();
    heard.clear();
    Setting<float, float> volume("sfx_vol", 0.5f, [&heard](float v) { heard.push_back(v); }, *slider);
    volume.Register();
    EXPECT_EQ(heard, std::vector<float>{0.8f});
}

TEST_F(SettingTest, ABoolSettingIsStoredAsOneOrZero) {
    std::vector<bool> heard;
    Setting<bool, bool> vibration("vibration", true, [&heard](bool v) { heard.push_back(v); }, *toggle);
    // Puts the toggle on without raising its event, so the later switch to off is a real change
    // and the only one heard.
    toggle->SetIsOnWithoutNotify(true);
    vibration.Register();
    toggle->SetIsOn(false);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("vibration", -1), 0);

    struct Case {
        int stored;
        bool want;
    };
    // Only a stored 1 reads as true. 2 and -1 give false although they are not zero, and the
    // default of true is not used because the key exists.
    for (const Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
        engine::PlayerPrefs::SetInt("vibration", c.stored);
        heard.clear();
        Setting<bool, bool> reload("vibration", true, [&heard](bool v) { heard.push_back(v); }, *toggle);
        reload.Register();
        EXPECT_EQ(heard, std::vector<bool>{c.want}) << c.stored;
    }
}

TEST_F(SettingTest, AStringSettingStoresTheConvertersText) {
    std::vector<std::string> heard;
    const std::vector<std::string> codes{"en", "fr", "de"};
    // The default "en" is passed on as it is, while a move goes through the converter: position 2
    // picks codes[2], "de". A position past the last code would make at() throw, hence the range
    // of 0 to 2.
    Setting<std::string, float> locale(
        "locale_str", "en", [&heard](std::string v) { heard.push_back(v); }, *slider,
        [&codes](float position) { return codes.at(static_cast<std::size_t>(position)); });
    slider->SetRange(0.0f, 2.0f);
    slider->SetWholeNumbers(true);
    locale.Register();
    slider->SetValue(2.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"en", "de"}));
    EXPECT_EQ(engine::PlayerPrefs::GetString("locale_str", ""), "de");
}

TEST_F(SettingTest, ALocaleChangeReloadsEveryRegisteredSetting) {
    std::vector<float> volumes;
    std::vector<bool> toggles;
    Setting<float, float> volume("sfx_vol", 0.5f, [&volumes](float v) { volumes.push_back(v); }, *slider);
    Setting<bool, bool> vibration("vibration", true, [&toggles](bool v) { toggles.push_back(v); }, *toggle);
    volume.Register();
    vibration.Register();
    slider->SetValue(0.25f);

    // The volume reloads its stored 0.25, giving 0.5 at registration, 0.25 at the move and 0.25
    // here. The toggle never moved, so it has nothing stored and gets its default of true again.
    engine::Localization::SetSelectedLocale("fr");
    EXPECT_EQ(volumes, (std::vector<float>{0.5f, 0.25f, 0.25f}));
    EXPECT_EQ(toggles, (std::vector<bool>{true, true}));
}

TEST_F(SettingTest, AfterUnregisterNothingIsStoredOrCalled) {
    int calls = 0;
    int otherListener = 0;
    slider->onValueChanged.AddListener([&otherListener](float) { ++otherListener; });
    Setting<float, float> volume("sfx_vol", 0.5f, [&calls](float) { ++calls; }, *slider);
    volume.Register();
    volume.Unregister();
    slider->SetValue(0.75f);
    engine::Localization::SetSelectedLocale("de");
    // The one call came from Register; neither the move nor the locale change added another.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("sfx_vol"));
    // Other code listening to the same control keeps its listener.
    EXPECT_EQ(otherListener, 1);
}

TEST_F(SettingTest, ASettingRegisteredTwiceListensTwice) {
    int calls = 0;
    Setting<float, float> volume("sfx_vol", 0.5f, [&calls](float) { ++calls; }, *slider);
    volume.Register();
    volume.Register();
    // Drops the calls made by the two registrations, so the 2 below is purely one move heard by
    // two listeners. A single Unregister then removes both.
    calls = 0;
    slider->SetValue(0.75f);
    EXPECT_EQ(calls, 2);
    volume.Unregister();
    slider->SetValue(0.25f);
    EXPECT_EQ(calls, 2);
}

TEST_F(SettingTest, ASettingOutlivingItsControlNeverTouchesIt) {
    int calls = 0;
    // Held by pointer so that the destructor runs at a chosen moment: after the slider is freed
    // and after Unregister. Both must cope with a control that no longer exists.
    auto volume = std::make_unique<Setting<float, float>>("sfx_vol", 0.5f, [&calls](float) { ++calls; }, *slider);
    volume->Register();
    slider->GetGameObject()->Destroy();
    app.RunFrame(0.25f);
    volume->Unregister();
    volume.reset();
    EXPECT_EQ(calls, 1);
}

TEST_F(SettingTest, ADestroyedSettingStopsListening) {
    int calls = 0;
    {
        // Goes out of scope without Unregister, so its destructor alone must remove the slider and
        // locale listeners.
        Setting<float, float> volume("sfx_vol", 0.5f, [&calls](float) { ++calls; }, *slider);
        volume.Register();
    }
    slider->SetValue(0.75f);
    engine::Localization::SetSelectedLocale("fr");
    EXPECT_EQ(calls, 1);
}

TEST_F(SettingTest, ValuesOfOtherTypesArePassedOnUnstored) {
    std::vector<double> heard;
    Setting<double, float> precise("precise", 0.5, [&heard](double v) { heard.push_back(v); }, *slider);
    precise.Register();
    slider->SetValue(0.75f);
    // Register passes on no default for a type the store does not handle, so the move is the only
    // value heard. 0.75 is exact in both float and double, which allows the plain comparison.
    EXPECT_EQ(heard, std::vector<double>{0.75});
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("precise"));
}

TEST(SettingDefaultConverter, ConvertsBetweenNumbersAndToText) {
    EXPECT_EQ((Setting<float, float>::DefaultConverter(0.3f)), 0.3f);
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. 3e9 is above the largest
    // 32-bit int, 2147483647, and throws instead of wrapping.
    EXPECT_EQ((Setting<int, float>::DefaultConverter(2.5f)), 2);
    EXPECT_EQ((Setting<int, float>::DefaultConverter(3.5f)), 4);
    EXPECT_EQ((Setting<bool, float>::DefaultConverter(0.0f)), false);
    EXPECT_EQ((Setting<bool, float>::DefaultConverter(0.5f)), true);
    EXPECT_EQ((Setting<std::string, float>::DefaultConverter(0.5f)), "0.5");
    EXPECT_EQ((Setting<std::string, bool>::DefaultConverter(true)), "True");
    EXPECT_THROW((Setting<int, float>::DefaultConverter(3e9f)), std::overflow_error);
    EXPECT_THROW((Setting<float, std::string>::DefaultConverter("1")), std::invalid_argument);
}

TEST(SettingRegister, WithoutAControlIsAnError) {
    // Built without a control and given only a key, so Register has nothing to listen to and must
    // throw.
    Setting<float, float> orphan;
    orphan.key = "sfx_vol";
    EXPECT_THROW(orphan.Register(), std::logic_error);
}

}  // namespace
