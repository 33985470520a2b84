/*
 * Connects the panel's controls to stored preferences and to the engine systems they steer. Start
 * wraps each control in a Setting made of a preference key, a default and an apply function, and
 * keeps it in one list that OnDestroy unregisters. The apply functions bring the stored value into
 * range, pass it to the engine or mixer, then write the result back to the label and control
 * without raising another change. A language change also re-reads the number format. Reset and
 * save run on countdowns that move only when TickReset is called, so it must be called from
 * outside each frame, even with the panel closed.
 */
#include "Source/views/settings/SettingsController.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include <spdlog/spdlog.h>

#include "Engine/core/ApplicationSettings.h"
#include "Engine/core/GameObject.h"
#include "Engine/localization/Localization.h"
#include "Source/CloudSaveLogic.h"
#include "Source/core/AudioManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/data/Milestones.h"
#include "Source/helpers/NumberFormatter.h"
#include "Source/lib/Vibro/VibrationManager.h"
#include "Source/localization/LocalizationHelper.h"
#include "Source/ui/settings/Setting.h"

namespace {

constexpr const char* FALLBACK_LOCALE = "en";

// The default action behind resetGame, called from TickReset once an uncancelled window has run
// out.
void ResetEverything() {
    CloudSaveLogic::ResetAll();
    MilestonesManager::ResetAll();
    // A fresh game is written before the scene reloads; nothing waits for it here.
    static_cast<void>(GlobalDataStore::ResetAll(std::nullopt));
}

std::string Localized(const std::string& key, const engine::LocalizationArgs& args = {}) {
    return LocalizationHelper::GetLocalizedString(key, args);
}

// The text less its last count characters (not bytes), so no glyph is cut in half.
std::string DropLastCharacters(const std::string& text, std::size_t count) {
    // Walks back one UTF-8 character at a time: a byte of the form 10xxxxxx continues a character,
    // so the inner loop moves on to its lead byte. Dropping one character from "né" (6E C3 A9)
    // steps over A9 to C3 and leaves "n". A count larger than the text gives an empty string.
    std::size_t end = text.size();
    while (count > 0 && end > 0) {
        --end;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        --count;
    }
    return text.substr(0, end);
}

// Used for the log line in Start; -1 marks a slider that is not there, which no real volume can
// produce.
int SliderPercent(const engine::Ref<MSlider>& control) {
    const MSlider* shown = control.Get();
    const engine::Slider* slider = shown ? shown->slider.Get() : nullptr;
    return slider ? SettingsController::VolumePercent(slider->GetValue()) : -1;
}

}  // namespace

// The power curve spreads the quiet end over more of the slider than a straight line would: 0
// gives -80 dB, 0.1 about -34 dB and 1 gives 0 dB. The volume must not be negative, since a
// fractional power of a negative number is NaN; SafeVolume sees to that in RegisterVolume.
float SettingsController::VolumeToDecibels(float volume) { return std::pow(volume, 0.24f) * 80.0f - 80.0f; }

int SettingsController::VolumePercent(float volume) {
    const float percent = volume * 100.0f;
    // nearbyint follows the current rounding mode, by default half to even: 0.125 gives 12.5 and
    // shows 12, 0.375 gives 37.5 and shows 38.
    return static_cast<int>(std::nearbyint(percent));
}

int SettingsController::DefaultFrameRateIndex(const std::vector<engine::Screen::Resolution>& resolutions) {
    // A display that reports no rate (0 Hz) is taken to run at the usual 60.
    double highest = 0;
    // Rates are fractions, so 60000/1001 counts as about 59.94 Hz. A zero denominator is skipped
    // rather than divided by.
    for (const auto& resolution : resolutions)
        if (resolution.refreshRateDenominator != 0)
            highest = std::max(highest, static_cast<double>(resolution.refreshRateNumerator) /
                                            static_cast<double>(resolution.refreshRateDenominator));
    if (highest <= 0) highest = engine::ApplicationSettings::DEFAULT_FRAME_RATE;
    int best = 0;
    // The bound i + 1 < size leaves out the last entry, the unlimited cap. The strict comparison
    // keeps the earlier entry on a tie: at 75 Hz both 60 and 90 are 15 away, so index 1 (60)
    // stays. At 165 Hz, 144 is nearer than 240, which gives index 4.
    for (int i = 1; i + 1 < static_cast<int>(TARGET_FRAMERATES.size()); ++i)
        if (std::abs(TARGET_FRAMERATES[i] - highest) < std::abs(TARGET_FRAMERATES[best] - highest)) best = i;
    return best;
}

