/*
 * Checks upgrade tooltips from three sides: a sweep for missing text, a table of expected
 * fragments by key and level, and amounts that move with the player's progress. The fixture gives
 * each of these tests a fresh global data store and the English locale, because both are shared
 * state that the tooltips are read against. The last test stands apart without the fixture and
 * pins how NumberPattern rounds and trims numbers.
 */
#include <algorithm>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/localization/Localization.h"
#include "Source/CurrencyManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/upgrades/NumberPattern.h"
#include "Source/upgrades/Upgrades.h"

namespace {

using K = UpgradeKey;
using testing::HasSubstr;

class UpgradeTooltipTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The expected amounts hold for an untouched store, and the expected fragments are
        // English, so both are fixed before each test.
        GlobalDataStore::ds = DataStore();
        engine::Localization::SetSelectedLocale("en");
    }
    void TearDown() override
    {
        // Chips and upgrades added by a test would otherwise carry over into whatever runs next in
        // the same process.
        engine::Localization::ClearSelectedLocale();
        GlobalDataStore::ds = DataStore();
    }

    static std::string Tooltip(K key, int level) { return Upgrades::Get(key).tooltip(level); }
    // Expected amounts go through the game's own currency formatter, so the tests pin the amount
    // and not its notation.
    static std::string Coins(const BigDecimal& amount)
    {
        return CurrencyManager::FormatCurrencyWithSprite(amount, CurrencyType::Coins);
    }
};

TEST_F(UpgradeTooltipTest, EveryRowHasANameAndATooltipWithEveryPlaceholderFilled)
{
    for (const Upgrade& row : Upgrades::GetUpgrades()) {
        const std::string nameKey = row.name.GetKey();
        const std::string name = row.name.GetLocalizedString();
        EXPECT_FALSE(name.empty()) << nameKey;
        EXPECT_NE(name, nameKey) << "missing text";
        // The highest level is asked for against the store's current upgrades, which are empty
        // here.
        const int maxLevel = row.maxLevel(GlobalDataStore::ds.globalUpgrades);
        // At most the first three levels are sampled: a row that ends at level 1 is read once, and
        // one whose maximum is 0 is not read at all.
        for (int level = 1; level <= std::min(maxLevel, 3); ++level) {
            const std::string text = row.tooltip(level);
            EXPECT_FALSE(text.empty()) << nameKey << " level " << level;
            EXPECT_EQ(text.find("_TOOLTIP"), std::string::npos) << nameKey << " has no tooltip text";
            // Any brace left over counts as an unfilled placeholder, so a tooltip cannot use a
            // literal "{" in its text.
            EXPECT_EQ(text.find('{'), std::string::npos) << nameKey << " level " << level << ": " << text;
        }
    }
}

TEST_F(UpgradeTooltipTest, ShowsTheValuesOfTheLevel)
{
    struct Case {
        K key;
        int level;
        // A fragment that must occur somewhere in the tooltip, not the whole text.
        std::string shows;
    };
    // Several rows pin one rule at two levels: QuestRequirementReduction takes off 9 points a
    // level, so level 1 leaves 91% and level 10 leaves 10%, while AchievementRequirementReduction
    // adds 22.5 a level, reaching 90% at level 4 with no ".0". Spaces and punctuation inside a
    // fragment matter: "Keep 3 " would not match "Keep 30".
    const Case cases[] = {
        {K::AutoBonus, 3, "30%"},
        {K::ClickBonus, 2, "66%"},
        {K::AutoFlipSpeed, 3, "0.3 s"},
        {K::AutoFlipSpeed, 20, "2 s"},
        {K::IncreaseMaxCardsPerHand, 2, "7 cards"},
        {K::DiscoverExpeditionExtraCards, 1, "3 cards"},
        {K::MergeExpeditionExtraCards, 1, "4 cards"},
        {K::ExpeditionSpeedup, 5, "45%"},
        {K::HighCardBonus, 2, "1400%"},
        {K::TwoPairBonus, 3, "450%"},
        {K::FasterExpeditionChestOpen, 1, ": 2."},
        {K::FasterExpeditionChestOpen, 2, ": 1."},
        {K::QuestRequirementReduction, 1, "91%"},
        {K::QuestRequirementReduction, 10, "10%"},
        {K::UnlockGlobalExpeditions, 1, "2 times"},
        {K::JokerShopMoreChoices, 2, "5 jokers"},
        {K::ExploreExpeditionCardChoices, 2, "Keep 3 "},
        {K::ExploreExpeditionCardChoices, 2, "1000000 times"},
        {K::DestroyExpeditionCardChoices, 1, "1000 times"},
        {K::AchievementRequirementReduction, 1, "22.5%"},
        {K::AchievementRequirementReduction, 3, "67.5%"},
        {K::AchievementRequirementReduction, 4, "90%"},
        {K::QuestSlots, 2, "5 quests"},
        {K::UnlockSuitSwords, 1, "264"},
        {K::UnlockValuesSet3, 1, "118, 178 and 268"},
        {K::GoodCardExpeditionBonus, 3, "30%"},
        {K::UpgradeExpeditionCardChoices, 2, "Upgrade 3 "},
        {K::RuneAllDamageBoost, 4, "40%"},
        {K::RuneRangedDebuff, 5, "5% more for 2 s, stacking up to 5 times"},
        {K::RuneMagicDebuffPower, 1, "10%"},
        {K::RuneMeleeDebuffDuration, 1, "4 s"},
        {K::RuneRangedDebuffStacks, 2, "15 times"},
        {K::RuneCurrentStockDamage, 2, "2%"},
        {K::RuneRangedMultishot, 1, "2 arrows, each dealing 55%"},
        {K::RuneRangedMultishot, 2, "3 arrows, each dealing 40%"},
        {K::RuneMagicFireball, 3, "30% chance"},
        {K::RuneMagicFireball, 3, "10 times"},
        {K::RuneMagicFireballResonance, 2, "up to 4 more"},
        {K::RuneMeleeWhirlwind, 4, "up to 1 at a time"},
        {K::RuneMeleeWhirlwind, 4, "400% of the hit over 5 s"},
        {K::RuneMeleeWhirlwindResonance, 2, "Every 25 "},
        {K::RuneMeleeWhirlwindResonance, 2, "×100 for 10 s, up to 2 at once"},
        {K::RuneRangedDamageOverTime, 2, "200% of the hit over 15 s, a tick every 3 s"},
        {K::RuneHandScoreBonus, 5, "50%"},
    };
    for (const Case& c : cases) {
        EXPECT_THAT(Tooltip(c.key, c.level), HasSubstr(c.shows)) << Upgrades::Get(c.key).name.GetKey() << " " << c.level;
    }
}

