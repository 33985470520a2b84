#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "Source/data/CurrencyType.h"
#include "Source/data/DataStoreAchievementProgress.h"
#include "Source/data/DataStoreAscensionUpgrades.h"
#include "Source/data/DataStoreGlobalUpgrades.h"
#include "Source/data/DataStoreHand.h"
#include "Source/data/DataStoreHandTypeStats.h"
#include "Source/data/DataStoreRuneUpgrades.h"
#include "Source/data/DataStoreRunes.h"
#include "Source/dialogs/CharacterDialogKey.h"
#include "Source/jokers/DataStoreJokerShop.h"
#include "Source/lib/BigDecimal.h"
#include "Source/quests/DataStoreQuestSlot.h"
#include "Source/quests/QuestObjectiveType.h"

class EvaluationResult;
enum class HandType : std::int32_t;

// The whole saved game: every hand, upgrade store, balance, quest, statistic and timer of a run.
//
// Hands, quest slots and results are held through shared pointers because views, events and the
// best-hands set keep them by identity; everything else is owned by value. Fields are in saved
// order; lastFlipTime is never saved.
class DataStore {
public:
    DataStore();
    // A store whose hands are still to be filled in (by a save being read), so no default hand
    // is built only to be replaced.
    struct WithoutHands {};
    explicit DataStore(WithoutHands) {}

    // One new hand holding only NumCardsInHand at level 1, with the initial deck of the live store.
    static std::vector<std::shared_ptr<DataStoreHand>> GetDefaultHands();

    BigDecimal primaryCurrencyAmount;
    std::vector<std::shared_ptr<DataStoreHand>> hands;
    DataStoreGlobalUpgrades globalUpgrades;
    double elapsedGameTime = 0;
    std::set<CharacterDialogKey> seenDialogs;
    BigDecimal totalEarnings;
    // Held by identity, in insertion order.
    std::vector<std::shared_ptr<EvaluationResult>> bestHands;
    std::vector<std::shared_ptr<DataStoreQuestSlot>> quests;
    std::map<CurrencyType, BigDecimal> currencies;
    std::map<CurrencyType, BigDecimal> totalCurrencyEarnings;
    DataStoreAscensionUpgrades ascensionUpgrades;
    double totalElapsedGameTime = 0;
    std::map<QuestObjectiveType, DataStoreAchievementProgress> achievementsByObjective;
    std::map<HandType, DataStoreHandTypeStats> handTypeStats;
    DataStoreJokerShop jokerShop;
    BigDecimal jokerDamageTaken;
    DataStoreRunes runes;
    DataStoreRuneUpgrades runeUpgrades;
    bool isAscending = false;
    BigDecimal chipsEarnedFromAscension;
    std::int32_t AscensionLevel = 0;

    // Scaled time at which the last automatic flip pass began.
    float lastFlipTime = std::numeric_limits<float>::lowest();
};