float SettingsController::SafeVolume(float stored) {
    // NaN has to be caught before the clamp, because every comparison with it is false and clamp
    // would hand it back unchanged.
    if (!std::isfinite(stored)) return DEFAULT_VOLUME;
    return std::clamp(stored, 0.0f, 1.0f);
}

int SettingsController::SafeFrameRateIndex(float stored, int fallback) {
    if (!std::isfinite(stored)) return fallback;
    // Clamped while still a float, since converting an out-of-range float to int is undefined. 2.9
    // becomes 2, -0.5 becomes 0 and 9 becomes 6, the last cap.
    return static_cast<int>(std::clamp(std::floor(stored), 0.0f, static_cast<float>(TARGET_FRAMERATES.size() - 1)));
}

int SettingsController::SafeQualityLevel(float stored) {
    if (!std::isfinite(stored)) return static_cast<int>(DEFAULT_QUALITY);
    // Same order as for the frame rate: 1.9 becomes 1 and 7 becomes 2, so the result can index
    // QUALITY_SETTING_KEYS directly.
    return static_cast<int>(std::clamp(std::trunc(stored), 0.0f, static_cast<float>(QUALITY_SETTING_KEYS.size() - 1)));
}

void SettingsController::Awake() {
    // Filled only when empty, so an action assigned beforehand stays in place. The member is
    // static and therefore shared by all instances.
    if (!resetGame) resetGame = ResetEverything;
    NumberFormatter::InitLocaleNumberFormat();
    engine::Screen::SetSleepTimeout(engine::Screen::SleepTimeout::NeverSleep);
}

