/*
 * Builds the rows of the ascension upgrades and appends them to the caller's vector. A row joins a
 * key, a name key, a top level, a cost function and its prerequisites, and some rows add a
 * function that turns a level into tooltip arguments. Prerequisites are given by key and may name
 * a row appended further down, so the unlock tree does not follow the order of the calls. Tooltip
 * functions are kept in the rows and can run long after this code has returned, so they hold their
 * values by copy or ask the managers when called.
 */
#include <algorithm>
#include <cstdint>

#include "Source/ExpeditionManager.h"
#include "Source/HandEvaluator.h"
#include "Source/helpers/TimeFormatter.h"
#include "Source/jokers/JokerShopManager.h"
#include "Source/quests/AchievementManager.h"
#include "Source/quests/QuestManager.h"
#include "Source/ui/goals/AscensionManager.h"
#include "Source/upgrades/NumberPattern.h"
#include "Source/upgrades/UpgradeRows.h"
#include "Source/upgrades/Upgrades.h"

namespace {

using K = UpgradeKey;
using engine::LocalizationArgs;

// An achievement point costs one poker chip at every level.
BigDecimal OneChip(int, const IUpgradeContainer&)
{
    // Both parameters are ignored, but they must stay, because the function is handed to Row
    // directly as a cost function. The two achievement rows that use it have four levels, so
    // buying one of them out takes 4 chips.
    return BigDecimal(1);
}

UpgradeRows::TooltipArgsFn CardChoices()
{
    // The count is one more than the level: level 1 gives 2 choices, and level 2, the top of both
    // rows that use this, gives 3.
    return [](int level) {
        // Each extra choice makes the expedition cost 1000 times as much.
        // Capped before the cast, so a level beyond the table never converts an infinite float.
        const float costMultiplier = std::min(ExpeditionManager::GetBaseCostMultiplier(level), 1e18f);
        // The cap of 1e18 lies below the largest signed 64-bit value, about 9.22e18, so the
        // conversion stays in range. Converting a float that does not fit would be undefined
        // behaviour.
        return LocalizationArgs{{"count", level + 1}, {"cost_multiplier", static_cast<std::int64_t>(costMultiplier)}};
    };
}

// The score comes from HandEvaluator instead of being typed in again, and the cast drops any
// fraction it may have.
int SuitScore(Suit suit) { return static_cast<int>(HandEvaluator::GetSuitScore(suit)); }

UpgradeRows::TooltipArgsFn FixedScore(int score)
{
    // The score is captured by copy because the lambda outlives this call. It is therefore settled
    // when the row is built, and the level passed in later changes nothing.
    return [score](int) { return LocalizationArgs{{"score", score}}; };
}

UpgradeRows::TooltipArgsFn FixedScores(int score1, int score2, int score3)
{
    // The order of the arguments decides which placeholder gets which number, and a swap would
    // still compile, since all three are ints.
    return [score1, score2, score3](int) {
        return LocalizationArgs{{"score1", score1}, {"score2", score2}, {"score3", score3}};
    };
}

}  // namespace

