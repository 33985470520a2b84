#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/localization/LocalizedString.h"
#include "Source/data/CurrencyType.h"
#include "Source/lib/BigDecimal.h"

class IUpgradeContainer;

// The name of every upgrade. The numbers are stored in save files: never change or reuse one.
// Keys whose names end in DEPRECATED have no row in the upgrade table but keep their numbers.
enum class UpgradeKey : int {
    NumCardsInHand = 0,
    AutoFlip = 1,
    ClickBonus = 2,
    AutoBonus = 3,
    AutoFlipUpgradeUnlock = 4,
    AutoFlipSpeed = 5,
    IncreaseMaxCardsPerHand = 6,
    HandEarningsPerMinStats = 7,
    HighCardBonus = 8,
    PairBonus = 9,
    TwoPairBonus = 10,
    ThreeOfAKindBonus = 11,
    StraightBonus = 12,
    FlushBonus = 13,
    FullHouseBonus = 14,
    FourOfAKindBonus = 15,
    ViewDeckUnlock = 16,
    DiscoverExpeditionUnlock = 17,
    ExpeditionSpeedup = 18,
    DiscoverExpeditionExtraCards = 19,
    DestroyExpeditionUnlock = 20,
    DestroyExpeditionExtraCards = 21,
    NumHands = 22,
    ZoomAndDrag = 23,
    FasterExpeditionChestOpen = 24,
    ImmediateExpeditionChestOpen = 25,
    ObjectPayout = 26,
    ObjectAutoSpeed = 27,
    MaskPayoutDEPRECATED = 28,
    MaskAutoSpeedDEPRECATED = 29,
    JackInTheBoxPayoutDEPRECATED = 30,
    JackInTheBoxAutoSpeedDEPRECATED = 31,
    BirdhousePayoutDEPRECATED = 32,
    BirdhouseAutoSpeedDEPRECATED = 33,
    HornPayoutDEPRECATED = 34,
    HornAutoSpeedDEPRECATED = 35,
    HornMuteDEPRECATED = 36,
    PlanetariumPayoutDEPRECATED = 37,
    PlanetariumAutoSpeedDEPRECATED = 38,
    MonkeyPayoutDEPRECATED = 39,
    MonkeyAutoSpeedDEPRECATED = 40,
    DartsPayoutDEPRECATED = 41,
    DartsAutoSpeedDEPRECATED = 42,
    ConfettiPayoutDEPRECATED = 43,
    ConfettiAutoSpeedDEPRECATED = 44,
    CrystalBallPayoutDEPRECATED = 45,
    CrystalBallAutoSpeedDEPRECATED = 46,
    CrystalBallCardPayout = 47,
    StartWithMoney = 48,
    StartWithHandsDEPRECATED = 49,
    QuestUnlock = 50,
    QuestAutoAccept = 51,
    QuestAutoHandIn = 52,
    QuestRefreshTime = 53,
    QuestRequirementReduction = 54,
    QuestRewardImprovementUpperBound = 55,
    QuestRewardImprovementLowerBound = 56,
    QuestDeclineCost = 57,
    QuestPokerChipRareReward = 58,
    QuestSlots = 59,
    UnlockSuitBatons = 60,
    UnlockSuitCups = 61,
    UnlockSuitCoins = 62,
    UnlockSuitSwords = 63,
    UnlockRarityMythic = 64,
    UnlockRarityRelic = 65,
    UnlockRarityEternal = 66,
    UnlockValuesSet1 = 67,
    UnlockValuesSet2 = 68,
    UnlockValuesSet3 = 69,
    UnlockStraight6 = 70,
    UnlockStraight7 = 71,
    UnlockFlush6 = 72,
    UnlockFlush7 = 73,
    UnlockFiveOfAKind = 74,
    UnlockSixOfAKind = 75,
    UnlockSevenOfAKind = 76,
    UnlockStraightFlush6 = 77,
    UnlockStraightFlush7 = 78,
    UnlockThreePairs = 79,
    UnlockTwoThreeOfAKinds = 80,
    UnlockFullerHouse = 81,
    ThreePairsBonus = 82,
    Straight6Bonus = 83,
    Flush6Bonus = 84,
    Straight7Bonus = 85,
    FiveOfAKindBonus = 86,
    TwoThreeOfAKindsBonus = 87,
    Flush7Bonus = 88,
    StraightFlush6Bonus = 89,
    FullerHouseBonus = 90,
    SixOfAKindBonus = 91,
    StraightFlush7Bonus = 92,
    SevenOfAKindBonus = 93,
    MergeExpeditionUnlock = 94,
    MergeExpeditionExtraCards = 95,
    UnlockMergeExpeditions = 96,
    UnlockAchievements = 97,
    AchievementBasePayout = 98,
    AchievementRequirementReduction = 99,
    UnlockJokers = 100,
    JokerShopMoreChoices = 101,
    JokerShopRefreshSpeed = 102,
    ExploreExpeditionCardChoices = 103,
    DestroyExpeditionCardChoices = 104,
    GoodCardExpeditionBonus = 105,
    UpgradeExpeditionUnlock = 106,
    UpgradeExpeditionExtraCards = 107,
    UnlockUpgradeExpeditions_DEPRECATED = 108,
    UpgradeExpeditionCardChoices = 109,
    RuneAllDamageBoost = 110,
    RuneMagicDebuff = 111,
    RuneMagicDebuffPower = 112,
    RuneMagicDebuffDuration = 113,
    RuneMagicDebuffStacks = 114,
    RuneRangedDebuff = 115,
    RuneRangedDebuffPower = 116,
    RuneRangedDebuffDuration = 117,
    RuneRangedDebuffStacks = 118,
    RuneMeleeDebuff = 119,
    RuneMeleeDebuffPower = 120,
    RuneMeleeDebuffDuration = 121,
    RuneMeleeDebuffStacks = 122,
    RuneCurrentStockDamage = 123,
    RuneRangedMultishot = 124,
    RuneRangedDamageOverTime = 125,
    UnlockGlobalExpeditions = 126,
    RuneMagicFireball = 127,
    RuneMagicFireballResonance = 128,
    RuneMeleeWhirlwind = 129,
    RuneMeleeWhirlwindResonance = 130,
    RuneHandScoreBonus = 131,
    ObjectPayoutUnlock = 132,
};