void SettingsController::Start() {
    // Loaded first, because the stepper's range, both index conversions below and ApplyLocale all
    // look things up in this list.
    locales = engine::Localization::GetAvailableLocales();
    LanguageSettings* language = languageSettings.Get();
    if (language) {
        language->SetMinMaxValues(0, static_cast<int>(locales.size()) - 1);
        // This listener only redraws the language texts; switching the language itself is the work
        // of the setting below. The range check matters because UpdateLanguageTexts gives the
        // stepper -1 for a code it cannot find.
        language->onValueChanged.AddListener([this](float index) {
            const int i = static_cast<int>(index);
            if (i >= 0 && i < static_cast<int>(locales.size())) UpdateLanguageTexts(locales[i].code);
        });
        const std::string defaultCode = engine::Localization::GetSelectedLocaleCode().value_or(FALLBACK_LOCALE);
        // The preference holds the locale code while the control holds an index, so a stored
        // choice keeps its meaning if the list changes order. The last function turns the
        // stepper's index into a code.
        auto locale = std::make_unique<Setting<std::string, float>>(
            "locale_str", defaultCode, [this](std::string code) { ApplyLocale(code); }, *language,
            [this](float index) {
                const int i = static_cast<int>(index);
                return i >= 0 && i < static_cast<int>(locales.size()) ? locales[i].code : std::string(FALLBACK_LOCALE);
            });
        settings.push_back(std::move(locale));
        settings.back()->Register();
    }

    if (engine::Toggle* toggle = fullscreenToggle.Get()) {
        settings.push_back(std::make_unique<Setting<bool, bool>>(
            "fullscreen", true,
            [this](bool on) {
                engine::Screen::SetFullScreen(on);
                // The toggle is fetched again on each call, as it may be gone by then, and set
                // without notifying, so that applying a value does not count as a new change by
                // the player.
                if (engine::Toggle* shown = fullscreenToggle.Get()) shown->SetIsOnWithoutNotify(on);
            },
            *toggle));
        settings.back()->Register();
    }
    if (engine::Toggle* toggle = vibrationToggle.Get()) {
        settings.push_back(std::make_unique<Setting<bool, bool>>(
            "vibration", true,
            [this](bool on) {
                Managers::VibrationManager::IsVibrationEnable = on;
                if (engine::Toggle* shown = vibrationToggle.Get()) shown->SetIsOnWithoutNotify(on);
            },
            *toggle));
        settings.back()->Register();
    }

    RegisterVolume(sfxVolumeSlider.Get(), "sfx_vol", "SFX_Volume", "SETTINGS_SFX_VOLUME_LABEL");
    RegisterVolume(objectSfxVolumeSlider.Get(), "obj_sfx_vol", "Obj_SFX_Volume", "SETTINGS_OBJ_SFX_VOLUME_LABEL");
    RegisterVolume(musicVolumeSlider.Get(), "music_vol", "Music_Volume", "SETTINGS_MUSIC_VOLUME_LABEL");

    // Worked out once and captured by value below, where it serves both as the default and as the
    // replacement for a stored value that is not finite.
    const int defaultFps = DefaultFrameRateIndex(engine::Screen::GetResolutions());
    if (MSlider* fps = fpsCapSlider.Get(); fps && fps->slider.Get()) {
        engine::Slider& slider = *fps->slider.Get();
        slider.SetRange(0, static_cast<float>(TARGET_FRAMERATES.size() - 1));
        slider.SetWholeNumbers(true);
        // What is stored is the index into TARGET_FRAMERATES, not the rate: 3 stands for 120
        // frames per second.
        settings.push_back(std::make_unique<Setting<float, float>>(
            "fps_cap_2", static_cast<float>(defaultFps),
            [this, defaultFps](float value) {
                const int index = SafeFrameRateIndex(value, defaultFps);
                const int rate = TARGET_FRAMERATES[index];
                engine::ApplicationSettings::SetTargetFrameRate(rate);
                MSlider* shown = fpsCapSlider.Get();
                if (!shown) return;
                // The last cap is the largest int, which is shown as a word instead of its digits.
                const std::string text = rate == std::numeric_limits<int>::max()
                                             ? Localized("SETTINGS_FPS_CAP_UNLIMITED")
                                             : std::to_string(rate);
                if (engine::Label* label = shown->label.Get())
                    label->SetText(Localized("SETTINGS_FPS_CAP_LABEL", {{"value", text}}));
                if (engine::Slider* control = shown->slider.Get()) control->SetValueWithoutNotify(static_cast<float>(index));
            },
            slider));
        settings.back()->Register();
    }

    if (MSlider* quality = qualitySlider.Get(); quality && quality->slider.Get()) {
        engine::Slider& slider = *quality->slider.Get();
        slider.SetRange(0, static_cast<float>(QUALITY_SETTING_KEYS.size() - 1));
        slider.SetWholeNumbers(true);
        // Stored as the level's index, so the default of 2 selects the high option.
        settings.push_back(std::make_unique<Setting<float, float>>(
            "quality", DEFAULT_QUALITY,
            [this](float value) {
                const int level = SafeQualityLevel(value);
                engine::ApplicationSettings::SetQualityLevel(level);
                MSlider* shown = qualitySlider.Get();
                if (!shown) return;
                if (engine::Label* label = shown->label.Get())
                    label->SetText(
                        Localized("SETTINGS_QUALITY_LABEL", {{"value", Localized(QUALITY_SETTING_KEYS[level])}}));
                if (engine::Slider* control = shown->slider.Get()) control->SetValueWithoutNotify(static_cast<float>(level));
            },
            slider));
        settings.back()->Register();
    }

    if (MButton* save = saveButton.Get()) {
        save->GetGameObject()->SetActive(false);
        // Cleared before subscribing, so a press runs OnSavePressed once and nothing subscribed
        // earlier.
        save->onClick.Clear();
        save->onClick.Subscribe([this] { OnSavePressed(); });
    }
    isCancelling = false;
    resetCancelled = false;
    if (MButton* reset = resetButton.Get()) {
        reset->onClick.Clear();
        reset->onClick.Subscribe([this] { OnResetPressed(); });
        SetResetText("SETTINGS_RESET_BUTTON_DEFAULT");
    }
    // These controls are hidden only after their settings are registered, so hiding them does not
    // keep the settings from being set up.
    if (engine::Toggle* toggle = fullscreenToggle.Get()) toggle->GetGameObject()->SetActive(false);
    if (MSlider* fps = fpsCapSlider.Get()) fps->GetGameObject()->SetActive(false);
    if (engine::Toggle* toggle = vibrationToggle.Get()) toggle->GetGameObject()->SetActive(true);
    if (engine::Label* version = versionText.Get()) version->SetText("v" + engine::ApplicationSettings::GetVersion());

    spdlog::info("Settings applied: locale {}, sound effects {}%, carnival sounds {}%, music {}%, quality {}, "
                 "frame rate {}, full screen {}",
                 engine::Localization::GetSelectedLocaleCode().value_or("none"), SliderPercent(sfxVolumeSlider),
                 SliderPercent(objectSfxVolumeSlider), SliderPercent(musicVolumeSlider),
                 engine::ApplicationSettings::GetQualityLevel(), engine::ApplicationSettings::GetTargetFrameRate(),
                 engine::Screen::IsFullScreen());
    // Comes last, once everything above is registered. From here on the panel is inactive until
    // something opens it.
    GetGameObject()->SetActive(false);
}

