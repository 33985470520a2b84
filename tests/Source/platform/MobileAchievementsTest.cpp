/*
 * Checks which achievements are reported for a given game state. Tests fill the static data store,
 * run CheckAchievementProgress, and read the names that the achievement service recorded, in
 * order. Each achievement carries a flag that suppresses later reports, and these flags, the store
 * and the damage hook outlast a test, so the fixture resets them on both sides.
 */
#include "Source/lib/Vibro/MobileAchievements.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/LogCapture.h"
#include "Engine/platform/AchievementService.h"
#include "Source/CurrencyManager.h"
#include "Source/EvaluationResult.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/lib/Vibro/Steam.h"
#include "Source/upgrades/Upgrades.h"

namespace {

class MobileAchievementsTest : public testing::Test {
protected:
    void SetUp() override {
        GlobalDataStore::ds = DataStore();
        engine::AchievementService::Reset();
        for (CloudAchievement& entry : MobileAchievements::Achievements()) entry.isAlreadyUnlocked = false;
        // The hook may be empty: the check also runs without a source for the biggest damage.
        MobileAchievements::biggestDamageDealt = nullptr;
    }
    void TearDown() override { SetUp(); }

    static std::vector<std::string> Reported() {
        std::vector<std::string> names;
        // Besides collecting names, this checks that each report carries full progress, so tests
        // using it cover that too.
        for (const auto& report : engine::AchievementService::Reports()) {
            EXPECT_EQ(report.progress, 100.0);
            names.push_back(report.achievementId);
        }
        return names;
    }
    static void AddBestHand(const BigDecimal& score) {
        auto result = std::make_shared<EvaluationResult>();
        result->score = score;
        GlobalDataStore::ds.bestHands.push_back(result);
    }

    engine::LogCapture log;
};

TEST_F(MobileAchievementsTest, ReportsNothingForANewGameAndLogsTheCheckOnce) {
    MobileAchievements::CheckAchievementProgress();
    EXPECT_TRUE(Reported().empty());
    EXPECT_EQ(log.Count(spdlog::level::info, "Checking ach progress"), 1u);
    // Nothing is expected of this call except that it returns without throwing.
    Steam::CheckAchievementProgress();
}

TEST_F(MobileAchievementsTest, ThresholdsAreInclusive) {
    CurrencyManager::Get().AddCurrency(1000000, CurrencyType::Coins);
    // One point short of the limit, so the hand of exactly 50000000 added next is what earns
    // big_hand. The coins and the damage also sit exactly on their limits of one million.
    AddBestHand(49999999);
    AddBestHand(50000000);
    GlobalDataStore::ds.seenDialogs = {CharacterDialogKey::FirstGoal};
    MobileAchievements::biggestDamageDealt = [] { return BigDecimal(1000000); };
    MobileAchievements::CheckAchievementProgress();
    EXPECT_EQ(Reported(), (std::vector<std::string>{"earn_one_million", "big_hand", "start_phase2", "damage_dealer"}));
}

TEST_F(MobileAchievementsTest, EachAchievementIsReportedOncePerProcessEvenWhenTheReportFailed) {
    engine::Application app;
    engine::AchievementService::SetAnswer({false, "offline"});
    GlobalDataStore::ds.seenDialogs = {CharacterDialogKey::JesterGameOver, CharacterDialogKey::Phase3Start};
    MobileAchievements::CheckAchievementProgress();
    // The service's answer is handled during a frame, so the failure messages can be counted only
    // after one has run.
    app.RunFrame(0.1f);
    EXPECT_EQ(log.Count(spdlog::level::info, "Achievement failed: offline"), 2u);
    // Both reports failed, yet the second check adds none: the flag records that a report was
    // made, not that it succeeded.
    MobileAchievements::CheckAchievementProgress();
    EXPECT_EQ(Reported(), (std::vector<std::string>{"beat_game", "start_phase3"}));
    EXPECT_EQ(log.Count(spdlog::level::info, "Checking ach progress"), 2u);

    engine::AchievementService::SetAnswer({true, ""});
    // A third achievement is needed to see the success message, because the first two are not
    // reported again.
    GlobalDataStore::ds.seenDialogs.insert(CharacterDialogKey::FirstGoal);
    MobileAchievements::CheckAchievementProgress();
    app.RunFrame(0.1f);
    EXPECT_TRUE(log.Contains(spdlog::level::info, "Achievement start_phase2 unlocked!"));
}

TEST_F(MobileAchievementsTest, MainUpgradesSkipThoseThatNeedAnAscensionUnlock) {
    for (const Upgrade* row : Upgrades::GetUpgrades(UpgradeType::Global)) {
        const bool needsAscension = std::any_of(row->dependencies.begin(), row->dependencies.end(), [](const auto& d) {
            return d.type == UpgradeDependencyType::AscensionUpgradeContainer;
        });
        // One level of each upgrade is enough. Those that depend on an ascension upgrade stay
        // unowned, and all_main_upgrades must be reported all the same.
        if (!needsAscension) GlobalDataStore::ds.globalUpgrades.AddUpgrade(row->upgradeKey, 1);
    }
    MobileAchievements::CheckAchievementProgress();
    EXPECT_EQ(Reported(), std::vector<std::string>{"all_main_upgrades"});

    for (const Upgrade* row : Upgrades::GetUpgrades(UpgradeType::Ascension))
        GlobalDataStore::ds.ascensionUpgrades.AddUpgrade(row->upgradeKey, 1);
    // Takes away one upgrade after granting the whole set, so that a single gap decides the
    // result. Adding it back completes all_upgrades, even though the global upgrades skipped above
    // are still unowned.
    GlobalDataStore::ds.ascensionUpgrades.upgrades.erase(UpgradeKey::GoodCardExpeditionBonus);
    MobileAchievements::CheckAchievementProgress();
    EXPECT_EQ(Reported().size(), 1u) << "one unowned ascension upgrade holds back all_upgrades";
    GlobalDataStore::ds.ascensionUpgrades.AddUpgrade(UpgradeKey::GoodCardExpeditionBonus, 1);
    MobileAchievements::CheckAchievementProgress();
    EXPECT_EQ(Reported().back(), "all_upgrades");
}

TEST_F(MobileAchievementsTest, UnknownNamesAreRefused) {
    EXPECT_EQ(MobileAchievements::GetAchievement("beat_game"), "beat_game");
    // An unknown name throws instead of being passed on, so a misspelled achievement shows up at
    // the call.
    EXPECT_THROW(MobileAchievements::GetAchievement("beat_the_game"), std::out_of_range);
}

}  // namespace
