/*
 * Runs the rune panel: shows the balance, the collectors and the mission's progress, and sells
 * collectors. Update polls what can change from frame to frame, while the collector count and the
 * price caption are rewritten on events, on start and after a purchase. The number of rune
 * upgrades available goes to two helpers made in Start, one for the badge and its sound, one for
 * the bounce. The callbacks hold a Ref to the panel, so they do nothing once it is gone.
 */
#include "Source/ui/runes/RuneUIController.h"

#include <algorithm>
#include <cmath>

#include "Engine/localization/Localization.h"
#include "Source/CurrencyManager.h"
#include "Source/characters/RuneManager.h"
#include "Source/core/AudioManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/helpers/TimeFormatter.h"
#include "Source/localization/LocalizationHelper.h"
#include "Source/upgrades/Upgrades.h"

// The share of the mission already done: 3 s left of 12 gives 1 - 0.25 = 0.75. The negated test
// also catches a duration that is no number, which counts as full just like a zero, negative or
// infinite one.
float RuneUIController::MissionFill(float remaining, float duration) {
    if (!(duration > 0) || std::isinf(duration)) return 1.0f;
    return 1.0f - std::clamp(remaining / duration, 0.0f, 1.0f);
}

void RuneUIController::Start() {
    const engine::Ref<RuneUIController> self(this);
    // The first function tells whether a count deserves a notice, the second shows the badge with
    // a sound, and the third hides the badge.
    notificationHelper = std::make_unique<NotificationHelper<int>>(
        [](const int& n) { return n > 0; },
        [self](const int&) {
            RuneUIController* panel = self.Get();
            if (!panel) return;
            if (engine::GameObject* badge = panel->notificationBadge.Get()) badge->SetActive(true);
            AudioManager::PlaySound(panel->notifAudioConfig, panel->GetGameObject());
        },
        [self](const int&) {
            RuneUIController* panel = self.Get();
            if (!panel) return;
            if (engine::GameObject* badge = panel->notificationBadge.Get()) badge->SetActive(false);
        });
    engine::GameObject* parent = bounceScaleParent.Get();
    if (!parent) parent = GetGameObject();
    auto config = std::make_shared<BounceConfig<int>>();
    config->increaseScaleFactor = 1.05f;
    config->decreaseScaleFactor = 0.95f;
    // Taken from the object itself, so one laid out at a scale other than 1 keeps its own resting
    // size.
    config->baseScale = parent->GetTransform().localScale;
    bounceOnChangeHelper = std::make_unique<BounceOnChangeHelper<int>>(bounceSpringConfig, parent->GetTransform(), config);
    if (MButton* buy = buyCollectorButton.Get()) {
        // Removes handlers already on the button, so a press does not run them as well.
        buy->onClick.Clear();
        buy->onClick.Subscribe([self] {
            if (RuneUIController* panel = self.Get()) panel->OnBuyPressed();
        });
    }
    RefreshCollectors();
}

void RuneUIController::OnEnable() {
    const engine::Ref<RuneUIController> self(this);
    const auto refresh = [self] {
        if (RuneUIController* panel = self.Get()) panel->RefreshCollectors();
    };
    dataStoreChanged = GlobalDataStore::OnDataStoreChanged.Subscribe(refresh);
    runesChanged = RuneManager::Get().OnRunesChanged.Subscribe(refresh);
    localeChanged = engine::Localization::OnSelectedLocaleChanged().Subscribe(refresh);
    // Picks up changes that happened while the panel was disabled.
    RefreshCollectors();
}

// Gives back the three subscriptions of OnEnable; otherwise each time the panel is enabled again
// would add another set.
void RuneUIController::OnDisable() {
    GlobalDataStore::OnDataStoreChanged.Unsubscribe(dataStoreChanged);
    RuneManager::Get().OnRunesChanged.Unsubscribe(runesChanged);
    engine::Localization::OnSelectedLocaleChanged().Unsubscribe(localeChanged);
}

void RuneUIController::Update() {
    const RuneManager& runes = RuneManager::Get();
    const float remaining = runes.GetCurrentMissionTimeRemaining();
    // A negative stored count is treated as none.
    const int collectors = std::max(0, GlobalDataStore::ds.runes.runeCollectors);
    // Without collectors the bar is shown full and the progress text below is left blank.
    if (engine::Image* fill = runeProgressFill.Get())
        fill->SetFillAmount(collectors > 0 ? MissionFill(remaining, runes.GetRuneMissionDurationSec()) : 1.0f);
    if (engine::Label* text = runeProgressText.Get())
        text->SetText(collectors == 0 ? std::string()
                                      : LocalizationHelper::GetLocalizedString(
                                            "RUNE_COLLECTOR_PROGRESS_LABEL",
                                            {{"runes", 1}, {"duration", TimeFormatter::FormatTime(std::max(0.0f, remaining))}}));
    // Polled because no currency event is subscribed here, so a change in the balance would
    // otherwise go unnoticed.
    if (MButton* buy = buyCollectorButton.Get())
        buy->SetInteractable(CurrencyManager::Get().HasGte(runes.GetCurrentRuneCollectorPrice()));
    if (engine::Label* count = runeCountText.Get())
        count->SetText(CurrencyManager::FormatCurrencyWithSprite(CurrencyManager::Get().GetValue(CurrencyType::Runes),
                                                                 CurrencyType::Runes));
    const int available = Upgrades::GetNumUpgradesAvailable(GlobalDataStore::ds.runeUpgrades);
    if (engine::Label* badgeText = notificationBadgeText.Get()) badgeText->SetText(std::to_string(available));
    // The helpers exist only once Start has run, hence the checks.
    if (notificationHelper) notificationHelper->SetValue(available);
    if (bounceOnChangeHelper) {
        bounceOnChangeHelper->OnUpdate(available);
        bounceOnChangeHelper->Tick();
    }
}

// Writes the two texts that depend on the collectors, their price and the language. A negative
// count is shown as 0, as in Update.
void RuneUIController::RefreshCollectors() {
    if (engine::Label* count = runeCollectorCountText.Get())
        count->SetText(LocalizationHelper::GetLocalizedString(
            "RUNE_COLLECTOR_COUNT_LABEL", {{"count", std::max(0, GlobalDataStore::ds.runes.runeCollectors)}}));
    if (MButton* buy = buyCollectorButton.Get())
        buy->SetText(LocalizationHelper::GetLocalizedString(
            "RUNE_BUY_COLLECTOR_BUTTON",
            {{"cost", CurrencyManager::FormatCurrencyWithSprite(RuneManager::Get().GetCurrentRuneCollectorPrice())}}));
}

void RuneUIController::OnBuyPressed() {
    // Shows the new count and price at once after a purchase; a refused one leaves the texts as
    // they are.
    if (RuneManager::Get().TryPurchaseRuneCollector()) RefreshCollectors();
}
