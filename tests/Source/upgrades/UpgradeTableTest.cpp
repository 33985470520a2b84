/*
 * Pins the upgrade table to a hand-written copy of its expected contents, then tests the lookups,
 * price functions and store containers built around it. ExpectedRows holds the copy, and the first
 * test walks it in step with Upgrades::GetUpgrades, passing prices through ExpectCost, which
 * compares them as text. The remaining tests check how rows are grouped and found, what a default
 * row holds, and how prices and maximum levels react to the state of the game. That state is the
 * shared GlobalDataStore::ds, which the fixture resets before and after a test, so tests may
 * change it freely but must go through the fixture.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Source/data/GlobalDataStore.h"
#include "Source/upgrades/Upgrades.h"

namespace {

// One expected table row, filled by brace lists in ExpectedRows, so the order of the fields is the
// order of the values there. A new field in the middle shifts the values after it; with neighbours
// of the same type, such as the three price strings, the compiler would not notice.
struct Row {
    UpgradeKey key;
    // The numeric value behind key, written out separately so that renumbering the enum fails the
    // test even when the names still match. Inserting a new enumerator in the middle would shift
    // the numbers after it and show up here.
    int keyNumber;
    // The text key of the upgrade's name, compared with name.GetKey(). It is spelled out because
    // it cannot be derived from the enumerator: ObjectAutoSpeed uses UPGRADE_OBJECTSPEED_NAME and
    // RuneRangedDamageOverTime uses UPGRADE_RUNE_RANGEDBURN_NAME.
    const char* nameKey;
    // Compared with the row's type, which is also what GetUpgrades(type) groups rows by.
    UpgradeType store;
    CurrencyType currency;
    int maxLevel;  // read on an empty global store
    // Prices of levels 1, 2 and the maximum, as BigDecimal::ToString gives them. A long mantissa is
    // written as its leading digits, "...", its digit count, then "E" and the exponent.
    const char* costLevel1;
    // Filled in even when maxLevel is 1, because the price function is asked for level 2
    // regardless and does not stop at the maximum. AutoFlip has one level at 3E3, yet its level 2
    // price is expected to be 6E3.
    const char* costLevel2;
    // The price of the last level alone, not the sum of the levels before it: StartWithMoney has
    // 20 levels costing 1, 2 and finally 20, written 2E1. With a maximum of 1 it equals
    // costLevel1, and with a maximum of 2 it equals costLevel2.
    const char* costMaxLevel;
    // Compared as a whole vector, so number and order both count: swapping two dependencies of a
    // row fails the test. An entry gives the needed upgrade, the level it must reach and the
    // container to look in. Row AutoBonus, for example, needs AutoFlipUpgradeUnlock at level 1 in
    // the global container, while NumHands needs ClickBonus at level 3 in its own.
    std::vector<UpgradeDependency> dependencies;
};

// The whole table, in table order.
const std::vector<Row>& ExpectedRows()
{
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid. Table order is neither key order nor dependency order: NumHands, number 22,
    // comes third and needs ClickBonus, which follows it. Rows must stay grouped as Hand, Global,
    // Ascension, Rune. Prices can be checked by hand: ObjectPayout starts at 2000 and doubles, so
    // level 100 costs 2000 × 2^99, which is 2^100 × 1000, the long number ending in E3.
    // RuneAllDamageBoost adds 8 a level: 6, 14, and 6 + 9 × 8 = 78.
    static const std::vector<Row> rows = {
    {UpgradeKey::NumCardsInHand, 0, "UPGRADE_NUMCARDSINHAND_NAME", UpgradeType::Hand, CurrencyType::Coins, 5, "25E0", "44999998807907105E-15", "26243997219085805E-14", {}},
    {UpgradeKey::AutoBonus, 3, "UPGRADE_AUTOBONUS_NAME", UpgradeType::Hand, CurrencyType::Coins, 10000, "1E3", "125E1", "10074420348672821832...1570E-597", {{UpgradeKey::AutoFlipUpgradeUnlock, 1, UpgradeDependencyType::GlobalUpgradeContainer}}},
    {UpgradeKey::NumHands, 22, "UPGRADE_NUMHANDS_NAME", UpgradeType::Global, CurrencyType::Coins, 9, "1E3", "2E3", "256E3", {{UpgradeKey::ClickBonus, 3, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::ClickBonus, 2, "UPGRADE_CLICKBONUS_NAME", UpgradeType::Global, CurrencyType::Coins, 3, "5E1", "75E0", "1125E-1", {}},
    {UpgradeKey::AutoFlip, 1, "UPGRADE_AUTOFLIP_NAME", UpgradeType::Global, CurrencyType::Coins, 1, "3E3", "6E3", "3E3", {{UpgradeKey::ClickBonus, 3, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::AutoFlipUpgradeUnlock, 4, "UPGRADE_AUTOFLIPUPGRADEUNLOCK_NAME", UpgradeType::Global, CurrencyType::Coins, 1, "2E3", "4099999904632568E-12", "2E3", {{UpgradeKey::AutoFlip, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::AutoFlipSpeed, 5, "UPGRADE_AUTOFLIPSPEED_NAME", UpgradeType::Global, CurrencyType::Coins, 20, "2E3", "4099999904632568E-12", "1676305476229526E-6", {{UpgradeKey::AutoFlip, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::IncreaseMaxCardsPerHand, 6, "UPGRADE_INCREASEMAXCARDSPERHAND_NAME", UpgradeType::Global, CurrencyType::Coins, 2, "3E5", "3E8", "3E8", {{UpgradeKey::AutoFlip, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::HandEarningsPerMinStats, 7, "UPGRADE_HANDEARNINGSPERMINSTATS_NAME", UpgradeType::Global, CurrencyType::Coins, 1, "2E4", "2E7", "2E4", {{UpgradeKey::AutoFlip, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::DiscoverExpeditionUnlock, 17, "UPGRADE_DISCOVEREXPEDITIONUNLOCK_NAME", UpgradeType::Global, CurrencyType::Coins, 1, "8E4", "8E7", "8E4", {{UpgradeKey::HandEarningsPerMinStats, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::ViewDeckUnlock, 16, "UPGRADE_VIEWDECKUNLOCK_NAME", UpgradeType::Global, CurrencyType::Coins, 1, "35E4", "35E7", "35E4", {{UpgradeKey::DiscoverExpeditionUnlock, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::DiscoverExpeditionExtraCards, 19, "UPGRADE_DISCOVEREXPEDITIONEXTRACARDS_NAME", UpgradeType::Global, CurrencyType::Coins, 3, "1E6", "1E7", "1E8", {{UpgradeKey::ViewDeckUnlock, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::ExpeditionSpeedup, 18, "UPGRADE_EXPEDDITIONSPEEDUP_NAME", UpgradeType::Global, CurrencyType::Coins, 10, "8E5", "16E5", "4096E5", {{UpgradeKey::ViewDeckUnlock, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::DestroyExpeditionUnlock, 20, "UPGRADE_DESTROYEXPEDITIONUNLOCK_NAME", UpgradeType::Global, CurrencyType::Coins, 1, "1E6", "1E9", "1E6", {{UpgradeKey::ViewDeckUnlock, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::DestroyExpeditionExtraCards, 21, "UPGRADE_DESTROYEXPEDITIONEXTRACARDS_NAME", UpgradeType::Global, CurrencyType::Coins, 3, "5E7", "5E8", "5E9", {{UpgradeKey::DestroyExpeditionUnlock, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::MergeExpeditionUnlock, 94, "UPGRADE_MERGEEXPEDITIONUNLOCK_NAME", UpgradeType::Global, CurrencyType::Coins, 1, "1E9", "1E12", "1E9", {{UpgradeKey::DestroyExpeditionUnlock, 1, UpgradeDependencyType::CurrentUpgradeContainer}, {UpgradeKey::UnlockMergeExpeditions, 1, UpgradeDependencyType::AscensionUpgradeContainer}}},
    {UpgradeKey::MergeExpeditionExtraCards, 95, "UPGRADE_MERGEEXPEDITIONEXTRACARDS_NAME", UpgradeType::Global, CurrencyType::Coins, 4, "5E7", "5E8", "5E10", {{UpgradeKey::MergeExpeditionUnlock, 1, UpgradeDependencyType::CurrentUpgradeContainer}, {UpgradeKey::UnlockMergeExpeditions, 1, UpgradeDependencyType::AscensionUpgradeContainer}}},
    {UpgradeKey::HighCardBonus, 8, "UPGRADE_HIGHCARDBONUS_NAME", UpgradeType::Global, CurrencyType::Coins, 10, "25E2", "1E4", "65536E4", {{UpgradeKey::AutoFlip, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::PairBonus, 9, "UPGRADE_PAIRBONUS_NAME", UpgradeType::Global, CurrencyType::Coins, 10, "45E2", "1575E1", "3546703740234375E-7", {{UpgradeKey::HighCardBonus, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::TwoPairBonus, 10, "UPGRADE_TWOPAIRBONUS_NAME", UpgradeType::Global, CurrencyType::Coins, 10, "15E3", "45E3", "295245E3", {{UpgradeKey::PairBonus, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::ThreeOfAKindBonus, 11, "UPGRADE_THREEOFAKINDBONUS_NAME", UpgradeType::Global, CurrencyType::Coins, 10, "3E4", "75E3", "11444091796875E-5", {{UpgradeKey::TwoPairBonus, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::StraightBonus, 12, "UPGRADE_STRAIGHTBONUS_NAME", UpgradeType::Global, CurrencyType::Coins, 10, "6E4", "12E4", "3072E4", {{UpgradeKey::ThreeOfAKindBonus, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::FlushBonus, 13, "UPGRADE_FLUSHBONUS_NAME", UpgradeType::Global, CurrencyType::Coins, 10, "8E4", "15199999809265136E-11", "25815012906898328E-9", {{UpgradeKey::StraightBonus, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::FullHouseBonus, 14, "UPGRADE_FULLHOUSEBONUS_NAME", UpgradeType::Global, CurrencyType::Coins, 10, "16E4", "287999992370605472E-12", "317374788920743808E-10", {{UpgradeKey::FlushBonus, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::FourOfAKindBonus, 15, "UPGRADE_FOUROFAKINDBONUS_NAME", UpgradeType::Global, CurrencyType::Coins, 10, "32E4", "575999984741210944E-12", "634749577841487616E-10", {{UpgradeKey::FullHouseBonus, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::ThreePairsBonus, 82, "UPGRADE_THREEPAIRSBONUS_NAME", UpgradeType::Global, CurrencyType::Coins, 10, "5E5", "8999999761581421E-10", "9917962153773244E-8", {{UpgradeKey::FourOfAKindBonus, 1, UpgradeDependencyType::CurrentUpgradeContainer}, {UpgradeKey::UnlockThreePairs, 1, UpgradeDependencyType::AscensionUpgradeContainer}}},
    {UpgradeKey::Straight6Bonus, 83, "UPGRADE_STRAIGHT6BONUS_NAME", UpgradeType::Global, CurrencyType::Coins, 10, "1E6", "17999999523162842E-10", "19835924307546488E-8", {{UpgradeKey::ThreePairsBonus, 1, UpgradeDependencyType::CurrentUpgradeContainer}, {UpgradeKey::UnlockStraight6, 1, UpgradeDependencyType::AscensionUpgradeContainer}}},
    {UpgradeKey::Flush6Bonus, 84, "UPGRADE_FLUSH6BONUS_NAME", UpgradeType::Global, CurrencyType::Coins, 10, "2E6", "35999999046325684E-10", "39671848615092976E-8", {{UpgradeKey::Straight6Bonus, 1, UpgradeDependencyType::CurrentUpgradeContainer}, {UpgradeKey::UnlockFlush6, 1, UpgradeDependencyType::AscensionUpgradeContainer}}},
    {UpgradeKey::Straight7Bonus, 85, "UPGRADE_STRAIGHT7BONUS_NAME", UpgradeType::Global, CurrencyType::Coins, 10, "4E6", "71999998092651368E-10", "79343697230185952E-8", {{UpgradeKey::Flush6Bonus, 1, UpgradeDependencyType::CurrentUpgradeContainer}, {UpgradeKey::UnlockStraight7, 1, UpgradeDependencyType::AscensionUpgradeContainer}}},
    {UpgradeKey::FiveOfAKindBonus, 86, "UPGRADE_FIVEOFAKINDBONUS_NAME", UpgradeType::Global, CurrencyType::Coins, 10, "8E6", "143999996185302736E-10", "158687394460371904E-8", {{UpgradeKey::Straight7Bonus, 1, UpgradeDependencyType::CurrentUpgradeContainer}, {UpgradeKey::UnlockFiveOfAKind, 1, UpgradeDependencyType::AscensionUpgradeContainer}}},
    {UpgradeKey::TwoThreeOfAKindsBonus, 87, "UPGRADE_TWOTHREEOFAKINDSBONUS_NAME", UpgradeType::Global, CurrencyType::Coins, 10, "12E6", "215999994277954104E-10", "238031091690557856E-8", {{UpgradeKey::FiveOfAKindBonus, 1, UpgradeDependencyType::CurrentUpgradeContainer}, {UpgradeKey::UnlockTwoThreeOfAKinds, 1, UpgradeDependencyType::AscensionUpgradeContainer}}},
    {UpgradeKey::Flush7Bonus, 88, "UPGRADE_FLUSH7BONUS_NAME", UpgradeType::Global, CurrencyType::Coins, 10, "16E6", "287999992370605472E-10", "317374788920743808E-8", {{UpgradeKey::TwoThreeOfAKindsBonus, 1, UpgradeDependencyType::CurrentUpgradeContainer}, {UpgradeKey::UnlockFlush7, 1, UpgradeDependencyType::AscensionUpgradeContainer}}},
    {UpgradeKey::StraightFlush6Bonus, 89, "UPGRADE_STRAIGHTFLUSH6BONUS_NAME", UpgradeType::Global, CurrencyType::Coins, 10, "24E6", "431999988555908208E-10", "476062183381115712E-8", {{UpgradeKey::Flush7Bonus, 1, UpgradeDependencyType::CurrentUpgradeContainer}, {UpgradeKey::UnlockStraightFlush6, 1, UpgradeDependencyType::AscensionUpgradeContainer}}},
    {UpgradeKey::FullerHouseBonus, 90, "UPGRADE_FULLERHOUSEBONUS_NAME", UpgradeType::Global, CurrencyType::Coins, 10, "32E6", "575999984741210944E-10", "634749577841487616E-8", {{UpgradeKey::StraightFlush6Bonus, 1, UpgradeDependencyType::CurrentUpgradeContainer}, {UpgradeKey::UnlockFullerHouse, 1, UpgradeDependencyType::AscensionUpgradeContainer}}},
    {UpgradeKey::SixOfAKindBonus, 91, "UPGRADE_SIXOFAKINDBONUS_NAME", UpgradeType::Global, CurrencyType::Coins, 10, "48E6", "863999977111816416E-10", "952124366762231424E-8", {{UpgradeKey::FullerHouseBonus, 1, UpgradeDependencyType::CurrentUpgradeContainer}, {UpgradeKey::UnlockSixOfAKind, 1, UpgradeDependencyType::AscensionUpgradeContainer}}},
    {UpgradeKey::StraightFlush7Bonus, 92, "UPGRADE_STRAIGHTFLUSH7BONUS_NAME", UpgradeType::Global, CurrencyType::Coins, 10, "64E6", "1151999969482421888E-10", "1269499155682975232E-8", {{UpgradeKey::SixOfAKindBonus, 1, UpgradeDependencyType::CurrentUpgradeContainer}, {UpgradeKey::UnlockStraightFlush7, 1, UpgradeDependencyType::AscensionUpgradeContainer}}},
    {UpgradeKey::SevenOfAKindBonus, 93, "UPGRADE_SEVENOFAKINDBONUS_NAME", UpgradeType::Global, CurrencyType::Coins, 10, "96E6", "1727999954223632832E-10", "1904248733524462848E-8", {{UpgradeKey::StraightFlush7Bonus, 1, UpgradeDependencyType::CurrentUpgradeContainer}, {UpgradeKey::UnlockSevenOfAKind, 1, UpgradeDependencyType::AscensionUpgradeContainer}}},
    {UpgradeKey::ZoomAndDrag, 23, "UPGRADE_ZOOMANDDRAG_NAME", UpgradeType::Global, CurrencyType::Coins, 1, "4E3", "71999998092651368E-13", "4E3", {{UpgradeKey::NumHands, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::FasterExpeditionChestOpen, 24, "UPGRADE_FASTEREXPEDITIONCHESTOPEN_NAME", UpgradeType::Global, CurrencyType::Coins, 2, "85E4", "152999995946884157E-11", "152999995946884157E-11", {{UpgradeKey::ViewDeckUnlock, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::ImmediateExpeditionChestOpen, 25, "UPGRADE_IMMEDIATEEXPEDITIONCHESTOPEN_NAME", UpgradeType::Global, CurrencyType::Coins, 1, "3E6", "53999998569488526E-10", "3E6", {{UpgradeKey::FasterExpeditionChestOpen, 2, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::ObjectPayout, 26, "UPGRADE_OBJECTPAYOUT_NAME", UpgradeType::Global, CurrencyType::Coins, 100, "2E3", "4E3", "1267650600228229401496703205376E3", {{UpgradeKey::HandEarningsPerMinStats, 1, UpgradeDependencyType::CurrentUpgradeContainer}, {UpgradeKey::ObjectPayoutUnlock, 1, UpgradeDependencyType::AscensionUpgradeContainer}}},
    {UpgradeKey::ObjectAutoSpeed, 27, "UPGRADE_OBJECTSPEED_NAME", UpgradeType::Global, CurrencyType::Coins, 20, "2E3", "4E3", "1048576E3", {{UpgradeKey::ObjectPayout, 1, UpgradeDependencyType::CurrentUpgradeContainer}, {UpgradeKey::ObjectPayoutUnlock, 1, UpgradeDependencyType::AscensionUpgradeContainer}}},
    {UpgradeKey::CrystalBallCardPayout, 47, "UPGRADE_CRYSTALBALLCARDPAYOUT_NAME", UpgradeType::Global, CurrencyType::Coins, 1, "12E4", "18E4", "12E4", {{UpgradeKey::ObjectAutoSpeed, 20, UpgradeDependencyType::CurrentUpgradeContainer}, {UpgradeKey::ObjectPayoutUnlock, 1, UpgradeDependencyType::AscensionUpgradeContainer}}},
    {UpgradeKey::QuestRefreshTime, 53, "UPGRADE_QUESTREFRESHTIME_NAME", UpgradeType::Global, CurrencyType::Coins, 10, "12E4", "18E4", "4613203125E-3", {{UpgradeKey::ClickBonus, 1, UpgradeDependencyType::CurrentUpgradeContainer}, {UpgradeKey::QuestUnlock, 1, UpgradeDependencyType::AscensionUpgradeContainer}}},
    {UpgradeKey::QuestRewardImprovementUpperBound, 55, "UPGRADE_QUESTREWARDIMPROVEMENTUPPERBOUND_NAME", UpgradeType::Global, CurrencyType::Coins, 10, "12E4", "18E4", "4613203125E-3", {{UpgradeKey::QuestRefreshTime, 1, UpgradeDependencyType::CurrentUpgradeContainer}, {UpgradeKey::QuestUnlock, 1, UpgradeDependencyType::AscensionUpgradeContainer}}},
    {UpgradeKey::QuestRewardImprovementLowerBound, 56, "UPGRADE_QUESTREWARDIMPROVEMENTLOWERBOUND_NAME", UpgradeType::Global, CurrencyType::Coins, 10, "12E4", "18E4", "4613203125E-3", {{UpgradeKey::QuestRefreshTime, 1, UpgradeDependencyType::CurrentUpgradeContainer}, {UpgradeKey::QuestUnlock, 1, UpgradeDependencyType::AscensionUpgradeContainer}}},
    {UpgradeKey::QuestRequirementReduction, 54, "UPGRADE_QUESTREQUIREMENTREDUCTION_NAME", UpgradeType::Global, CurrencyType::Coins, 10, "12E4", "18E4", "4613203125E-3", {{UpgradeKey::QuestRefreshTime, 1, UpgradeDependencyType::CurrentUpgradeContainer}, {UpgradeKey::QuestUnlock, 1, UpgradeDependencyType::AscensionUpgradeContainer}}},
    {UpgradeKey::QuestDeclineCost, 57, "UPGRADE_QUESTDECLINECOST_NAME", UpgradeType::Global, CurrencyType::Coins, 1, "12E4", "18E4", "12E4", {{UpgradeKey::QuestRefreshTime, 1, UpgradeDependencyType::CurrentUpgradeContainer}, {UpgradeKey::QuestUnlock, 1, UpgradeDependencyType::AscensionUpgradeContainer}}},
    {UpgradeKey::UnlockGlobalExpeditions, 126, "UPGRADE_UNLOCKGLOBALEXPEDITIONS_NAME", UpgradeType::Ascension, CurrencyType::PokerChips, 1, "6E0", "12E0", "6E0", {}},
    {UpgradeKey::StartWithMoney, 48, "UPGRADE_STARTWITHMONEY_NAME", UpgradeType::Ascension, CurrencyType::PokerChips, 20, "1E0", "2E0", "2E1", {{UpgradeKey::UnlockGlobalExpeditions, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::QuestUnlock, 50, "UPGRADE_QUESTUNLOCK_NAME", UpgradeType::Ascension, CurrencyType::PokerChips, 1, "6E0", "12E0", "6E0", {{UpgradeKey::StartWithMoney, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::UnlockAchievements, 97, "UPGRADE_UNLOCKACHIEVEMENTS_NAME", UpgradeType::Ascension, CurrencyType::PokerChips, 1, "6E0", "12E0", "6E0", {{UpgradeKey::StartWithMoney, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::UnlockJokers, 100, "UPGRADE_UNLOCKJOKERS_NAME", UpgradeType::Ascension, CurrencyType::PokerChips, 1, "2E1", "4E1", "2E1", {{UpgradeKey::QuestUnlock, 1, UpgradeDependencyType::CurrentUpgradeContainer}, {UpgradeKey::UnlockAchievements, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::UnlockMergeExpeditions, 96, "UPGRADE_UNLOCKMERGEEXPEDITIONS_NAME", UpgradeType::Ascension, CurrencyType::PokerChips, 1, "6E0", "12E0", "6E0", {{UpgradeKey::JokerShopMoreChoices, 1, UpgradeDependencyType::CurrentUpgradeContainer}, {UpgradeKey::JokerShopRefreshSpeed, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::JokerShopMoreChoices, 101, "UPGRADE_JOKERSHOPMORECHOICES_NAME", UpgradeType::Ascension, CurrencyType::PokerChips, 2, "1E0", "2E0", "2E0", {{UpgradeKey::UnlockJokers, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::JokerShopRefreshSpeed, 102, "UPGRADE_JOKERSHOPREFRESHSPEED_NAME", UpgradeType::Ascension, CurrencyType::PokerChips, 2, "1E0", "2E0", "2E0", {{UpgradeKey::UnlockJokers, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::ExploreExpeditionCardChoices, 103, "UPGRADE_EXPLOREEXPEDITIONCARDCHOICES_NAME", UpgradeType::Ascension, CurrencyType::PokerChips, 2, "4E0", "4E1", "4E1", {{UpgradeKey::UnlockMergeExpeditions, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::DestroyExpeditionCardChoices, 104, "UPGRADE_DESTROYEXPEDITIONCARDCHOICES_NAME", UpgradeType::Ascension, CurrencyType::PokerChips, 2, "4E0", "4E1", "4E1", {{UpgradeKey::UnlockMergeExpeditions, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::AchievementBasePayout, 98, "UPGRADE_ACHIEVEMENTBASEPAYOUT_NAME", UpgradeType::Ascension, CurrencyType::PokerChips, 4, "1E0", "1E0", "1E0", {{UpgradeKey::UnlockAchievements, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::AchievementRequirementReduction, 99, "UPGRADE_ACHIEVEMENTREQUIREMENTREDUCTION_NAME", UpgradeType::Ascension, CurrencyType::PokerChips, 4, "1E0", "1E0", "1E0", {{UpgradeKey::UnlockAchievements, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::QuestSlots, 59, "UPGRADE_QUESTSLOTS_NAME", UpgradeType::Ascension, CurrencyType::PokerChips, 2, "1E0", "2E0", "2E0", {{UpgradeKey::QuestUnlock, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::QuestAutoAccept, 51, "UPGRADE_QUESTAUTOACCEPT_NAME", UpgradeType::Ascension, CurrencyType::PokerChips, 1, "4E0", "8E0", "4E0", {{UpgradeKey::QuestSlots, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::QuestAutoHandIn, 52, "UPGRADE_QUESTAUTOHANDIN_NAME", UpgradeType::Ascension, CurrencyType::PokerChips, 1, "4E0", "8E0", "4E0", {{UpgradeKey::QuestSlots, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::QuestPokerChipRareReward, 58, "UPGRADE_QUESTPOKERCHIPRAREREWARD_NAME", UpgradeType::Ascension, CurrencyType::PokerChips, 1, "4E0", "8E0", "4E0", {{UpgradeKey::QuestAutoAccept, 1, UpgradeDependencyType::CurrentUpgradeContainer}, {UpgradeKey::QuestAutoHandIn, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::UnlockSuitBatons, 60, "UPGRADE_UNLOCKSUITBATONS_NAME", UpgradeType::Ascension, CurrencyType::PokerChips, 1, "3E0", "6E0", "3E0", {{UpgradeKey::GoodCardExpeditionBonus, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::UnlockSuitCups, 61, "UPGRADE_UNLOCKSUITCUPS_NAME", UpgradeType::Ascension, CurrencyType::PokerChips, 1, "3E0", "6E0", "3E0", {{UpgradeKey::UnlockSuitBatons, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::UnlockSuitCoins, 62, "UPGRADE_UNLOCKSUITCOINS_NAME", UpgradeType::Ascension, CurrencyType::PokerChips, 1, "3E0", "6E0", "3E0", {{UpgradeKey::UnlockSuitCups, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::UnlockSuitSwords, 63, "UPGRADE_UNLOCKSUITSWORDS_NAME", UpgradeType::Ascension, CurrencyType::PokerChips, 1, "3E0", "6E0", "3E0", {{UpgradeKey::UnlockSuitCoins, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::UnlockRarityMythic, 64, "UPGRADE_UNLOCKRARITYMYTHIC_NAME", UpgradeType::Ascension, CurrencyType::PokerChips, 1, "4E0", "8E0", "4E0", {{UpgradeKey::GoodCardExpeditionBonus, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::UnlockRarityRelic, 65, "UPGRADE_UNLOCKRARITYRELIC_NAME", UpgradeType::Ascension, CurrencyType::PokerChips, 1, "4E0", "8E0", "4E0", {{UpgradeKey::UnlockRarityMythic, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::UnlockRarityEternal, 66, "UPGRADE_UNLOCKRARITYETERNAL_NAME", UpgradeType::Ascension, CurrencyType::PokerChips, 1, "4E0", "8E0", "4E0", {{UpgradeKey::UnlockRarityRelic, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::ObjectPayoutUnlock, 132, "UPGRADE_OBJECTPAYOUTUNLOCK_NAME", UpgradeType::Ascension, CurrencyType::PokerChips, 1, "1E0", "2E0", "1E0", {{UpgradeKey::StartWithMoney, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::UnlockValuesSet1, 67, "UPGRADE_UNLOCK_VALUES_SET1_NAME", UpgradeType::Ascension, CurrencyType::PokerChips, 1, "4E0", "8E0", "4E0", {{UpgradeKey::GoodCardExpeditionBonus, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::UnlockValuesSet2, 68, "UPGRADE_UNLOCK_VALUES_SET2_NAME", UpgradeType::Ascension, CurrencyType::PokerChips, 1, "4E0", "8E0", "4E0", {{UpgradeKey::UnlockValuesSet1, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::UnlockValuesSet3, 69, "UPGRADE_UNLOCK_VALUES_SET3_NAME", UpgradeType::Ascension, CurrencyType::PokerChips, 1, "4E0", "8E0", "4E0", {{UpgradeKey::UnlockValuesSet2, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::UnlockThreePairs, 79, "UPGRADE_UNLOCKTHREEPAIRS_NAME", UpgradeType::Ascension, CurrencyType::PokerChips, 1, "1E0", "2E0", "1E0", {{UpgradeKey::GoodCardExpeditionBonus, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::UnlockStraight6, 70, "UPGRADE_UNLOCKSTRAIGHT6_NAME", UpgradeType::Ascension, CurrencyType::PokerChips, 1, "2E0", "4E0", "2E0", {{UpgradeKey::UnlockThreePairs, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::UnlockFlush6, 72, "UPGRADE_UNLOCKFLUSH6_NAME", UpgradeType::Ascension, CurrencyType::PokerChips, 1, "3E0", "6E0", "3E0", {{UpgradeKey::UnlockStraight6, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::UnlockStraight7, 71, "UPGRADE_UNLOCKSTRAIGHT7_NAME", UpgradeType::Ascension, CurrencyType::PokerChips, 1, "4E0", "8E0", "4E0", {{UpgradeKey::UnlockFlush6, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::UnlockFiveOfAKind, 74, "UPGRADE_UNLOCKFIVEOFAKIND_NAME", UpgradeType::Ascension, CurrencyType::PokerChips, 1, "5E0", "1E1", "5E0", {{UpgradeKey::UnlockStraight7, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::UnlockTwoThreeOfAKinds, 80, "UPGRADE_UNLOCKTWOTHREEOFAKINDS_NAME", UpgradeType::Ascension, CurrencyType::PokerChips, 1, "6E0", "12E0", "6E0", {{UpgradeKey::UnlockFiveOfAKind, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::UnlockFlush7, 73, "UPGRADE_UNLOCKFLUSH7_NAME", UpgradeType::Ascension, CurrencyType::PokerChips, 1, "7E0", "14E0", "7E0", {{UpgradeKey::UnlockTwoThreeOfAKinds, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::UnlockStraightFlush6, 77, "UPGRADE_UNLOCKSTRAIGHTFLUSH6_NAME", UpgradeType::Ascension, CurrencyType::PokerChips, 1, "8E0", "16E0", "8E0", {{UpgradeKey::UnlockFlush7, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::UnlockFullerHouse, 81, "UPGRADE_UNLOCKFULLERHOUSE_NAME", UpgradeType::Ascension, CurrencyType::PokerChips, 1, "9E0", "18E0", "9E0", {{UpgradeKey::UnlockStraightFlush6, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::UnlockSixOfAKind, 75, "UPGRADE_UNLOCKSIXOFAKIND_NAME", UpgradeType::Ascension, CurrencyType::PokerChips, 1, "1E1", "2E1", "1E1", {{UpgradeKey::UnlockFullerHouse, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::UnlockStraightFlush7, 78, "UPGRADE_UNLOCKSTRAIGHTFLUSH7_NAME", UpgradeType::Ascension, CurrencyType::PokerChips, 1, "11E0", "22E0", "11E0", {{UpgradeKey::UnlockSixOfAKind, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::UnlockSevenOfAKind, 76, "UPGRADE_UNLOCKSEVENOFAKIND_NAME", UpgradeType::Ascension, CurrencyType::PokerChips, 1, "12E0", "24E0", "12E0", {{UpgradeKey::UnlockStraightFlush7, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::GoodCardExpeditionBonus, 105, "UPGRADE_GOODCARDEXPEDITIONBONUS_NAME", UpgradeType::Ascension, CurrencyType::PokerChips, 100, "2E0", "4E0", "2E2", {{UpgradeKey::ExploreExpeditionCardChoices, 1, UpgradeDependencyType::CurrentUpgradeContainer}, {UpgradeKey::DestroyExpeditionCardChoices, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::UpgradeExpeditionUnlock, 106, "UPGRADE_UPGRADEEXPEDITIONUNLOCK_NAME", UpgradeType::Rune, CurrencyType::Runes, 1, "1E0", "1E3", "1E0", {}},
    {UpgradeKey::UpgradeExpeditionExtraCards, 107, "UPGRADE_UPGRADEEXPEDITIONEXTRACARDS_NAME", UpgradeType::Rune, CurrencyType::Runes, 3, "5E0", "1E1", "15E0", {{UpgradeKey::UpgradeExpeditionUnlock, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::UpgradeExpeditionCardChoices, 109, "UPGRADE_UPGRADEEXPEDITIONCARDCHOICES_NAME", UpgradeType::Rune, CurrencyType::Runes, 2, "6E1", "12E1", "12E1", {{UpgradeKey::UpgradeExpeditionExtraCards, 3, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::RuneAllDamageBoost, 110, "UPGRADE_RUNE_ALLDAMAGE_NAME", UpgradeType::Rune, CurrencyType::Runes, 10, "6E0", "14E0", "78E0", {{UpgradeKey::UpgradeExpeditionUnlock, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::RuneMagicDebuff, 111, "UPGRADE_RUNE_MAGICDEBUFF_NAME", UpgradeType::Rune, CurrencyType::Runes, 1, "2E0", "4E0", "2E0", {{UpgradeKey::RuneAllDamageBoost, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::RuneMagicDebuffPower, 112, "UPGRADE_RUNE_MAGICDEBUFF_POWER_NAME", UpgradeType::Rune, CurrencyType::Runes, 10, "1E0", "2E0", "1E1", {{UpgradeKey::RuneMagicDebuff, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::RuneMagicDebuffDuration, 113, "UPGRADE_RUNE_MAGICDEBUFF_DURATION_NAME", UpgradeType::Rune, CurrencyType::Runes, 10, "1E0", "2E0", "1E1", {{UpgradeKey::RuneMagicDebuff, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::RuneMagicDebuffStacks, 114, "UPGRADE_RUNE_MAGICDEBUFF_STACKS_NAME", UpgradeType::Rune, CurrencyType::Runes, 10, "1E0", "2E0", "1E1", {{UpgradeKey::RuneMagicDebuff, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::RuneRangedDebuff, 115, "UPGRADE_RUNE_RANGEDDEBUFF_NAME", UpgradeType::Rune, CurrencyType::Runes, 1, "1E0", "2E0", "1E0", {{UpgradeKey::RuneAllDamageBoost, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::RuneRangedDebuffPower, 116, "UPGRADE_RUNE_RANGEDDEBUFF_POWER_NAME", UpgradeType::Rune, CurrencyType::Runes, 10, "1E0", "2E0", "1E1", {{UpgradeKey::RuneRangedDebuff, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::RuneRangedDebuffDuration, 117, "UPGRADE_RUNE_RANGEDDEBUFF_DURATION_NAME", UpgradeType::Rune, CurrencyType::Runes, 10, "1E0", "2E0", "1E1", {{UpgradeKey::RuneRangedDebuff, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::RuneRangedDebuffStacks, 118, "UPGRADE_RUNE_RANGEDDEBUFF_STACKS_NAME", UpgradeType::Rune, CurrencyType::Runes, 10, "1E0", "2E0", "1E1", {{UpgradeKey::RuneRangedDebuff, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::RuneMeleeDebuff, 119, "UPGRADE_RUNE_MELEEDEBUFF_NAME", UpgradeType::Rune, CurrencyType::Runes, 1, "2E0", "4E0", "2E0", {{UpgradeKey::RuneAllDamageBoost, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::RuneMeleeDebuffPower, 120, "UPGRADE_RUNE_MELEEDEBUFF_POWER_NAME", UpgradeType::Rune, CurrencyType::Runes, 10, "1E0", "2E0", "1E1", {{UpgradeKey::RuneMeleeDebuff, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::RuneMeleeDebuffDuration, 121, "UPGRADE_RUNE_MELEEDEBUFF_DURATION_NAME", UpgradeType::Rune, CurrencyType::Runes, 10, "1E0", "2E0", "1E1", {{UpgradeKey::RuneMeleeDebuff, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::RuneMeleeDebuffStacks, 122, "UPGRADE_RUNE_MELEEDEBUFF_STACKS_NAME", UpgradeType::Rune, CurrencyType::Runes, 10, "1E0", "2E0", "1E1", {{UpgradeKey::RuneMeleeDebuff, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::RuneCurrentStockDamage, 123, "UPGRADE_RUNE_CURRENTSTOCKDAMAGE_NAME", UpgradeType::Rune, CurrencyType::Runes, 10, "2E0", "4E0", "1024E0", {{UpgradeKey::RuneHandScoreBonus, 1, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::RuneRangedMultishot, 124, "UPGRADE_RUNE_RANGEDMULTISHOT_NAME", UpgradeType::Rune, CurrencyType::Runes, 5, "3E0", "4E0", "7E0", {{UpgradeKey::RuneRangedDebuffPower, 3, UpgradeDependencyType::CurrentUpgradeContainer}, {UpgradeKey::RuneRangedDebuffDuration, 3, UpgradeDependencyType::CurrentUpgradeContainer}, {UpgradeKey::RuneRangedDebuffStacks, 3, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::RuneMagicFireball, 127, "UPGRADE_RUNE_MAGICFIREBALL_NAME", UpgradeType::Rune, CurrencyType::Runes, 5, "3E0", "4E0", "7E0", {{UpgradeKey::RuneMagicDebuffPower, 3, UpgradeDependencyType::CurrentUpgradeContainer}, {UpgradeKey::RuneMagicDebuffDuration, 3, UpgradeDependencyType::CurrentUpgradeContainer}, {UpgradeKey::RuneMagicDebuffStacks, 3, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::RuneMagicFireballResonance, 128, "UPGRADE_RUNE_MAGICFIREBALL_RESONANCE_NAME", UpgradeType::Rune, CurrencyType::Runes, 10, "5E0", "1E1", "5E1", {{UpgradeKey::RuneMagicFireball, 3, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::RuneMeleeWhirlwind, 129, "UPGRADE_RUNE_MELEEWHIRLWIND_NAME", UpgradeType::Rune, CurrencyType::Runes, 5, "3E0", "4E0", "7E0", {{UpgradeKey::RuneMeleeDebuffPower, 3, UpgradeDependencyType::CurrentUpgradeContainer}, {UpgradeKey::RuneMeleeDebuffDuration, 3, UpgradeDependencyType::CurrentUpgradeContainer}, {UpgradeKey::RuneMeleeDebuffStacks, 3, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::RuneMeleeWhirlwindResonance, 130, "UPGRADE_RUNE_MELEEWHIRLWIND_RESONANCE_NAME", UpgradeType::Rune, CurrencyType::Runes, 10, "5E0", "1E1", "5E1", {{UpgradeKey::RuneMeleeWhirlwind, 3, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::RuneRangedDamageOverTime, 125, "UPGRADE_RUNE_RANGEDBURN_NAME", UpgradeType::Rune, CurrencyType::Runes, 10, "5E0", "1E1", "5E1", {{UpgradeKey::RuneRangedMultishot, 3, UpgradeDependencyType::CurrentUpgradeContainer}}},
    {UpgradeKey::RuneHandScoreBonus, 131, "UPGRADE_RUNE_HAND_SCORE_NAME", UpgradeType::Rune, CurrencyType::Runes, 10, "2E1", "4E1", "2E2", {{UpgradeKey::RuneRangedDamageOverTime, 3, UpgradeDependencyType::CurrentUpgradeContainer}, {UpgradeKey::RuneMeleeWhirlwindResonance, 3, UpgradeDependencyType::CurrentUpgradeContainer}, {UpgradeKey::RuneMagicFireballResonance, 3, UpgradeDependencyType::CurrentUpgradeContainer}}},
    };
    // In these rows a CurrentUpgradeContainer dependency names an upgrade of the row's own store;
    // the Global rows that need an Ascension upgrade, such as ThreePairsBonus needing
    // UnlockThreePairs, say AscensionUpgradeContainer instead. Moving an upgrade to another store
    // therefore means changing the dependencies that point to it as well as its own row.
    return rows;
}

// Checks a price through its text form. Short prices are compared in full; the abbreviated form is
// compared in three parts, so that a mantissa of more than a thousand digits need not be written
// in the table. The checks are non-fatal, so one wrong price does not hide the next, and what
// tells which row and level failed, since the reported line lies in this helper.
void ExpectCost(const BigDecimal& actual, const std::string& expected, const std::string& what)
{
    // The expected texts carry trailing zeros in the exponent, not in the mantissa: 1250 is 125E1,
    // 25 is 25E0 and 112.5 is 1125E-1. Writing 1250E0 in the table would fail although the value
    // is the same.
    const std::string text = actual.ToString();
    // Position of the dots, which is also the number of leading digits given. For the maximum
    // price of AutoBonus, 10074420348672821832...1570E-597, it is 20.
    const size_t dots = expected.find("...");
    // Without dots the expected text is the complete price, and the early return keeps the
    // splitting below from running on it.
    if (dots == std::string::npos) {
        EXPECT_EQ(text, expected) << what;
        return;
    }
    // The text needs an E for what follows: without one, find gives npos and the last
    // text.substr(e) throws std::out_of_range instead of reporting a mismatch.
    const size_t e = text.find('E');
    // The search starts at the dots, so the text between them and this position is the digit
    // count.
    const size_t expectedE = expected.find('E', dots);
    // Everything before the E, so its size is the digit count as long as the price is not
    // negative; a minus sign would be counted too.
    const std::string mantissa = text.substr(0, e);
    // Compares just the leading digits, 20 of them for AutoBonus. A mantissa shorter than that
    // gives a shorter substring, which counts as a mismatch and does not throw.
    EXPECT_EQ(mantissa.substr(0, dots), expected.substr(0, dots)) << what;
    // The 3 skips the dots, leaving 1570 in the example. The size is turned into text so that both
    // sides compare as strings and no parsing is needed. Together with the exponent this fixes the
    // magnitude: 1570 digits and E-597 put the price near 10 to the power 972, which fits 1000 ×
    // 1.25^9999.
    EXPECT_EQ(std::to_string(mantissa.size()), expected.substr(dots + 3, expectedE - dots - 3)) << what;
    // Both sides keep the E and the sign, so E-597 and E597 differ.
    EXPECT_EQ(text.substr(e), expected.substr(expectedE)) << what;
}

// Gives the tests in this file a fresh global store. A test that changed hands or levels would
// otherwise alter the maximum levels and prices seen by the one after it, and results would depend
// on the order of running.
class UpgradeTableTest : public testing::Test {
protected:
    // Assigns new contents to the existing global object, so a reference a test takes to
    // GlobalDataStore::ds later refers to the fresh store.
    void SetUp() override { GlobalDataStore::ds = DataStore(); }
    // Runs after a failed ASSERT as well, so a test that stops early leaves no hands or upgrades
    // behind for tests outside this fixture.
    void TearDown() override { GlobalDataStore::ds = DataStore(); }
};

// Compares the table with ExpectedRows position by position, so inserting or moving a row needs
// the same change in both. An EXPECT lets the remaining checks go on, while an ASSERT inside the
// loop ends the whole test and leaves later rows unchecked.
TEST_F(UpgradeTableTest, EveryRowMatchesTheTable)
{
    // Held by reference, because the identity check at the end of the loop compares addresses and
    // a copy of the table would have different ones.
    const std::vector<Upgrade>& rows = Upgrades::GetUpgrades();
    const std::vector<Row>& expected = ExpectedRows();
    // Both sizes are asserted before the loop, since it runs over rows and indexes expected with
    // the same i. A shorter expected list would be read past its end. Adding an upgrade means
    // raising the count here and in the test of the stores.
    ASSERT_EQ(rows.size(), 112u);
    ASSERT_EQ(expected.size(), 112u);
    // The one container passed to the price and maximum functions, for Hand rows too. Being no
    // hand, it brings no hand factor into the price, and being empty it adds nothing to a maximum
    // level, so NumCardsInHand reads 25 and 5.
    const IUpgradeContainer& global = GlobalDataStore::ds.globalUpgrades;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Upgrade& row = rows[i];
        const Row& want = expected[i];
        // Counted from 1 for people reading the failure, while i starts at 0: index 3 is reported
        // as "row 4 UPGRADE_CLICKBONUS_NAME".
        const std::string what = "row " + std::to_string(i + 1) + " " + want.nameKey;
        // Looks at the enum alone and does not involve the table row, so a failure here with the
        // next check passing means that the number of a key changed, not the order of the rows.
        EXPECT_EQ(static_cast<int>(want.key), want.keyNumber) << what;
        EXPECT_EQ(row.upgradeKey, want.key) << what;
        EXPECT_EQ(row.name.GetKey(), want.nameKey) << what;
        EXPECT_EQ(row.name.GetTableName(), "Main") << what;
        // The names are plain lookups in the text table, with no values to insert.
        EXPECT_FALSE(row.name.GetArguments().has_value()) << what;
        EXPECT_EQ(row.type, want.store) << what;
        EXPECT_EQ(row.costCurrency, want.currency) << what;
        // Tests that the function is set before calling it on the next line. A default row has
        // none, so a row that forgot it ends the test here with its name instead of failing inside
        // the call.
        ASSERT_TRUE(row.maxLevel) << what;
        EXPECT_EQ(row.maxLevel(global), want.maxLevel) << what;
        ASSERT_TRUE(row.cost) << what;
        ExpectCost(row.cost(1, global), want.costLevel1, what + " level 1");
        ExpectCost(row.cost(2, global), want.costLevel2, what + " level 2");
        // Uses the expected maximum and not the row's own, so a wrong maxLevel is reported by the
        // check above and does not change which price is compared here.
        ExpectCost(row.cost(want.maxLevel, global), want.costMaxLevel, what + " maximum level");
        EXPECT_EQ(row.dependencies, want.dependencies) << what;
        // Says two things at once: NumHands must have a purchase callback, and the other rows must
        // have none. Giving another upgrade such a callback needs a change to this condition.
        EXPECT_EQ(static_cast<bool>(row.onPurchased), want.key == UpgradeKey::NumHands) << what;
        // Compares addresses, so Get has to return the table's own element. This also catches a
        // key used by two rows, since a lookup can return just one of them.
        EXPECT_EQ(&Upgrades::Get(want.key), &row) << what;
    }
}

// The filtered lists are joined in store order and compared with the full table. They match only
// if the rows of a store lie together, in the order Hand, Global, Ascension, Rune, and if
// filtering keeps their order. By the sizes checked here, the stores take indexes 0 to 1, 2 to 47,
// 48 to 87 and 88 to 111.
TEST_F(UpgradeTableTest, StoresAreContiguousAndTheirConcatenationIsTheTable)
{
    const std::vector<const Upgrade*> hand = Upgrades::GetUpgrades(UpgradeType::Hand);
    // Asserted because the next two lines index the list directly.
    ASSERT_EQ(hand.size(), 2u);
    EXPECT_EQ(hand[0]->upgradeKey, UpgradeKey::NumCardsInHand);
    EXPECT_EQ(hand[1]->upgradeKey, UpgradeKey::AutoBonus);
    // A store type without rows gives an empty list and is not an error.
    EXPECT_TRUE(Upgrades::GetUpgrades(UpgradeType::Special).empty());

    std::vector<const Upgrade*> all;
    // This order must be the table's own; Special is left out because it adds no rows.
    for (UpgradeType store : {UpgradeType::Hand, UpgradeType::Global, UpgradeType::Ascension, UpgradeType::Rune}) {
        // Kept in a local so that begin and end below come from the same vector, even if
        // GetUpgrades builds a new one for a call.
        const std::vector<const Upgrade*> rows = Upgrades::GetUpgrades(store);
        all.insert(all.end(), rows.begin(), rows.end());
    }
    EXPECT_EQ(Upgrades::GetUpgrades(UpgradeType::Global).size(), 46u);
    EXPECT_EQ(Upgrades::GetUpgrades(UpgradeType::Ascension).size(), 40u);
    EXPECT_EQ(Upgrades::GetUpgrades(UpgradeType::Rune).size(), 24u);
    // 2 + 46 + 40 + 24 = 112. Asserted because the loop below indexes the full table by positions
    // of the joined list.
    ASSERT_EQ(all.size(), 112u);
    // Pointer equality shows that the filtered lists refer to the table's own rows, so a caller
    // may compare such pointers with what Upgrades::Get returns.
    for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i], &Upgrades::GetUpgrades()[i]) << i;
}

// Keys run from 0 to 132 with gaps, and this test keeps the gaps empty. The 133 numbers less the
// 21 listed here leave 112, the number of rows. Giving one of these numbers to a new upgrade fails
// here and needs the list changed too.
TEST_F(UpgradeTableTest, RetiredKeysHaveNoRow)
{
    std::vector<int> retired;
    // Both ends are included, which gives 19 keys; 49 and 108 bring the list to 21.
    for (int key = 28; key <= 46; ++key) retired.push_back(key);
    retired.push_back(49);
    retired.push_back(108);
    for (const int key : retired) {
        // The exact exception type matters: callers can tell an unknown key by std::out_of_range,
        // and another exception, or a returned default row, fails the check.
        EXPECT_THROW(Upgrades::Get(static_cast<UpgradeKey>(key)), std::out_of_range) << key;
        // Looks through the table as well, since a row could be present there and still be missed
        // by the lookup.
        for (const Upgrade& row : Upgrades::GetUpgrades()) EXPECT_NE(static_cast<int>(row.upgradeKey), key);
    }
    // 133 is one past the highest key in use, UpgradeKey::ObjectPayoutUnlock at 132, and -1 is one
    // below the lowest, so both edges of the range are covered. A new upgrade numbered 133 has to
    // move this bound.
    EXPECT_THROW(Upgrades::Get(static_cast<UpgradeKey>(133)), std::out_of_range);
    EXPECT_THROW(Upgrades::Get(static_cast<UpgradeKey>(-1)), std::out_of_range);
}

// Fixes the defaults a row starts from before its fields are filled in. They are ordinary values,
// not markers for an unset field: the default key is number 0, NumCardsInHand, so a row whose key
// was forgotten looks like that upgrade.
TEST_F(UpgradeTableTest, NewRowHasEmptyDependenciesAndEmptyTooltip)
{
    // A const object without an initializer compiles only if Upgrade sets defaults for its plain
    // fields or has a constructor of its own, so dropping a default can show up as a compile error
    // on this line.
    const Upgrade row;
    EXPECT_EQ(row.upgradeKey, UpgradeKey::NumCardsInHand);
    EXPECT_EQ(row.type, UpgradeType::Hand);
    EXPECT_EQ(row.costCurrency, CurrencyType::Coins);
    EXPECT_TRUE(row.dependencies.empty());
    // The three function fields start unset and have to be tested before a call, whereas tooltip
    // below can be called straight away.
    EXPECT_FALSE(row.maxLevel);
    EXPECT_FALSE(row.cost);
    EXPECT_FALSE(row.onPurchased);
    // The default tooltip ignores the level, including negative ones and ones beyond a real
    // maximum, so a row without a tooltip of its own needs no check by its caller.
    for (const int level : {-1, 0, 1, 1000}) EXPECT_EQ(row.tooltip(level), "");
    // A dependency that names just an upgrade means level 1 of it in the same container, which is
    // the commonest form in the table.
    const UpgradeDependency dependency;
    EXPECT_EQ(dependency.upgrade, UpgradeKey::NumCardsInHand);
    EXPECT_EQ(dependency.level, 1);
    EXPECT_EQ(dependency.type, UpgradeDependencyType::CurrentUpgradeContainer);
}

// Two functions made from the same arguments must give the same prices, with no state shared or
// used up between them. The calls are interleaved and skip levels, so a price may depend on the
// level asked for but not on the calls made before.
TEST_F(UpgradeTableTest, CostFactoriesMakeIndependentFunctionsWithEqualPrices)
{
    const IUpgradeContainer& global = GlobalDataStore::ds.globalUpgrades;
    const Upgrade::CostFn a = Upgrades::ExponentialCostFn(50, 1.5f);
    const Upgrade::CostFn b = Upgrades::ExponentialCostFn(50, 1.5f);
    for (const int level : {1, 2, 3, 7}) EXPECT_EQ(a(level, global), b(level, global));
    // 50 × 1.5 × 1.5 = 112.5: the factor is applied level minus one times, and level 1 is the base
    // itself. A float holds 1.5 exactly, so the text stays short, unlike the prices built from 1.8
    // or 2.56.
    EXPECT_EQ(a(3, global).ToString(), "1125E-1");

    // A linear cost with one argument grows by its base.
    const Upgrade::CostFn linear = Upgrades::LinearCostFn(5);
    // Here the base is also the step, so level 1 costs 5 and level 4 costs 5 + 3 × 5 = 20.
    EXPECT_EQ(linear(1, global), BigDecimal(5));
    EXPECT_EQ(linear(4, global), BigDecimal(20));
    // With two arguments the first is the price of level 1 and the second the step: 6 + 2 × 8 = 22
    // at level 3.
    EXPECT_EQ(Upgrades::LinearCostFn(6, 8)(3, global), BigDecimal(22));
}

// The same level costs more on a later hand, and the factor differs by upgrade. The container
// passed to cost decides which hand is meant, so passing the wrong one gives a wrong price without
// an error.
TEST_F(UpgradeTableTest, HandLevelCostFollowsTheHandsPlaceAmongTheHands)
{
    DataStore& ds = GlobalDataStore::ds;
    // A fresh DataStore already holds a hand, and this one becomes the second. The indexes 0 and 1
    // below rely on that.
    ds.hands.push_back(std::make_shared<DataStoreHand>());
    const Upgrade& cards = Upgrades::Get(UpgradeKey::NumCardsInHand);
    // The first hand pays the plain base price, the same as with the global container.
    EXPECT_EQ(cards.cost(1, *ds.hands[0]), BigDecimal(25));
    // 25 × the float 2.56 read as a decimal: just under 64.
    EXPECT_EQ(cards.cost(1, *ds.hands[1]).ToString(), "63999998569488525E-15");
    // Checks the number itself after its text: the comparison must see the tiny difference from
    // 64, so someone with exactly that amount is not judged by a rounded price.
    EXPECT_LT(cards.cost(1, *ds.hands[1]), BigDecimal(64));
    // A store that is no hand gets no hand factor, nor does a hand that is not on the board.
    EXPECT_EQ(cards.cost(1, ds.globalUpgrades), BigDecimal(25));
    // Never put into ds.hands, so it has no place among the hands from which a factor could come.
    const DataStoreHand stray;
    EXPECT_EQ(cards.cost(1, stray), BigDecimal(25));
    // AutoBonus grows by its own factor: level 2 costs 1000 × 1.25 = 1250, and the second hand
    // multiplies that by the float 1.55, giving just under 1937.5 and not the 3200 that 2.56 would
    // give.
    EXPECT_EQ(Upgrades::Get(UpgradeKey::AutoBonus).cost(2, *ds.hands[1]).ToString(), "193749994039535525E-14");
}

// The maximum of NumCardsInHand is worked out at the call and is not a fixed number: 5 plus the
// level of IncreaseMaxCardsPerHand. That upgrade has two levels in the table, so 7 is the highest
// maximum reached by buying it. Code that stores the result has to ask again after a purchase.
TEST_F(UpgradeTableTest, CardCountMaximumFollowsTheGlobalStore)
{
    DataStore& ds = GlobalDataStore::ds;
    const Upgrade& cards = Upgrades::Get(UpgradeKey::NumCardsInHand);
    EXPECT_EQ(cards.maxLevel(ds.globalUpgrades), 5);
    // Levels are added straight to the store, without a payment and without the AutoFlip level
    // that the table lists as a dependency.
    ds.globalUpgrades.AddUpgrade(UpgradeKey::IncreaseMaxCardsPerHand, 1);
    EXPECT_EQ(cards.maxLevel(ds.globalUpgrades), 6);
    // The amount is added to the level already there, giving level 2; if it replaced the level,
    // the maximum would stay at 6.
    ds.globalUpgrades.AddUpgrade(UpgradeKey::IncreaseMaxCardsPerHand, 1);
    EXPECT_EQ(cards.maxLevel(ds.globalUpgrades), 7);
}

// A container is looked up in the global store as it is at the time of the call, so replacing the
// store's contents, as loading a different state would, must show through the next lookup.
TEST_F(UpgradeTableTest, StoreContainersFollowTheLiveStore)
{
    DataStore& ds = GlobalDataStore::ds;
    EXPECT_EQ(Upgrades::GetUpgradeContainer(UpgradeType::Global), &ds.globalUpgrades);
    EXPECT_EQ(Upgrades::GetUpgradeContainer(UpgradeType::Ascension), &ds.ascensionUpgrades);
    // The type alone does not say which of the hands is meant, so there is no container to return;
    // callers have to handle null for Hand and Special.
    EXPECT_EQ(Upgrades::GetUpgradeContainer(UpgradeType::Hand), nullptr);
    EXPECT_EQ(Upgrades::GetUpgradeContainer(UpgradeType::Special), nullptr);

    DataStore replacement;
    replacement.runeUpgrades.AddUpgrade(UpgradeKey::RuneAllDamageBoost, 4);
    // The move replaces what the global object holds but not the object, so ds above still refers
    // to the live store. replacement is not read again after this.
    GlobalDataStore::ds = std::move(replacement);
    IUpgradeContainer* rune = Upgrades::GetUpgradeContainer(UpgradeType::Rune);
    // Asserted because the next two lines go through the pointer.
    ASSERT_NE(rune, nullptr);
    EXPECT_EQ(rune->GetUpgradeType(), UpgradeType::Rune);
    // Level 4 was set on replacement before the move, so finding it here shows that the lookup
    // reaches the new contents and not an empty store from SetUp.
    EXPECT_EQ(rune->GetUpgradeLevel(UpgradeKey::RuneAllDamageBoost), 4);
}

}  // namespace
