/*
 * Converts lifetime coins to chips and back, and carries out an ascension as two resets of the
 * data store. StartAscension installs a wiped store flagged as ascending and grants the chips;
 * FinishAscension clears the flag and installs a second fresh store with default hands and start
 * money. In between, a store change that finds the flag set brings up the ascension screen.
 * Because chips are worked out from the whole game's coins, chipsEarnedFromAscension records what
 * has been granted so that no coin pays twice.
 */
#include "Source/ui/goals/AscensionManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include <spdlog/spdlog.h>

#include "Source/CurrencyManager.h"
#include "Source/RateUs.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/helpers/NumberFormatter.h"
#include "Source/tools/CoroutineHelper.h"
#include "Source/upgrades/Upgrades.h"

// The curve is a tenth root, so doubling the chips takes 1024 times the coins. 10 billion coins
// give q = 10, a power of about 1.2589 and 37.77 chips, floored to 37.
BigDecimal AscensionManager::GetAscensionValue(const BigDecimal& totalCoins) {
    double q = static_cast<double>(totalCoins / BigDecimal(BASE_COINS_FOR_BASE_CHIPS));
    // A lifetime total from a damaged save may be negative or beyond double range.
    q = std::clamp(q, 0.0, std::numeric_limits<double>::max());
    // A negative base has no real result under a fractional power, so the clamp has to come first.
    const BigDecimal p = BigDecimal::Pow(q, static_cast<double>(COIN_POWER));
    return (BigDecimal(static_cast<double>(BASE_CHIPS_EARNED)) * p).Floor();
}

// If the lifetime coins are worth 37 chips and 30 were granted before, the offer is 7. Where more
// was granted than the total is worth, the offer is 0.
CurrencyAndValue AscensionManager::GetCurrentAscensionValue() {
    const BigDecimal worth =
        GetAscensionValue(CurrencyManager::Get().GetTotalEarnedValue(CurrencyType::Coins)) -
        GlobalDataStore::ds.chipsEarnedFromAscension;
    return CurrencyAndValue{CurrencyType::PokerChips, std::max(BigDecimal(0), worth).Floor()};
}

// Inverts GetAscensionValue without its floor: 60 chips need 2^10 billion, or 1.024 trillion,
// coins. The literals 30 and 1000000000 must stay equal to BASE_CHIPS_EARNED and
// BASE_COINS_FOR_BASE_CHIPS, or the two directions drift apart.
CurrencyAndValue AscensionManager::GetRequiredMoneyForNumChips(const BigDecimal& numChips) {
    const double n = static_cast<double>(numChips);
    // In single precision 1 / 0.1 rounds to exactly 10.
    const double e = static_cast<double>(1.0f / COIN_POWER);
    return CurrencyAndValue{CurrencyType::Coins, BigDecimal::Pow(n / 30.0, e) * BigDecimal(1000000000)};
}

// Reads the lifetime chips instead of the chips held, so the bonus does not depend on the current
// balance.
BigDecimal AscensionManager::GetCurrentAscensionCoinMultiplier() {
    return GetAscensionCoinMultiplier(CurrencyManager::Get().GetTotalEarnedValue(CurrencyType::PokerChips));
}

BigDecimal AscensionManager::GetAscensionCoinMultiplier(const BigDecimal& numChips) {
    return BigDecimal(1) + numChips * BigDecimal(static_cast<double>(0.1f));
}

// A multiplier of 4, reached at 30 chips, stands for a 300% bonus.
std::string AscensionManager::AscensionCoinMultiplierToPercentBonusString(const BigDecimal& multiplier) {
    return NumberFormatter::FormatBigInteger((multiplier - BigDecimal(1)) * BigDecimal(100)) + "%";
}

CurrencyAndValue AscensionManager::GetStartMoney() {
    return GetStartMoney(GlobalDataStore::ds.ascensionUpgrades.GetUpgradeLevel(UpgradeKey::StartWithMoney));
}

CurrencyAndValue AscensionManager::GetStartMoney(int upgradeLevel) {
    const int maxLevel = Upgrades::Get(UpgradeKey::StartWithMoney).maxLevel(GlobalDataStore::ds.globalUpgrades);
    const int level = std::clamp(upgradeLevel, 0, maxLevel);
    // Level 0 needs its own case because the formula would still pay 5,000,000; level 3 pays 8 ×
    // 5,000,000 = 40,000,000.
    if (level == 0) return CurrencyAndValue{CurrencyType::Coins, 0};
    const float coins = std::pow(2.0f, static_cast<float>(level)) * 5000000.0f;
    return CurrencyAndValue{CurrencyType::Coins, BigDecimal(static_cast<double>(coins))};
}

