/*
 * Turns the coin balance and the lifetime earnings into two lines of text and a holder that fills
 * coin by coin. Coin, data store and locale events lead to the same refresh, which rewrites both
 * lines and queues the coins the holder still lacks. curNumCoins rises as soon as coins are
 * queued, while index rises only as each coin's turn comes, so refreshes during the animation do
 * not queue a coin twice.
 */
#include "Source/ui/goals/MainGoalControllerCoinHolder.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "Engine/core/Waits.h"
#include "Engine/localization/Localization.h"
#include "Source/CurrencyManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/helpers/NumberFormatter.h"
#include "Source/localization/LocalizationHelper.h"

void MainGoalControllerCoinHolder::OnEnable()
{
    // Callbacks hold a Ref rather than this, so one that fires after the holder is gone does
    // nothing.
    const engine::Ref<MainGoalControllerCoinHolder> self(this);
    const auto refresh = [self] {
        if (MainGoalControllerCoinHolder* holder = self.Get()) holder->UpdateDisplay();
    };
    coinsChangedToken = CurrencyManager::Get().OnCoinsChanged.Subscribe(refresh);
    dataStoreChangedToken = GlobalDataStore::OnDataStoreChanged.Subscribe(refresh);
    localeChangedToken = engine::Localization::OnSelectedLocaleChanged().Subscribe(refresh);
    // Changes made while the holder was disabled caused no refresh, so it catches up here.
    UpdateDisplay();
}

void MainGoalControllerCoinHolder::OnDisable()
{
    CurrencyManager::Get().OnCoinsChanged.Unsubscribe(coinsChangedToken);
    GlobalDataStore::OnDataStoreChanged.Unsubscribe(dataStoreChangedToken);
    engine::Localization::OnSelectedLocaleChanged().Unsubscribe(localeChangedToken);
}

void MainGoalControllerCoinHolder::UpdateDisplay()
{
    const CurrencyManager& currencies = CurrencyManager::Get();
    const BigDecimal balance = currencies.GetValue(CurrencyType::Coins);
    const BigDecimal lifetime = currencies.GetTotalEarnedValue(CurrencyType::Coins);

    if (engine::TextLabel* label = currentText.Get())
        label->SetText(LocalizationHelper::GetLocalizedString(
            "MAIN_GOAL_CURRENT_LINE", {{"amt", CurrencyManager::FormatCurrencyWithSprite(balance, CurrencyType::Coins)}}));
    const std::string current = NumberFormatter::FormatBigInteger(lifetime);
    if (engine::TextLabel* label = totalText.Get()) {
        // Once the first goal's dialog has been seen, the line leaves out the goal.
        if (GlobalDataStore::ds.seenDialogs.count(CharacterDialogKey::FirstGoal) > 0)
            label->SetText(
                LocalizationHelper::GetLocalizedString("MAIN_GOAL_TOTAL_LINE_NO_GOAL", {{"current", current}}));
        else
            label->SetText(LocalizationHelper::GetLocalizedString(
                "MAIN_GOAL_TOTAL_LINE", {{"current", current}, {"goal", NumberFormatter::FormatBigInteger(GOAL)}}));
    }

    // A fraction that is no number (from a damaged total) shows no coins.
    float fraction = static_cast<float>(lifetime / GOAL);
    fraction = fraction >= 0.0f ? std::min(fraction, 1.0f) : 0.0f;
    // Rounded down, so a coin needs its full share: 255,000,000 of 1,000,000,000 is 0.255, times
    // 100 is 25.5, which gives 25 coins.
    const int shown = static_cast<int>(std::floor(fraction * static_cast<float>(maxCoins)));
    // Coins are never taken back, even if the total falls.
    if (shown <= curNumCoins) return;
    const int count = shown - curNumCoins;
    // Raised before the task runs: with 25 coins queued and 27 due, the next refresh adds just 2.
    curNumCoins = shown;
    spawnCoinTaskQueue.Enqueue([self = engine::Ref<MainGoalControllerCoinHolder>(this), count] {
        return SpawnCoins(self, count);
    });
}

engine::Task<void> MainGoalControllerCoinHolder::SpawnCoins(engine::Ref<MainGoalControllerCoinHolder> holder, int count)
{
    for (int i = 0; i < count; ++i) {
        // Looked up again after each wait, since the holder may be destroyed between two coins.
        MainGoalControllerCoinHolder* live = holder.Get();
        if (!live) co_return;
        live->ShowCoin();
        co_await engine::WaitForSeconds(COIN_SPAWN_INTERVAL_SEC);
    }
}

void MainGoalControllerCoinHolder::ShowCoin()
{
    // The scene holds at least maxCoins coins; an index beyond them is never shown.
    if (index < 0 || static_cast<std::size_t>(index) >= presetuppedCoinPrefabs.size()) return;
    if (engine::GameObject* coin = presetuppedCoinPrefabs[static_cast<std::size_t>(index)].Get())
        coin->SetActive(true);
    // Advances past a missing coin object too, so it cannot block the later ones.
    ++index;
}