inline constexpr int UPGRADE_KEY_COUNT = 133;

// The store in which an upgrade's level lives: each hand, the global store, the ascension store
// or the rune store. No row uses Special. The numbers are stored in save files.
enum class UpgradeType : int {
    Hand = 0,
    Global = 1,
    Ascension = 2,
    Special = 3,
    Rune = 4,
};

// Where the level a dependency asks for is read: the store the purchase goes into, the global
// store or the ascension store. There is no value for the rune store.
enum class UpgradeDependencyType : int {
    CurrentUpgradeContainer = 0,
    GlobalUpgradeContainer = 1,
    AscensionUpgradeContainer = 2,
};

// One requirement of an upgrade row: a key that must have reached a level in a given store.
struct UpgradeDependency {
    UpgradeKey upgrade = UpgradeKey::NumCardsInHand;
    int level = 1;
    UpgradeDependencyType type = UpgradeDependencyType::CurrentUpgradeContainer;

    bool operator==(const UpgradeDependency&) const = default;
};

// One row of the upgrade table: a key, its store, how far it goes, what each level costs and what
// must be owned first. Rows hold behaviour only; levels live in the saved upgrade stores.
struct Upgrade {
    // Takes the global store, so a maximum may grow with global upgrades.
    using MaxLevelFn = std::function<int(const IUpgradeContainer& globalUpgrades)>;
    // The price of one level: the level being bought (1 for the first) and the store it goes into.
    using CostFn = std::function<BigDecimal(int level, const IUpgradeContainer& container)>;
    // The tooltip text for the level a purchase would reach.
    using TooltipFn = std::function<std::string(int level)>;
    // Runs after levels were added, with the number of levels bought.
    using PurchaseAction = std::function<void(int count)>;

    UpgradeKey upgradeKey = UpgradeKey::NumCardsInHand;
    UpgradeType type = UpgradeType::Hand;
    MaxLevelFn maxLevel;
    engine::LocalizedString name;
    CostFn cost;
    CurrencyType costCurrency = CurrencyType::Coins;
    TooltipFn tooltip = EmptyTooltip;
    PurchaseAction onPurchased;
    std::vector<UpgradeDependency> dependencies;

    // The tooltip of a row that has none of its own: the empty text for every level.
    static std::string EmptyTooltip(int level);
};
