/*
 * Pairs achievement names with conditions on earned coins, saved data or the damage source, and
 * reports the names whose conditions hold. A check walks the table, skips entries already marked,
 * marks an entry once its condition passes and then hands its name to the achievement service. The
 * table is built on first use and shared by the check and the name lookup, so the marks last as
 * long as the process.
 */
#include "Source/lib/Vibro/MobileAchievements.h"

#include <algorithm>
#include <stdexcept>

#include <spdlog/spdlog.h>

#include "Engine/platform/AchievementService.h"
#include "Source/CurrencyManager.h"
#include "Source/EvaluationResult.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/upgrades/Upgrades.h"

namespace {

CurrencyAndValue Coins(const char* digits) { return CurrencyAndValue{CurrencyType::Coins, BigInteger::Parse(digits)}; }

bool EarnedCoins(const CurrencyAndValue& threshold) { return CurrencyManager::Get().HasTotalEarnedGte(threshold); }

bool SeenDialog(CharacterDialogKey key) { return GlobalDataStore::ds.seenDialogs.count(key) > 0; }

bool HasBigHand() {
    const BigDecimal threshold = 50000000;
    // A slot in the list can be empty, so it is tested before its score is read. A score of
    // exactly 50000000 counts.
    return std::any_of(GlobalDataStore::ds.bestHands.begin(), GlobalDataStore::ds.bestHands.end(),
                       [&](const auto& hand) { return hand && hand->score >= threshold; });
}

bool OwnsAllMainUpgrades() {
    for (const Upgrade* upgrade : Upgrades::GetUpgrades(UpgradeType::Global)) {
        // An upgrade with at least one dependency on an ascension container is left out, so the
        // result can be true while it is not owned. The first other upgrade found missing ends the
        // search with false.
        const bool needsAscension =
            std::any_of(upgrade->dependencies.begin(), upgrade->dependencies.end(), [](const UpgradeDependency& d) {
                return d.type == UpgradeDependencyType::AscensionUpgradeContainer;
            });
        if (!needsAscension && !GlobalDataStore::ds.globalUpgrades.HasUpgrade(upgrade->upgradeKey)) return false;
    }
    return true;
}

bool OwnsAllAscensionUpgrades() {
    for (const Upgrade* upgrade : Upgrades::GetUpgrades(UpgradeType::Ascension))
        if (!GlobalDataStore::ds.ascensionUpgrades.HasUpgrade(upgrade->upgradeKey)) return false;
    return true;
}

bool DealtBigDamage() {
    const BigDecimal threshold = 1000000;
    // Calling an empty std::function throws std::bad_function_call, so an unset source is tested
    // first and counts as no damage.
    return MobileAchievements::biggestDamageDealt && MobileAchievements::biggestDamageDealt() >= threshold;
}

std::vector<CloudAchievement> BuildAchievements() {
    // The conditions are stored as functions and run at each check, so they see the data of that
    // moment and not of the moment the table was built.
    return {
        {"earn_one_million", [] { return EarnedCoins(MobileAchievements::ONE_MILLION_COINS); }},
        {"earn_one_billion", [] { return EarnedCoins(MobileAchievements::ONE_BILLION_COINS); }},
        {"earn_one_trillion", [] { return EarnedCoins(MobileAchievements::ONE_TRILLION_COINS); }},
        {"earn_one_quadrillion", [] { return EarnedCoins(MobileAchievements::ONE_QUADRILLION_COINS); }},
        {"earn_one_quintillion", [] { return EarnedCoins(MobileAchievements::ONE_QUINTILLION_COINS); }},
        {"big_hand", HasBigHand},
        {"beat_game", [] { return SeenDialog(CharacterDialogKey::JesterGameOver); }},
        {"start_phase2", [] { return SeenDialog(CharacterDialogKey::FirstGoal); }},
        {"start_phase3", [] { return SeenDialog(CharacterDialogKey::Phase3Start); }},
        {"all_main_upgrades", OwnsAllMainUpgrades},
        {"all_upgrades", OwnsAllAscensionUpgrades},
        {"damage_dealer", DealtBigDamage},
    };
}

}  // namespace

const CurrencyAndValue MobileAchievements::ONE_MILLION_COINS = Coins("1000000");
const CurrencyAndValue MobileAchievements::ONE_BILLION_COINS = Coins("1000000000");
const CurrencyAndValue MobileAchievements::ONE_TRILLION_COINS = Coins("1000000000000");
const CurrencyAndValue MobileAchievements::ONE_QUADRILLION_COINS = Coins("1000000000000000");
const CurrencyAndValue MobileAchievements::ONE_QUINTILLION_COINS = Coins("1000000000000000000");

std::vector<CloudAchievement>& MobileAchievements::Achievements() {
    static std::vector<CloudAchievement> achievements = BuildAchievements();
    return achievements;
}

void MobileAchievements::CheckAchievementProgress() {
    spdlog::info("Checking ach progress");
    for (CloudAchievement& entry : Achievements()) {
        // The mark is tested first, so the condition of a marked entry is not evaluated again.
        if (entry.isAlreadyUnlocked || !entry.isUnlocked()) continue;
        // Marked before the report, so a failed report is not tried again in this process.
        entry.isAlreadyUnlocked = true;
        // The callback keeps its own copy of the name, so it does not depend on the entry when the
        // result arrives.
        const std::string name = entry.achievement;
        engine::AchievementService::Increment(GetAchievement(name), 100.0, [name](const engine::AchievementResult& result) {
            if (result.Result)
                spdlog::info("Achievement " + name + " unlocked!");
            else
                spdlog::info("Achievement failed: " + result.Error);
        });
    }
}

std::string MobileAchievements::GetAchievement(const std::string& achievement) {
    for (const CloudAchievement& entry : Achievements())
        if (entry.achievement == achievement) return entry.achievement;
    // Names passed by the check come from this same table, so only another caller can end up here.
    throw std::out_of_range("achievement: " + achievement);
}
