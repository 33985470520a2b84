#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/core/Component.h"
#include "Engine/core/Ref.h"
#include "Engine/core/Screen.h"
#include "Engine/localization/Locale.h"
#include "Engine/ui/Label.h"
#include "Engine/ui/Toggle.h"
#include "Source/ui/settings/ISetting.h"
#include "Source/ui/widgets/MButton.h"
#include "Source/ui/widgets/MSlider.h"
#include "Source/views/settings/LanguageSettings.h"

// The settings panel: language, three volumes, quality and vibration, each kept in the preference
// store and applied as soon as it is read or changed; the frame-rate cap and full-screen mode are
// applied from their stored values with their controls hidden; and the reset of the whole game
// behind a three-second window in which a second press cancels it.
class SettingsController : public engine::Component {
public:
    static constexpr std::array<int, 7> TARGET_FRAMERATES = {30, 60, 90, 120, 144, 240, 2147483647};
    static constexpr std::array<const char*, 3> QUALITY_SETTING_KEYS = {
        "SETTINGS_QUALITY_OPTION_LOW", "SETTINGS_QUALITY_OPTION_MEDIUM", "SETTINGS_QUALITY_OPTION_HIGH"};
    static constexpr float RESET_CANCEL_SECONDS = 3.0f;
    static constexpr float DEFAULT_VOLUME = 0.5f;
    static constexpr float DEFAULT_QUALITY = 2.0f;

    // What the reset does once its window has passed: empties the cloud copies, deletes the milestone
    // and starts a fresh game. Tests put their own here.
    static inline std::function<void()> resetGame;

    engine::Ref<engine::Toggle> fullscreenToggle;
    engine::Ref<engine::Toggle> vibrationToggle;
    engine::Ref<MSlider> fpsCapSlider;
    engine::Ref<MSlider> qualitySlider;
    engine::Ref<MSlider> sfxVolumeSlider;
    engine::Ref<MSlider> objectSfxVolumeSlider;
    engine::Ref<MSlider> musicVolumeSlider;
    engine::Ref<LanguageSettings> languageSettings;
    engine::Ref<MButton> saveButton;
    engine::Ref<MButton> resetButton;
    engine::Ref<engine::Label> versionText;

    // Mixer decibels of a volume in [0, 1]: -80 dB silent, about -12.3 dB at one half, 0 dB full.
    static float VolumeToDecibels(float volume);
    // The percentage a volume's label shows, a half going to the even neighbour.
    static int VolumePercent(float volume);
    // The index of the cap nearest the display's fastest refresh rate; the earlier on a tie, never
    // the unlimited one.
    static int DefaultFrameRateIndex(const std::vector<engine::Screen::Resolution>& resolutions);
    // Stored values read back from a file the player may have edited, brought into range.
    static float SafeVolume(float stored);
    static int SafeFrameRateIndex(float stored, int fallback);
    static int SafeQualityLevel(float stored);

    // The reset window counts down on unscaled time, also while the panel is closed.
    void TickReset(float unscaledDeltaTime);
    bool IsResetPending() const { return isCancelling; }

    // The reset and save buttons' handlers.
    void OnResetPressed();
    void OnSavePressed();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void RegisterVolume(MSlider* slider, const std::string& key, const std::string& parameter,
                        const std::string& labelKey);
    void ApplyLocale(const std::string& code);
    void UpdateLanguageTexts(const std::string& code);
    void SetResetText(const char* key);

    std::vector<std::unique_ptr<ISetting>> settings;
    std::vector<engine::Locale> locales;
    double highestFps = 0;
    bool isCancelling = false;
    bool resetCancelled = false;
    float resetTimeLeft = 0;
    float saveTimeLeft = 0;
};