TEST_F(UpgradeTooltipTest, AmountsFollowTheGameState)
{
    EXPECT_THAT(Tooltip(K::StartWithMoney, 1), HasSubstr(Coins(10000000)));
    // The amount doubles with each level: 5000000 × 2 at level 1, 5000000 × 1048576 at level 20.
    // Both factors become BigDecimal before multiplying, as the product is far beyond a 32-bit
    // int.
    EXPECT_THAT(Tooltip(K::StartWithMoney, 20), HasSubstr(Coins(BigDecimal(5000000) * BigDecimal(1 << 20))));
    EXPECT_THAT(Tooltip(K::QuestRewardImprovementUpperBound, 1), HasSubstr(Coins(6000000)));
    EXPECT_THAT(Tooltip(K::QuestRewardImprovementLowerBound, 3), HasSubstr(Coins(3000000)));
    // Level 0 is readable too, which the sweep over all rows does not cover.
    EXPECT_THAT(Tooltip(K::AchievementBasePayout, 0), HasSubstr(Coins(500000)));
    EXPECT_THAT(Tooltip(K::QuestRefreshTime, 0), HasSubstr("3m."));

    // Every lifetime poker chip raises coin rewards by a tenth.
    CurrencyManager::Get().AddCurrency(10, CurrencyType::PokerChips);
    // Ten chips add ten tenths, so the 6000000 seen above doubles. The chips have to come after
    // the earlier checks, whose amounts assume none.
    EXPECT_THAT(Tooltip(K::QuestRewardImprovementUpperBound, 1), HasSubstr(Coins(12000000)));

    // Owning the prop unlock is itself the first step of the prop payout.
    EXPECT_THAT(Tooltip(K::ObjectPayout, 1), HasSubstr(" 0%"));
    GlobalDataStore::ds.ascensionUpgrades.AddUpgrade(K::ObjectPayoutUnlock, 1);
    EXPECT_THAT(Tooltip(K::ObjectPayout, 1), HasSubstr(" 100%"));
}

TEST(NumberPatternTest, WritesNumbersAfterTheirPattern)
{
    struct Case {
        double value;
        const char* pattern;
        const char* want;
    };
    // "#" drops a zero where "0" keeps it, so 0.5 gives ".5" or "0.5", and a value that rounds to
    // zero under "#" leaves an empty string. Halves round away from zero, judged on the decimal
    // digits: 2.675 gives "2.68" although its binary value lies slightly below. A carry can remove
    // the decimals, as 99.96 becomes "100", and large values never switch to an exponent.
    const Case cases[] = {
        {0, "#.##", ""},       {0, "#", ""},         {0, "0.##", "0"},       {0.5, "#.##", ".5"},
        {0.5, "0.##", "0.5"},  {12.345, "#.##", "12.35"}, {12.344, "#.##", "12.34"}, {2.675, "#.##", "2.68"},
        {0.125, "#.##", ".13"}, {-0.125, "#.##", "-.13"}, {7.05, "#.#", "7.1"},   {99.96, "#.#", "100"},
        {1400, "#", "1400"},    {2.5, "#", "3"},      {0.4, "#", ""},         {0.004, "#.##", ""},
        {0.006, "0.##", "0.01"}, {1e20, "#", "100000000000000000000"}, {123456.5, "#.##", "123456.5"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberPattern::Format(c.value, c.pattern), c.want) << c.value << " " << c.pattern;

    // Floats keep seven significant digits, so their binary noise never shows.
    EXPECT_EQ(NumberPattern::Format(0.1f * 3.0f, "0.##"), "0.3");
    EXPECT_EQ(NumberPattern::Format((1.0f - 0.09f) * 100.0f, "#.##"), "91");
    EXPECT_EQ(NumberPattern::Format(33 * 3, "#.##"), "99");
    // An unsupported pattern throws instead of producing a near match.
    EXPECT_THROW(NumberPattern::Format(1.0, "0.00"), std::invalid_argument);
}

}  // namespace