// Rows are only appended, so a second call on the same vector would add them all again. The main
// path runs from UnlockGlobalExpeditions through StartWithMoney, the quest and achievement
// unlocks, UnlockJokers, the two joker shop rows, UnlockMergeExpeditions and the two card choice
// rows to GoodCardExpeditionBonus. From there four chains branch off: suits, rarities, card values
// and hand types.
void UpgradeRows::AddAscensionRows(std::vector<Upgrade>& rows)
{
    constexpr UpgradeType ascension = UpgradeType::Ascension;
    using U = Upgrades;

    // The root of the tree, with no prerequisites. Its key is also read by AddHands, which copies
    // the first hand's deck into new hands once this is owned. The speed of 2 is a literal, so the
    // text does not follow a change made elsewhere.
    rows.push_back(Row(K::UnlockGlobalExpeditions, ascension, "UPGRADE_UNLOCKGLOBALEXPEDITIONS_NAME", Max(1),
                       U::ExponentialCostFn(6, 2.0f), {}, [](int) { return LocalizationArgs{{"speed", 2}}; }));
    rows.push_back(Row(K::StartWithMoney, ascension, "UPGRADE_STARTWITHMONEY_NAME", Max(20), U::LinearCostFn(1),
                       {Needs(K::UnlockGlobalExpeditions)}, [](int level) {
                           return LocalizationArgs{{"amount", CoinsText(AscensionManager::GetStartMoney(level).value)}};
                       }));
    rows.push_back(Row(K::QuestUnlock, ascension, "UPGRADE_QUESTUNLOCK_NAME", Max(1), U::ExponentialCostFn(6, 2.0f),
                       {Needs(K::StartWithMoney)}));
    rows.push_back(Row(K::UnlockAchievements, ascension, "UPGRADE_UNLOCKACHIEVEMENTS_NAME", Max(1),
                       U::ExponentialCostFn(6, 2.0f), {Needs(K::StartWithMoney)}));
    rows.push_back(Row(K::UnlockJokers, ascension, "UPGRADE_UNLOCKJOKERS_NAME", Max(1), U::ExponentialCostFn(20, 2.0f),
                       {Needs(K::QuestUnlock), Needs(K::UnlockAchievements)}));
    // Both prerequisites belong to rows appended just below, which works because they are named by
    // key. This key in turn gates the two merge expedition rows of the global set.
    rows.push_back(Row(K::UnlockMergeExpeditions, ascension, "UPGRADE_UNLOCKMERGEEXPEDITIONS_NAME", Max(1),
                       U::ExponentialCostFn(6, 2.0f), {Needs(K::JokerShopMoreChoices), Needs(K::JokerShopRefreshSpeed)}));
    rows.push_back(Row(K::JokerShopMoreChoices, ascension, "UPGRADE_JOKERSHOPMORECHOICES_NAME", Max(2),
                       U::LinearCostFn(1), {Needs(K::UnlockJokers)},
                       [](int level) { return LocalizationArgs{{"count", JokerShopManager::GetJokerCountForLevel(level)}}; }));
    rows.push_back(Row(K::JokerShopRefreshSpeed, ascension, "UPGRADE_JOKERSHOPREFRESHSPEED_NAME", Max(2),
                       U::LinearCostFn(1), {Needs(K::UnlockJokers)}, [](int level) {
                           // The duration is worked out when the tooltip is asked for, from the
                           // manager's own function, so no table of times has to be kept in step
                           // here.
                           const float seconds = JokerShopManager::GetRefreshDurationForLevel(level);
                           return LocalizationArgs{{"time", TimeFormatter::FormatTime(static_cast<double>(seconds))}};
                       }));
    rows.push_back(Row(K::ExploreExpeditionCardChoices, ascension, "UPGRADE_EXPLOREEXPEDITIONCARDCHOICES_NAME", Max(2),
                       U::ExponentialCostFn(4, 10.0f), {Needs(K::UnlockMergeExpeditions)}, CardChoices()));
    rows.push_back(Row(K::DestroyExpeditionCardChoices, ascension, "UPGRADE_DESTROYEXPEDITIONCARDCHOICES_NAME", Max(2),
                       U::ExponentialCostFn(4, 10.0f), {Needs(K::UnlockMergeExpeditions)}, CardChoices()));
    rows.push_back(Row(K::AchievementBasePayout, ascension, "UPGRADE_ACHIEVEMENTBASEPAYOUT_NAME", Max(4), OneChip,
                       {Needs(K::UnlockAchievements)}, [](int level) {
                           return LocalizationArgs{{"amount", CoinsText(AchievementManager::GetBaseReward(level))}};
                       }));
    rows.push_back(Row(K::AchievementRequirementReduction, ascension, "UPGRADE_ACHIEVEMENTREQUIREMENTREDUCTION_NAME",
                       Max(4), OneChip, {Needs(K::UnlockAchievements)}, [](int level) {
                           // Despite its name the value is treated as a fraction and scaled by 100
                           // for display: 0.25 would show as 25.
                           const float reduction = AchievementManager::GetRequirementReductionPercent(level);
                           return LocalizationArgs{{"percent", NumberPattern::Format(reduction * 100.0f, "#.##")}};
                       }));
    rows.push_back(Row(K::QuestSlots, ascension, "UPGRADE_QUESTSLOTS_NAME", Max(2), U::LinearCostFn(1),
                       {Needs(K::QuestUnlock)},
                       [](int level) { return LocalizationArgs{{"count", QuestManager::GetQuestSlots(level)}}; }));
    rows.push_back(Row(K::QuestAutoAccept, ascension, "UPGRADE_QUESTAUTOACCEPT_NAME", Max(1),
                       U::ExponentialCostFn(4, 2.0f), {Needs(K::QuestSlots)}));
    rows.push_back(Row(K::QuestAutoHandIn, ascension, "UPGRADE_QUESTAUTOHANDIN_NAME", Max(1),
                       U::ExponentialCostFn(4, 2.0f), {Needs(K::QuestSlots)}));
    // The two automation rows both hang from QuestSlots and meet again here, so this row closes
    // the quest branch.
    rows.push_back(Row(K::QuestPokerChipRareReward, ascension, "UPGRADE_QUESTPOKERCHIPRAREREWARD_NAME", Max(1),
                       U::ExponentialCostFn(4, 2.0f), {Needs(K::QuestAutoAccept), Needs(K::QuestAutoHandIn)}));

    // The suit scores of the new suits and the value scores of the new values.
    rows.push_back(Row(K::UnlockSuitBatons, ascension, "UPGRADE_UNLOCKSUITBATONS_NAME", Max(1),
                       U::ExponentialCostFn(3, 2.0f), {Needs(K::GoodCardExpeditionBonus)}, FixedScore(SuitScore(Suit::Baton))));
    // Each suit names the one before it, in the order Baton, Cup, Coin, Sword. Putting a new suit
    // in the middle means changing the prerequisite of the suit after it as well.
    rows.push_back(Row(K::UnlockSuitCups, ascension, "UPGRADE_UNLOCKSUITCUPS_NAME", Max(1),
                       U::ExponentialCostFn(3, 2.0f), {Needs(K::UnlockSuitBatons)}, FixedScore(SuitScore(Suit::Cup))));
    rows.push_back(Row(K::UnlockSuitCoins, ascension, "UPGRADE_UNLOCKSUITCOINS_NAME", Max(1),
                       U::ExponentialCostFn(3, 2.0f), {Needs(K::UnlockSuitCups)}, FixedScore(SuitScore(Suit::Coin))));
    rows.push_back(Row(K::UnlockSuitSwords, ascension, "UPGRADE_UNLOCKSUITSWORDS_NAME", Max(1),
                       U::ExponentialCostFn(3, 2.0f), {Needs(K::UnlockSuitCoins)}, FixedScore(SuitScore(Suit::Sword))));
    rows.push_back(Row(K::UnlockRarityMythic, ascension, "UPGRADE_UNLOCKRARITYMYTHIC_NAME", Max(1),
                       U::ExponentialCostFn(4, 2.0f), {Needs(K::GoodCardExpeditionBonus)}));
    rows.push_back(Row(K::UnlockRarityRelic, ascension, "UPGRADE_UNLOCKRARITYRELIC_NAME", Max(1),
                       U::ExponentialCostFn(4, 2.0f), {Needs(K::UnlockRarityMythic)}));
    rows.push_back(Row(K::UnlockRarityEternal, ascension, "UPGRADE_UNLOCKRARITYETERNAL_NAME", Max(1),
                       U::ExponentialCostFn(4, 2.0f), {Needs(K::UnlockRarityRelic)}));
    // The prop payout rows of the global set name this key as an ascension prerequisite, and the
    // ObjectPayout tooltip there reads it too, so it cannot be renamed or dropped on its own.
    rows.push_back(Row(K::ObjectPayoutUnlock, ascension, "UPGRADE_OBJECTPAYOUTUNLOCK_NAME", Max(1), U::LinearCostFn(1),
                       {Needs(K::StartWithMoney)}));
    rows.push_back(Row(K::UnlockValuesSet1, ascension, "UPGRADE_UNLOCK_VALUES_SET1_NAME", Max(1),
                       U::ExponentialCostFn(4, 2.0f), {Needs(K::GoodCardExpeditionBonus)}, FixedScores(10, 15, 23)));
    // The nine value scores of the three sets are literals, unlike the suit scores, so a change to
    // the scoring has to be repeated here. Each is about one and a half times the one before, for
    // example 34, 52 and 78.
    rows.push_back(Row(K::UnlockValuesSet2, ascension, "UPGRADE_UNLOCK_VALUES_SET2_NAME", Max(1),
                       U::ExponentialCostFn(4, 2.0f), {Needs(K::UnlockValuesSet1)}, FixedScores(34, 52, 78)));
    rows.push_back(Row(K::UnlockValuesSet3, ascension, "UPGRADE_UNLOCK_VALUES_SET3_NAME", Max(1),
                       U::ExponentialCostFn(4, 2.0f), {Needs(K::UnlockValuesSet2)}, FixedScores(118, 178, 268)));

    // The extended hand types unlock one after another, each a chip dearer than the last.
    struct HandTypeUnlock {
        // The upgrade that this entry's row stands for.
        UpgradeKey key;
        const char* nameKey;
        // Goes in as the first argument of ExponentialCostFn; the second is 2.0 for the whole
        // table.
        int baseCost;
        // The upgrade that must come first, which is what turns the flat table into a chain.
        UpgradeKey previous;
    };
    // The first entry hangs from GoodCardExpeditionBonus and each later one from the key of the
    // entry above it. To insert a hand type, point its previous at the entry above and the next
    // entry's previous at the new key, then renumber the costs if the steps of one are to hold.
    // These keys also gate the matching bonus rows of the global set.
    const HandTypeUnlock handTypeUnlocks[] = {
        {K::UnlockThreePairs, "UPGRADE_UNLOCKTHREEPAIRS_NAME", 1, K::GoodCardExpeditionBonus},
        {K::UnlockStraight6, "UPGRADE_UNLOCKSTRAIGHT6_NAME", 2, K::UnlockThreePairs},
        {K::UnlockFlush6, "UPGRADE_UNLOCKFLUSH6_NAME", 3, K::UnlockStraight6},
        {K::UnlockStraight7, "UPGRADE_UNLOCKSTRAIGHT7_NAME", 4, K::UnlockFlush6},
        {K::UnlockFiveOfAKind, "UPGRADE_UNLOCKFIVEOFAKIND_NAME", 5, K::UnlockStraight7},
        {K::UnlockTwoThreeOfAKinds, "UPGRADE_UNLOCKTWOTHREEOFAKINDS_NAME", 6, K::UnlockFiveOfAKind},
        {K::UnlockFlush7, "UPGRADE_UNLOCKFLUSH7_NAME", 7, K::UnlockTwoThreeOfAKinds},
        {K::UnlockStraightFlush6, "UPGRADE_UNLOCKSTRAIGHTFLUSH6_NAME", 8, K::UnlockFlush7},
        {K::UnlockFullerHouse, "UPGRADE_UNLOCKFULLERHOUSE_NAME", 9, K::UnlockStraightFlush6},
        {K::UnlockSixOfAKind, "UPGRADE_UNLOCKSIXOFAKIND_NAME", 10, K::UnlockFullerHouse},
        {K::UnlockStraightFlush7, "UPGRADE_UNLOCKSTRAIGHTFLUSH7_NAME", 11, K::UnlockSixOfAKind},
        {K::UnlockSevenOfAKind, "UPGRADE_UNLOCKSEVENOFAKIND_NAME", 12, K::UnlockStraightFlush7},
    };
    for (const HandTypeUnlock& unlock : handTypeUnlocks) {
        // For the second entry this gives UnlockStraight6 with one level, a base cost of 2 and
        // UnlockThreePairs as its prerequisite.
        rows.push_back(Row(unlock.key, ascension, unlock.nameKey, Max(1), U::ExponentialCostFn(unlock.baseCost, 2.0f),
                           {Needs(unlock.previous)}));
    }

    rows.push_back(Row(K::GoodCardExpeditionBonus, ascension, "UPGRADE_GOODCARDEXPEDITIONBONUS_NAME", Max(100),
                       U::LinearCostFn(2), {Needs(K::ExploreExpeditionCardChoices), Needs(K::DestroyExpeditionCardChoices)},
                       [](int level) {
                           // Here the manager's value is shown as it comes, without the factor of
                           // 100 that the achievement reduction needs, so the two functions do not
                           // use the same unit.
                           const float percent = ExpeditionManager::GetGoodCardBonusPercentForLevel(level);
                           return LocalizationArgs{{"percent", NumberPattern::Format(percent, "#")}};
                       }));
}
