/*
 * Redraws the ascension panel from the live currency totals and data store whenever chips, coins,
 * the store or the language change while it is enabled. Every event leads to the same full redraw,
 * so no state is carried between draws apart from the notification helper. The redraw ends by
 * handing that helper a yes or no, and the helper's callbacks drive the sound and the flashing
 * marker.
 */
#include "Source/ui/goals/AscendGoalController.h"

#include <string>

#include "Engine/localization/Localization.h"
#include "Source/CurrencyManager.h"
#include "Source/core/AudioManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/helpers/NumberFormatter.h"
#include "Source/localization/LocalizationHelper.h"
#include "Source/ui/goals/AscensionManager.h"

void AscendGoalController::OnEnable()
{
    // The callbacks hold a Ref instead of this and do nothing once it no longer resolves to a
    // panel.
    const engine::Ref<AscendGoalController> self(this);
    const auto refresh = [self] {
        if (AscendGoalController* panel = self.Get()) panel->UpdateDisplay();
    };
    CurrencyManager& currencies = CurrencyManager::Get();
    // Each token belongs to the event that issued it, and OnDisable must hand it back to that same
    // event.
    chipsChangedToken = currencies.OnChipsChanged.Subscribe(refresh);
    coinsChangedToken = currencies.OnCoinsChanged.Subscribe(refresh);
    dataStoreChangedToken = GlobalDataStore::OnDataStoreChanged.Subscribe(refresh);
    localeChangedToken = engine::Localization::OnSelectedLocaleChanged().Subscribe(refresh);
    // Changes made while the panel was disabled raised no redraw here, so it catches up at once.
    UpdateDisplay();
}

void AscendGoalController::OnDisable()
{
    CurrencyManager& currencies = CurrencyManager::Get();
    currencies.OnChipsChanged.Unsubscribe(chipsChangedToken);
    currencies.OnCoinsChanged.Unsubscribe(coinsChangedToken);
    GlobalDataStore::OnDataStoreChanged.Unsubscribe(dataStoreChangedToken);
    engine::Localization::OnSelectedLocaleChanged().Unsubscribe(localeChangedToken);
}

// Runs once, from the first UpdateDisplay, because SetValue at the end of that method needs the
// optional helper to be filled.
void AscendGoalController::Initialize()
{
    isInitialized = true;
    const engine::Ref<AscendGoalController> self(this);
    // The first function passes the bool through unchanged. The second plays the sound and starts
    // the flashing, the third only stops the flashing.
    notificationHelper.emplace(
        [](const bool& value) { return value; },
        [self](const bool&) {
            AscendGoalController* panel = self.Get();
            if (!panel) return;
            AudioManager::PlaySound(panel->audioConfigAchClaimable, panel->GetGameObject());
            if (FlashingObject* marker = panel->flashingObject.Get()) marker->isFlashing = true;
        },
        [self](const bool&) {
            AscendGoalController* panel = self.Get();
            if (!panel) return;
            if (FlashingObject* marker = panel->flashingObject.Get()) marker->isFlashing = false;
        });
}

void AscendGoalController::UpdateDisplay()
{
    if (!isInitialized) Initialize();
    const CurrencyManager& currencies = CurrencyManager::Get();
    const BigDecimal held = currencies.GetValue(CurrencyType::PokerChips);
    const BigDecimal lifetimeChips = currencies.GetTotalEarnedValue(CurrencyType::PokerChips);
    const BigDecimal lifetimeCoins = currencies.GetTotalEarnedValue(CurrencyType::Coins);
    const CurrencyAndValue offer = AscensionManager::GetCurrentAscensionValue();

    const std::string line1 = LocalizationHelper::GetLocalizedString(
        "ASCEND_CURRENT_LINE", {{"amt", CurrencyManager::FormatCurrencyWithSprite(held, CurrencyType::PokerChips)}});
    const std::string current = NumberFormatter::FormatBigInteger(lifetimeChips);
    // Once the Phase3Start dialog has been seen the goal is behind the player, so the line without
    // a goal is chosen.
    const bool pastGoal = GlobalDataStore::ds.seenDialogs.count(CharacterDialogKey::Phase3Start) > 0;
    const std::string line2 = LocalizationHelper::GetLocalizedString(
        pastGoal ? "ASCEND_TOTAL_LINE_NO_GOAL" : "ASCEND_TOTAL_LINE",
        {{"current", current}, {"goal", NumberFormatter::FormatBigInteger(ASCEND_CHIP_GOAL)}});
    const std::string line3 = LocalizationHelper::GetLocalizedString(
        "ASCEND_VALUE_LINE", {{"amt", CurrencyManager::FormatCurrencyWithSprite(offer)}});

    // The way from the coins of the current chip count to those of the next chip.
    const BigDecimal chips = AscensionManager::GetAscensionValue(lifetimeCoins);
    // At 30 chips low is 1 billion coins and high is (31/30)^10 billion, about 1.388 billion. A
    // lifetime total of 1.194 billion then fills about half the bar.
    const BigDecimal low = AscensionManager::GetRequiredMoneyForNumChips(chips).value;
    const BigDecimal high = AscensionManager::GetRequiredMoneyForNumChips(chips + BigDecimal(1)).value;
    // Very large chip counts can lose the added chip when cast to double, which makes both
    // thresholds equal. The check on span then avoids a division by zero and leaves the bar empty.
    const BigDecimal span = high - low;
    if (engine::FillImage* fill = progressFill.Get())
        fill->SetFillAmount(span > BigDecimal(0) ? static_cast<float>((lifetimeCoins - low) / span) : 0.0f);
    if (engine::TextLabel* label = progressText.Get())
        label->SetText(CurrencyManager::FormatCurrencyWithSprite(ONE_CHIP) + LocalizationHelper::GetColon() + " " +
                       CurrencyManager::FormatCurrencyWithSprite(lifetimeCoins, CurrencyType::Coins) + " / " +
                       CurrencyManager::FormatCurrencyWithSprite(high, CurrencyType::Coins));
    if (engine::TextLabel* label = text.Get()) label->SetText(line1 + "\n" + line2 + "\n" + line3);

    // The offer already leaves out chips granted earlier, so 29 new chips give false and 30 give
    // true.
    notificationHelper->SetValue(offer.value >= WORTHWHILE_ASCENSION_CHIPS);
}
