#pragma once

#include <string>

#include "Engine/core/Component.h"
#include "Engine/core/Event.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Ref.h"
#include "Engine/core/Task.h"
#include "Source/CurrencyAndValue.h"
#include "Source/data/DataStore.h"
#include "Source/lib/BigDecimal.h"

// The prestige reset: trades the run for poker chips worth the coins earned over the whole game,
// which raise every coin payout and, while the ascension lasts, buy the permanent upgrades. Shows
// the ascension screen whenever a store is installed in the middle of an ascension.
class AscensionManager : public engine::Component {
public:
    static constexpr float COIN_POWER = 0.1f;
    static constexpr float BASE_CHIPS_EARNED = 30.0f;
    static constexpr double BASE_COINS_FOR_BASE_CHIPS = 1000000000.0;
    // Seconds between the ascension's second save and the store review request.
    static constexpr float REVIEW_REQUEST_DELAY_SEC = 2.0f;

    engine::Ref<engine::GameObject> ascensionScreen;

    // Chips a lifetime coin total is worth: floor(30 × (coins / 10^9)^0.1).
    static BigDecimal GetAscensionValue(const BigDecimal& totalCoins);
    // The chips an ascension would grant now, never negative, in PokerChips.
    static CurrencyAndValue GetCurrentAscensionValue();
    // The lifetime coins at which the curve reaches numChips.
    static CurrencyAndValue GetRequiredMoneyForNumChips(const BigDecimal& numChips);
    static BigDecimal GetCurrentAscensionCoinMultiplier();
    // 1 + numChips × 0.1 (the float 0.1).
    static BigDecimal GetAscensionCoinMultiplier(const BigDecimal& numChips);
    // "(multiplier − 1) × 100" as number text, then "%".
    static std::string AscensionCoinMultiplierToPercentBonusString(const BigDecimal& multiplier);
    static CurrencyAndValue GetStartMoney();
    // Coins: 0 at level 0, else 5,000,000 × 2^level in single precision. Levels outside the
    // upgrade's range (from a damaged save) count as its nearest end.
    static CurrencyAndValue GetStartMoney(int upgradeLevel);
    static bool IsAscending();

    // Saves, starts a run with no hands, grants the chips, saves again and asks for a store review
    // two seconds later. A failing step ends it there, with the failure in the task.
    static engine::Task<void> StartAscension();
    // Ends an ascension: a new run with one hand and the start money. Does not save.
    static void FinishAscension();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static void ResetDS(DataStore& dataStore);
    static void ApplyAscensionUpgrades();
    void MaybeTriggerAscension();

    engine::EventToken dataStoreChangedToken = 0;
};