void SettingsController::OnDestroy() {
    // The apply functions capture this controller, so the settings are detached before they are
    // destroyed along with it.
    for (const auto& setting : settings) setting->Unregister();
    settings.clear();
}

void SettingsController::RegisterVolume(MSlider* control, const std::string& key, const std::string& parameter,
                                        const std::string& labelKey) {
    // Without a slider nothing is registered, so the stored volume of that channel is not applied
    // either.
    if (!control || !control->slider.Get()) return;
    // The function below outlives this call, so it holds a Ref it can test rather than the raw
    // pointer, and its own copies of the strings.
    const engine::Ref<MSlider> shown(control);
    // Every step of a drag is heard and stored, not only the release.
    settings.push_back(std::make_unique<Setting<float, float>>(
        key, DEFAULT_VOLUME,
        [shown, parameter, labelKey](float stored) {
            // A stored 1.5 becomes 1.0, is sent to the mixer as 0 dB and is shown as 100. The
            // mixer is set before the slider is checked, so the volume takes effect even when the
            // control is gone.
            const float volume = SafeVolume(stored);
            AudioManager::SetVolume(parameter, VolumeToDecibels(volume));
            MSlider* slider = shown.Get();
            if (!slider) return;
            if (engine::Label* label = slider->label.Get())
                label->SetText(Localized(labelKey, {{"percent", VolumePercent(volume)}}));
            if (engine::Slider* track = slider->slider.Get()) track->SetValueWithoutNotify(volume);
        },
        *control->slider.Get()));
    settings.back()->Register();
}

void SettingsController::ApplyLocale(const std::string& stored) {
    // A code no table answers to (a hand-edited file, a removed language) falls back to English.
    std::string code = stored;
    const auto known = [&](const std::string& c) {
        return std::any_of(locales.begin(), locales.end(), [&](const engine::Locale& l) { return l.code == c; });
    };
    if (!known(code)) {
        if (!stored.empty()) spdlog::warn("Unknown locale '{}' in the preferences; using {}", stored, FALLBACK_LOCALE);
        // The condition groups as (English known or list empty), then the choice. With only "de"
        // and "fr" available, an unknown code becomes "de"; with no locales at all it becomes
        // "en".
        code = known(FALLBACK_LOCALE) || locales.empty() ? FALLBACK_LOCALE : locales.front().code;
    }
    // The number format follows the language before the change is announced: the counters redraw
    // on the announcement and would otherwise keep the old language's suffixes.
    NumberFormatter::SetLocaleOverride(code);
    NumberFormatter::InitLocaleNumberFormat();
    // The override serves only the initialisation above and is lifted before the new locale is
    // selected.
    NumberFormatter::SetLocaleOverride(std::nullopt);
    engine::Localization::SetSelectedLocale(code);
    UpdateLanguageTexts(code);
}