bool AscensionManager::IsAscending() { return GlobalDataStore::ds.isAscending; }

engine::Task<void> AscensionManager::StartAscension() {
    GlobalDataStore::Save(true, true, true, false);
    // The changes go into a copy, and the live store stays as it is until ResetAll takes the copy
    // over.
    DataStore next = GlobalDataStore::ds;
    // ResetDS leaves the hands alone, so each caller sets them: none here, the default ones in
    // ApplyAscensionUpgrades.
    next.hands.clear();
    ResetDS(next);
    next.isAscending = true;
    // Everything below works on the live store again, so it must wait until the reset is done.
    co_await GlobalDataStore::ResetAll(std::move(next));
    // The reset kept the lifetime totals, so the chips are worked out from the whole game.
    const CurrencyAndValue chips = GetCurrentAscensionValue();
    CurrencyManager::Get().AddCurrency(chips);
    // Recorded only after the offer was computed. From here the offer is 0 until further coins
    // raise the lifetime worth.
    GlobalDataStore::ds.chipsEarnedFromAscension = GlobalDataStore::ds.chipsEarnedFromAscension + chips.value;
    GlobalDataStore::Save(false, true, true, false);
    CoroutineHelper::After(REVIEW_REQUEST_DELAY_SEC, [] {
        RateUs* rateUs = RateUs::Instance();
        if (!rateUs) rateUs = RateUs::CreateInstance(true);
        rateUs->AskForReviewIfAppropriate();
    });
}

void AscensionManager::FinishAscension() {
    spdlog::info("FInishing ascending");
    if (!IsAscending()) return;
    spdlog::info("Triggered ascension finish logic");
    // The flag must be cleared before ApplyAscensionUpgrades copies the store, or the new run
    // would still count as ascending and bring the screen back.
    GlobalDataStore::ds.isAscending = false;
    ApplyAscensionUpgrades();
}

void AscensionManager::OnEnable() {
    // The callback captures this directly, so the subscription must not outlive the component;
    // OnDisable ends it.
    dataStoreChangedToken = GlobalDataStore::OnDataStoreChanged.Subscribe([this] { MaybeTriggerAscension(); });
    // The game scene's autosave installs the saved store before this component is enabled, so a
    // store saved mid-ascension has been installed already when the scene starts.
    MaybeTriggerAscension();
}

void AscensionManager::OnDisable() { GlobalDataStore::OnDataStoreChanged.Unsubscribe(dataStoreChangedToken); }

// Clears what belongs to one run. Whatever is not named here carries over, including held chips,
// ascension upgrades, seen dialogs and chipsEarnedFromAscension.
void AscensionManager::ResetDS(DataStore& dataStore) {
    dataStore.globalUpgrades = DataStoreGlobalUpgrades();
    dataStore.elapsedGameTime = 0;
    // Stops at the largest 32-bit value, since a further increment would overflow.
    if (dataStore.AscensionLevel < std::numeric_limits<std::int32_t>::max()) ++dataStore.AscensionLevel;
    dataStore.bestHands.clear();
    dataStore.quests.clear();
    dataStore.achievementsByObjective.clear();
    dataStore.handTypeStats.clear();
    dataStore.runes = DataStoreRunes();
    dataStore.runeUpgrades = DataStoreRuneUpgrades();
    dataStore.currencies[CurrencyType::Coins] = 0;
    dataStore.currencies[CurrencyType::Runes] = 0;
    dataStore.jokerShop = DataStoreJokerShop();
    dataStore.jokerDamageTaken = 0;
}

void AscensionManager::ApplyAscensionUpgrades() {
    DataStore next = GlobalDataStore::ds;
    // The new hand's deck already reflects the ascension upgrades just bought.
    next.hands = DataStore::GetDefaultHands();
    ResetDS(next);
    GlobalDataStore::SetDataStore(std::move(next));
    // Paid after the new store is in place, because ResetDS set its coins to 0.
    CurrencyManager::Get().AddCurrency(GetStartMoney());
}

// Only ever shows the screen; a store without the flag leaves it as it is.
void AscensionManager::MaybeTriggerAscension() {
    if (!GlobalDataStore::ds.isAscending) return;
    if (engine::GameObject* screen = ascensionScreen.Get()) screen->SetActive(true);
}
