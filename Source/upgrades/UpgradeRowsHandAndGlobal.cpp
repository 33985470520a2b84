/*
 * Builds the rows bought for a single hand and the rows bought for the whole game, and appends
 * both to the caller's vector. Needs names an upgrade of the row's own type, while NeedsGlobal and
 * NeedsAscension reach into another set, so some branches stay shut until an ascension upgrade is
 * owned. Most of the code only describes prices, limits and texts. The exception is the NumHands
 * row, whose purchase action changes the global data store by adding hands.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include "Source/Card.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/helpers/TimeFormatter.h"
#include "Source/quests/QuestManager.h"
#include "Source/upgrades/NumberPattern.h"
#include "Source/upgrades/UpgradeRows.h"
#include "Source/upgrades/Upgrades.h"

namespace {

using K = UpgradeKey;
using engine::LocalizationArgs;

// The NumHands purchase: one new hand per level bought, each with one level of cards and a deck
// of its own. Owning UnlockGlobalExpeditions copies the first hand's deck; otherwise, and while an
// ascension has emptied the hand list, the new hand starts from the initial deck. The new hands
// are made before any is added, so a failure leaves the hand list as it was.
void AddHands(int count)
{
    DataStore& ds = GlobalDataStore::ds;
    // Settled once for the whole batch. The check for an empty list also guards the front() call
    // below, which would be undefined without a first hand.
    const bool copyFirstDeck = ds.ascensionUpgrades.HasUpgrade(K::UnlockGlobalExpeditions) && !ds.hands.empty();
    std::vector<std::shared_ptr<DataStoreHand>> newHands;
    // A negative count would become a huge size_t and make reserve throw, so it is raised to 0.
    // The loop below then does not run and no hand is added.
    newHands.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        auto hand = std::make_shared<DataStoreHand>();
        // The starting level is written straight into the new hand, so no cost is worked out for
        // it here.
        hand->upgrades = {{K::NumCardsInHand, 1}};
        hand->deck = copyFirstDeck ? ds.hands.front()->deck : Card::GetInitialDeck();
        newHands.push_back(std::move(hand));
    }
    // This is the last step that can fail, for example for lack of memory. Once there is room,
    // moving the pointers in neither reallocates nor throws, so the list receives all the new
    // hands or none. With 3 hands and a count of 2, room is made for 5 and the new hands go to the
    // end.
    ds.hands.reserve(ds.hands.size() + newHands.size());
    for (auto& hand : newHands) ds.hands.push_back(std::move(hand));
}

// Tooltip arguments of the rows that show one percent, written whole.
UpgradeRows::TooltipArgsFn WholePercent(int percentPerLevel)
{
    // The product is handed over as an int, without a pattern: 700 per level gives 7000 at level
    // 10. The rate is captured by copy because the row keeps the lambda.
    return [percentPerLevel](int level) { return LocalizationArgs{{"percent", percentPerLevel * level}}; };
}

// Tooltip arguments of the rows that show one percent with the "#.##" pattern.
UpgradeRows::TooltipArgsFn PatternPercent(int percentPerLevel)
{
    return [percentPerLevel](int level) {
        // The rate and the level are ints, so the product has no decimals to show: 33 per level
        // gives 33, 66 and 99 over three levels.
        return LocalizationArgs{{"percent", NumberPattern::Format(percentPerLevel * level, "#.##")}};
    };
}

// The offset is what the count holds before any level is added. With 2, levels 1 to 3 show 3, 4
// and 5; with 3, levels 1 to 4 show 4 to 7.
UpgradeRows::TooltipArgsFn CardCount(int extraCards)
{
    return [extraCards](int level) { return LocalizationArgs{{"count", level + extraCards}}; };
}

}  // namespace

// Two rows belong to a hand and all the others are global. ClickBonus needs nothing and opens
// NumHands and AutoFlip. AutoFlip leads on to the expedition rows and to the chain of hand-type
// bonuses, and the prop and quest branches at the end also depend on ascension upgrades.
void UpgradeRows::AddHandAndGlobalRows(std::vector<Upgrade>& rows)
{
    constexpr UpgradeType hand = UpgradeType::Hand;
    constexpr UpgradeType global = UpgradeType::Global;
    using U = Upgrades;

    rows.push_back(Row(K::NumCardsInHand, hand, "UPGRADE_NUMCARDSINHAND_NAME",
                       [](const IUpgradeContainer& globalUpgrades) {
                           // The limit of this hand upgrade moves with a global one, so it is a
                           // function of the global upgrades instead of a fixed Max.
                           // IncreaseMaxCardsPerHand has two levels, which gives limits of 5, 6
                           // and 7. The 5 is repeated in that row's tooltip, and the two must
                           // change together.
                           return globalUpgrades.GetUpgradeLevel(K::IncreaseMaxCardsPerHand) + 5;
                       },
                       U::ExponentialCostFnWithHandLevel(25, 1.8f, 2.56f), {}));
    // A hand upgrade whose prerequisite lies in the global set, hence NeedsGlobal. Plain Needs is
    // used in this code for upgrades of the row's own type.
    rows.push_back(Row(K::AutoBonus, hand, "UPGRADE_AUTOBONUS_NAME", Max(10000),
                       U::ExponentialCostFnWithHandLevel(1000, 1.25f, 1.55f), {NeedsGlobal(K::AutoFlipUpgradeUnlock)},
                       PatternPercent(10)));

    // The row is held in a local first because its purchase action is set after Row has built it.
    // The 3 in the prerequisite is the top level of ClickBonus, so that row has to be bought out.
    Upgrade numHands = Row(K::NumHands, global, "UPGRADE_NUMHANDS_NAME", Max(9), U::ExponentialCostFn(1000, 2.0f),
                           {Needs(K::ClickBonus, 3)});
    // The action gets the number of levels bought, not the level reached; passing the level
    // reached would add too many hands from the second purchase on.
    numHands.onPurchased = AddHands;
    rows.push_back(std::move(numHands));
    rows.push_back(Row(K::ClickBonus, global, "UPGRADE_CLICKBONUS_NAME", Max(3), U::ExponentialCostFn(50, 1.5f), {},
                       PatternPercent(33)));
    rows.push_back(Row(K::AutoFlip, global, "UPGRADE_AUTOFLIP_NAME", Max(1), U::ExponentialCostFn(3000, 2.0f),
                       {Needs(K::ClickBonus, 3)}));
    rows.push_back(Row(K::AutoFlipUpgradeUnlock, global, "UPGRADE_AUTOFLIPUPGRADEUNLOCK_NAME", Max(1),
                       U::ExponentialCostFn(2000, 2.05f), {Needs(K::AutoFlip)}));
    rows.push_back(Row(K::AutoFlipSpeed, global, "UPGRADE_AUTOFLIPSPEED_NAME", Max(20),
                       U::ExponentialCostFn(2000, 2.05f), {Needs(K::AutoFlip)}, [](int level) {
                           // Each level is worth a tenth of a second, so level 3 shows 0.3 and the
                           // top level, 20, shows 2. The pattern starts with 0, unlike the # of
                           // the other rows, and levels below 10 give values under one.
                           const float seconds = 0.1f * static_cast<float>(level);
                           return LocalizationArgs{{"seconds", NumberPattern::Format(seconds, "0.##")}};
                       }));
    rows.push_back(Row(K::IncreaseMaxCardsPerHand, global, "UPGRADE_INCREASEMAXCARDSPERHAND_NAME", Max(2),
                       U::ExponentialCostFn(300000, 1000.0f), {Needs(K::AutoFlip)},
                       [](int level) { return LocalizationArgs{{"size", level + 5}}; }));
    rows.push_back(Row(K::HandEarningsPerMinStats, global, "UPGRADE_HANDEARNINGSPERMINSTATS_NAME", Max(1),
                       U::ExponentialCostFn(20000, 1000.0f), {Needs(K::AutoFlip)}));
    rows.push_back(Row(K::DiscoverExpeditionUnlock, global, "UPGRADE_DISCOVEREXPEDITIONUNLOCK_NAME", Max(1),
                       U::ExponentialCostFn(80000, 1000.0f), {Needs(K::HandEarningsPerMinStats)}));
    // Four branches start from this row: extra cards for discovery, the expedition speedup, the
    // destroy expedition and the faster chests.
    rows.push_back(Row(K::ViewDeckUnlock, global, "UPGRADE_VIEWDECKUNLOCK_NAME", Max(1),
                       U::ExponentialCostFn(350000, 1000.0f), {Needs(K::DiscoverExpeditionUnlock)}));
    rows.push_back(Row(K::DiscoverExpeditionExtraCards, global, "UPGRADE_DISCOVEREXPEDITIONEXTRACARDS_NAME", Max(3),
                       U::ExponentialCostFn(1000000, 10.0f), {Needs(K::ViewDeckUnlock)}, CardCount(2)));
    // At 9 per level the ten levels add up to 90, so the percentage shown stays below 100.
    rows.push_back(Row(K::ExpeditionSpeedup, global, "UPGRADE_EXPEDDITIONSPEEDUP_NAME", Max(10),
                       U::ExponentialCostFn(800000, 2.0f), {Needs(K::ViewDeckUnlock)}, PatternPercent(9)));
    rows.push_back(Row(K::DestroyExpeditionUnlock, global, "UPGRADE_DESTROYEXPEDITIONUNLOCK_NAME", Max(1),
                       U::ExponentialCostFn(1000000, 1000.0f), {Needs(K::ViewDeckUnlock)}));
    rows.push_back(Row(K::DestroyExpeditionExtraCards, global, "UPGRADE_DESTROYEXPEDITIONEXTRACARDS_NAME", Max(3),
                       U::ExponentialCostFn(50000000, 10.0f), {Needs(K::DestroyExpeditionUnlock)}, CardCount(2)));
    // Two keys with similar names meet here: MergeExpeditionUnlock is this global row, and
    // UnlockMergeExpeditions is the ascension upgrade that permits it. Both prerequisites are
    // needed, and the extra cards row below repeats the ascension one.
    rows.push_back(Row(K::MergeExpeditionUnlock, global, "UPGRADE_MERGEEXPEDITIONUNLOCK_NAME", Max(1),
                       U::ExponentialCostFn(1000000000, 1000.0f),
                       {Needs(K::DestroyExpeditionUnlock), NeedsAscension(K::UnlockMergeExpeditions)}));
    rows.push_back(Row(K::MergeExpeditionExtraCards, global, "UPGRADE_MERGEEXPEDITIONEXTRACARDS_NAME", Max(4),
                       U::ExponentialCostFn(50000000, 10.0f),
                       {Needs(K::MergeExpeditionUnlock), NeedsAscension(K::UnlockMergeExpeditions)}, CardCount(3)));

    // The hand-type bonuses form one chain; from three pairs on, each also needs its hand type
    // unlocked by an ascension upgrade.
    rows.push_back(Row(K::HighCardBonus, global, "UPGRADE_HIGHCARDBONUS_NAME", Max(10), U::ExponentialCostFn(2500, 4.0f),
                       {Needs(K::AutoFlip)}, WholePercent(700)));
    // Along these first eight bonuses the base cost rises from 2500 to 320000 while the growth
    // factor falls from 4 to 1.8. The gain per level drops from 700 through 200 and 150 to 100,
    // where it stays for the rest of the chain.
    rows.push_back(Row(K::PairBonus, global, "UPGRADE_PAIRBONUS_NAME", Max(10), U::ExponentialCostFn(4500, 3.5f),
                       {Needs(K::HighCardBonus)}, WholePercent(200)));
    rows.push_back(Row(K::TwoPairBonus, global, "UPGRADE_TWOPAIRBONUS_NAME", Max(10), U::ExponentialCostFn(15000, 3.0f),
                       {Needs(K::PairBonus)}, WholePercent(150)));
    rows.push_back(Row(K::ThreeOfAKindBonus, global, "UPGRADE_THREEOFAKINDBONUS_NAME", Max(10),
                       U::ExponentialCostFn(30000, 2.5f), {Needs(K::TwoPairBonus)}, WholePercent(100)));
    rows.push_back(Row(K::StraightBonus, global, "UPGRADE_STRAIGHTBONUS_NAME", Max(10), U::ExponentialCostFn(60000, 2.0f),
                       {Needs(K::ThreeOfAKindBonus)}, WholePercent(100)));
    rows.push_back(Row(K::FlushBonus, global, "UPGRADE_FLUSHBONUS_NAME", Max(10), U::ExponentialCostFn(80000, 1.9f),
                       {Needs(K::StraightBonus)}, WholePercent(100)));
    rows.push_back(Row(K::FullHouseBonus, global, "UPGRADE_FULLHOUSEBONUS_NAME", Max(10),
                       U::ExponentialCostFn(160000, 1.8f), {Needs(K::FlushBonus)}, WholePercent(100)));
    rows.push_back(Row(K::FourOfAKindBonus, global, "UPGRADE_FOUROFAKINDBONUS_NAME", Max(10),
                       U::ExponentialCostFn(320000, 1.8f), {Needs(K::FullHouseBonus)}, WholePercent(100)));
    struct UnlockedBonus {
        // The bonus that this entry's row stands for, a global upgrade.
        UpgradeKey key;
        const char* nameKey;
        // An int is wide enough here: the dearest entry is 96 million, and a 32-bit int reaches
        // about 2.1 billion.
        int baseCost;
        // The preceding bonus in the chain, looked up among the global upgrades.
        UpgradeKey previous;
        // The ascension upgrade for the same hand type. It has the same C++ type as the two other
        // keys, so the compiler would not notice a mix-up.
        UpgradeKey unlock;
    };
    // FourOfAKindBonus in the first entry ties the table to the rows above, and each later entry
    // names the bonus before it. The order matches the hand-type unlocks of the ascension rows, so
    // the two chains open up side by side; a new hand type needs an entry in both.
    const UnlockedBonus unlockedBonuses[] = {
        {K::ThreePairsBonus, "UPGRADE_THREEPAIRSBONUS_NAME", 500000, K::FourOfAKindBonus, K::UnlockThreePairs},
        {K::Straight6Bonus, "UPGRADE_STRAIGHT6BONUS_NAME", 1000000, K::ThreePairsBonus, K::UnlockStraight6},
        {K::Flush6Bonus, "UPGRADE_FLUSH6BONUS_NAME", 2000000, K::Straight6Bonus, K::UnlockFlush6},
        {K::Straight7Bonus, "UPGRADE_STRAIGHT7BONUS_NAME", 4000000, K::Flush6Bonus, K::UnlockStraight7},
        {K::FiveOfAKindBonus, "UPGRADE_FIVEOFAKINDBONUS_NAME", 8000000, K::Straight7Bonus, K::UnlockFiveOfAKind},
        {K::TwoThreeOfAKindsBonus, "UPGRADE_TWOTHREEOFAKINDSBONUS_NAME", 12000000, K::FiveOfAKindBonus,
         K::UnlockTwoThreeOfAKinds},
        {K::Flush7Bonus, "UPGRADE_FLUSH7BONUS_NAME", 16000000, K::TwoThreeOfAKindsBonus, K::UnlockFlush7},
        {K::StraightFlush6Bonus, "UPGRADE_STRAIGHTFLUSH6BONUS_NAME", 24000000, K::Flush7Bonus, K::UnlockStraightFlush6},
        {K::FullerHouseBonus, "UPGRADE_FULLERHOUSEBONUS_NAME", 32000000, K::StraightFlush6Bonus, K::UnlockFullerHouse},
        {K::SixOfAKindBonus, "UPGRADE_SIXOFAKINDBONUS_NAME", 48000000, K::FullerHouseBonus, K::UnlockSixOfAKind},
        {K::StraightFlush7Bonus, "UPGRADE_STRAIGHTFLUSH7BONUS_NAME", 64000000, K::SixOfAKindBonus,
         K::UnlockStraightFlush7},
        {K::SevenOfAKindBonus, "UPGRADE_SEVENOFAKINDBONUS_NAME", 96000000, K::StraightFlush7Bonus, K::UnlockSevenOfAKind},
    };
    for (const UnlockedBonus& bonus : unlockedBonuses) {
        // Growth, level limit and gain are shared by the table. Straight6Bonus, for example, gets
        // a base cost of 1000000, ten levels of 100 percent each, and needs both ThreePairsBonus
        // and the ascension upgrade UnlockStraight6.
        rows.push_back(Row(bonus.key, global, bonus.nameKey, Max(10), U::ExponentialCostFn(bonus.baseCost, 1.8f),
                           {Needs(bonus.previous), NeedsAscension(bonus.unlock)}, WholePercent(100)));
    }

    rows.push_back(Row(K::ZoomAndDrag, global, "UPGRADE_ZOOMANDDRAG_NAME", Max(1), U::ExponentialCostFn(4000, 1.8f),
                       {Needs(K::NumHands)}));
    // Level 1 shows 2 clicks and level 2, the top, shows 1. Opening without that wait is a row of
    // its own, which asks for level 2 of this one.
    rows.push_back(Row(K::FasterExpeditionChestOpen, global, "UPGRADE_FASTEREXPEDITIONCHESTOPEN_NAME", Max(2),
                       U::ExponentialCostFn(850000, 1.8f), {Needs(K::ViewDeckUnlock)},
                       [](int level) { return LocalizationArgs{{"clicks", level == 1 ? 2 : 1}}; }));
    rows.push_back(Row(K::ImmediateExpeditionChestOpen, global, "UPGRADE_IMMEDIATEEXPEDITIONCHESTOPEN_NAME", Max(1),
                       U::ExponentialCostFn(3000000, 1.8f), {Needs(K::FasterExpeditionChestOpen, 2)}));
    rows.push_back(Row(K::ObjectPayout, global, "UPGRADE_OBJECTPAYOUT_NAME", Max(100), U::ExponentialCostFn(2000, 2.0f),
                       {Needs(K::HandEarningsPerMinStats), NeedsAscension(K::ObjectPayoutUnlock)}, [](int level) {
                           // Unlocking prop payouts is itself the first step of the multiplier.
                           const bool unlocked =
                               GlobalDataStore::ds.ascensionUpgrades.HasUpgrade(K::ObjectPayoutUnlock);
                           // The store is read when the tooltip is made, so the text follows the
                           // current unlock state. With the unlock, level 1 gives a multiplier of
                           // 2 and shows 100, and level 100 gives 101 and shows 10000. Without it,
                           // level 1 gives a multiplier of 1 and shows 0.
                           const int multiplier = unlocked ? level + 1 : level;
                           return LocalizationArgs{{"percent", (multiplier - 1) * 100}};
                       }));
    rows.push_back(Row(K::ObjectAutoSpeed, global, "UPGRADE_OBJECTSPEED_NAME", Max(20), U::ExponentialCostFn(2000, 2.0f),
                       {Needs(K::ObjectPayout), NeedsAscension(K::ObjectPayoutUnlock)}));
    // The 20 is the top level of ObjectAutoSpeed, so raising that row's limit would let this one
    // open before the other is finished.
    rows.push_back(Row(K::CrystalBallCardPayout, global, "UPGRADE_CRYSTALBALLCARDPAYOUT_NAME", Max(1),
                       U::ExponentialCostFn(120000, 1.5f),
                       {Needs(K::ObjectAutoSpeed, 20), NeedsAscension(K::ObjectPayoutUnlock)}));

    // The entry to the quest branch: the four rows below all name it, and each of them repeats the
    // ascension prerequisite QuestUnlock.
    rows.push_back(Row(K::QuestRefreshTime, global, "UPGRADE_QUESTREFRESHTIME_NAME", Max(10),
                       U::ExponentialCostFn(120000, 1.5f), {Needs(K::ClickBonus), NeedsAscension(K::QuestUnlock)},
                       [](int level) {
                           const double seconds = static_cast<double>(QuestManager::GetQuestSlotFillTimeSec(level));
                           return LocalizationArgs{{"time", TimeFormatter::FormatTime(seconds)}};
                       }));
    // The upper and lower bounds of the reward are bought separately at the same price. Neither
    // row looks at the other's level.
    rows.push_back(Row(K::QuestRewardImprovementUpperBound, global, "UPGRADE_QUESTREWARDIMPROVEMENTUPPERBOUND_NAME",
                       Max(10), U::ExponentialCostFn(120000, 1.5f),
                       {Needs(K::QuestRefreshTime), NeedsAscension(K::QuestUnlock)}, [](int level) {
                           return LocalizationArgs{{"amount", CoinsText(QuestManager::GetMaximumQuestReward(level).value)}};
                       }));
    rows.push_back(Row(K::QuestRewardImprovementLowerBound, global, "UPGRADE_QUESTREWARDIMPROVEMENTLOWERBOUND_NAME",
                       Max(10), U::ExponentialCostFn(120000, 1.5f),
                       {Needs(K::QuestRefreshTime), NeedsAscension(K::QuestUnlock)}, [](int level) {
                           return LocalizationArgs{{"amount", CoinsText(QuestManager::GetMinimumQuestReward(level).value)}};
                       }));
    rows.push_back(Row(K::QuestRequirementReduction, global, "UPGRADE_QUESTREQUIREMENTREDUCTION_NAME", Max(10),
                       U::ExponentialCostFn(120000, 1.5f),
                       {Needs(K::QuestRefreshTime), NeedsAscension(K::QuestUnlock)}, [](int level) {
                           // The figure shown is the multiplier itself times 100, not the amount
                           // taken off: a multiplier of 0.8 would show as 80.
                           const float difficulty = QuestManager::GetQuestObjectiveDifficultyMultiplier(level);
                           return LocalizationArgs{{"percent", NumberPattern::Format(difficulty * 100.0f, "#.##")}};
                       }));
    rows.push_back(Row(K::QuestDeclineCost, global, "UPGRADE_QUESTDECLINECOST_NAME", Max(1),
                       U::ExponentialCostFn(120000, 1.5f),
                       {Needs(K::QuestRefreshTime), NeedsAscension(K::QuestUnlock)}));
}