// Reached from the stepper's listener and from ApplyLocale, so caption, name and index agree
// whichever side the change came from.
void SettingsController::UpdateLanguageTexts(const std::string& code) {
    LanguageSettings* language = languageSettings.Get();
    if (!language) return;
    const auto found =
        std::find_if(locales.begin(), locales.end(), [&](const engine::Locale& l) { return l.code == code; });
    // The caption is the label text with nothing in the value's place, less its last three
    // characters. The language name has a label of its own, so a translation of this key must end
    // in three characters that can go.
    if (engine::Label* caption = language->label.Get())
        caption->SetText(DropLastCharacters(Localized("SETTINGS_LANGUAGE_LABEL", {{"value", ""}}), 3));
    if (engine::Label* name = language->languageLabel.Get()) {
        std::string shown;
        if (found != locales.end()) shown = !found->displayName.empty() ? found->displayName : found->code;
        name->SetText(shown);
    }
    // The distance from the start of the list is the index: the third locale gives 2, an unknown
    // code -1.
    language->SetValue(found == locales.end() ? -1 : static_cast<int>(found - locales.begin()));
    NumberFormatter::InitLocaleNumberFormat();
}

void SettingsController::SetResetText(const char* key) {
    if (MButton* reset = resetButton.Get()) reset->SetText(Localized(key));
}

void SettingsController::OnResetPressed() {
    // A second press only marks the reset as cancelled; the countdown runs on, and the cancelled
    // text stays until it ends. Presses at 0 s and 1 s bring the default text back at 3 s with
    // nothing reset, and further presses in between change nothing.
    if (isCancelling) {
        resetCancelled = true;
        SetResetText("SETTINGS_RESET_BUTTON_CANCELED");
        return;
    }
    SetResetText("SETTINGS_RESET_BUTTON_RESETTING");
    isCancelling = true;
    // Cleared for each new window, or one cancelled reset would cancel the next as well.
    resetCancelled = false;
    resetTimeLeft = RESET_CANCEL_SECONDS;
}

void SettingsController::OnSavePressed() {
    MButton* save = saveButton.Get();
    // Disabled until TickReset ends the one-second pause, which blocks repeated saves.
    if (save) save->SetInteractable(false);
    try {
        GlobalDataStore::Save(true, false, true, false);
        if (save) save->SetText(Localized("SETTINGS_SAVE_BUTTON_SAVED"));
    } catch (const std::exception& e) {
        // A failed save is logged and goes no further; the button keeps its text and is enabled
        // again after the same pause.
        spdlog::error("{}", e.what());
    }
    saveTimeLeft = 1.0f;
}

void SettingsController::TickReset(float unscaledDeltaTime) {
    // The subtraction happens only while time is left, so the button is restored once: 0.010 less
    // a 0.016 frame gives -0.006, and the next call fails the first test.
    if (saveTimeLeft > 0 && (saveTimeLeft -= unscaledDeltaTime) <= 0) {
        if (MButton* save = saveButton.Get()) {
            save->SetText(Localized("SETTINGS_SAVE_BUTTON_DEFAULT"));
            save->SetInteractable(true);
        }
    }
    if (!isCancelling) return;
    resetTimeLeft -= unscaledDeltaTime;
    if (resetTimeLeft > 0) return;
    // The pending state ends before the action runs, so IsResetPending is already false inside
    // resetGame.
    isCancelling = false;
    SetResetText("SETTINGS_RESET_BUTTON_DEFAULT");
    if (resetCancelled) return;
    // Disabled before the reset starts, so no new window can be opened from the button while it is
    // under way.
    if (MButton* reset = resetButton.Get()) reset->SetInteractable(false);
    if (resetGame) resetGame();
}
