/*
 * Runs the hands frame by frame: Tick fits the card slots to the upgrades, starts an automatic
 * pass when one is due, and then moves the springs. Taps and automatic passes both enter through
 * MaybeFlipHand, where canFlip admits one flip per hand at a time and a FlipGuard hands the flag
 * back. The static functions map hand types to bonuses and quest objectives, and bound a hand's
 * card count by what the upgrades allow.
 */
#include "Source/game/GameManager.h"

#include <algorithm>

#include "Engine/core/Time.h"
#include "Engine/core/Waits.h"
#include "Source/characters/RuneManager.h"
#include "Source/data/DataStore.h"
#include "Source/data/DataStoreGlobalUpgrades.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/jokers/JokerShopManager.h"
#include "Source/quests/QuestManager.h"
#include "Source/upgrades/Upgrades.h"

GameManager::FlipGuard::~FlipGuard()
{
    // A guard that was moved from holds no hand, so passing it along into the flip does not reopen
    // the hand early.
    if (hand) hand->canFlip = true;
}

void GameManager::Tick(DataStore& dataStore)
{
    QuestManager::ManageQuestSlots();
    // Slots are fitted before the automatic flip, so a flip that starts in this frame finds the
    // card count already up to date.
    UpdateHands(dataStore);
    ManageHandFlipping(dataStore);

    const float deltaTime = engine::Time::DeltaTime();
    for (const std::shared_ptr<DataStoreHand>& hand : dataStore.hands) {
        // A null hand is skipped, but slots and springs are used unchecked, so they must be filled
        // in when a hand is created.
        if (!hand) continue;
        for (const std::shared_ptr<DataStoreHandCard>& slot : hand->cards) slot->translateSpring->Tick(deltaTime);
        DataStoreHandText& caption = hand->dataStoreHandText;
        caption.scaleSpring->Tick(deltaTime);
        caption.translateSpring->Tick(deltaTime);
    }
    JokerShopManager::instance.Tick();
    RuneManager::instance.Tick();
}

void GameManager::UpdateHands(DataStore& dataStore)
{
    for (const std::shared_ptr<DataStoreHand>& hand : dataStore.hands) {
        if (hand) ManageHand(*hand);
    }
}

void GameManager::ManageHand(DataStoreHand& dataStoreHand)
{
    // GetCardCount is never negative, so the cast cannot turn a bad level into a huge count.
    const std::size_t wanted = static_cast<std::size_t>(GetCardCount(dataStoreHand));
    std::vector<std::shared_ptr<DataStoreHandCard>>& slots = dataStoreHand.cards;
    while (slots.size() < wanted) slots.push_back(DataStoreHandCard::Create());
    while (slots.size() > wanted) slots.pop_back();
}

void GameManager::ManageHandFlipping(DataStore& dataStore)
{
    if (dataStore.globalUpgrades.GetUpgradeLevel(UpgradeKey::AutoFlip) <= 0) return;
    const float now = engine::Time::TimeSinceStart();
    if (now - dataStore.lastFlipTime < GetAutoFlipDelay()) return;
    // The time is set to now and not moved on by one delay, so a long stall is followed by a
    // single pass instead of several in a row.
    dataStore.lastFlipTime = now;
    AutoFlipPass(dataStore);
}

float GameManager::GetAutoFlipDelay() const
{
    // A saved level beyond the row's maximum (a damaged save) would make the delay vanish and start
    // a pass every frame, so it counts as the maximum.
    const IUpgradeContainer& globalUpgrades = GlobalDataStore::ds.globalUpgrades;
    const int maxLevel = Upgrades::Get(UpgradeKey::AutoFlipSpeed).maxLevel(globalUpgrades);
    const int level = std::clamp(globalUpgrades.GetUpgradeLevel(UpgradeKey::AutoFlipSpeed), 0, maxLevel);
    // The change per level is negative, so levels shorten the wait: level 10, where the maximum
    // allows it, gives 6 - 10 * 0.2 = 4 seconds.
    return AUTO_FLIP_START_DELAY + static_cast<float>(level) * AUTO_FLIP_SPEED_PER_LEVEL;
}

engine::Task<> GameManager::MaybeFlipHand(const std::shared_ptr<DataStoreHand>& dataStoreHand, bool isManualFlip)
{
    // A refused request returns a finished task, so a caller that awaits it goes on at once.
    if (!dataStoreHand || !dataStoreHand->canFlip) return engine::Task<>::FromResult();
    // The flag drops before the flip starts, so a second request made meanwhile is refused. The
    // guard travels with the flip and raises the flag again even if the flip stops early or
    // throws.
    dataStoreHand->canFlip = false;
    return FlipHand(dataStoreHand, isManualFlip, FlipGuard(dataStoreHand));
}

engine::Task<> GameManager::AutoFlipPass(DataStore& dataStore)
{
    // A coroutine does not keep its object alive, so this local does until the pass ends. The data
    // store is held by reference and must outlive the pass.
    const std::shared_ptr<GameManager> self = shared_from_this();
    // The pass walks the live list by position, so a hand bought while it waits is flipped in this
    // pass too, and a list that shrank simply ends it.
    for (std::size_t i = 0; i < dataStore.hands.size(); ++i) {
        if (isGameDestroyed) co_return;
        const std::shared_ptr<DataStoreHand> hand = dataStore.hands[i];
        // The pass does not wait for the flip. A hand that is still flipping refuses the request
        // and the pass moves on to the next one.
        MaybeFlipHand(hand, false);
        co_await engine::WaitForSeconds(AUTO_PASS_HAND_INTERVAL_SEC);
    }
}

std::pair<std::optional<UpgradeKey>, float> GameManager::ResolveBonus(HandType handType)
{
    switch (handType) {
    case HandType::HighCard: return {UpgradeKey::HighCardBonus, 7.0f};
    case HandType::Pair: return {UpgradeKey::PairBonus, 2.0f};
    case HandType::TwoPair: return {UpgradeKey::TwoPairBonus, 1.5f};
    case HandType::ThreeOfAKind: return {UpgradeKey::ThreeOfAKindBonus, 1.0f};
    case HandType::Straight: return {UpgradeKey::StraightBonus, 1.0f};
    case HandType::Flush: return {UpgradeKey::FlushBonus, 1.0f};
    case HandType::FullHouse: return {UpgradeKey::FullHouseBonus, 1.0f};
    case HandType::FourOfAKind: return {UpgradeKey::FourOfAKindBonus, 1.0f};
    case HandType::Straight6: return {UpgradeKey::Straight6Bonus, 1.0f};
    case HandType::Straight7: return {UpgradeKey::Straight7Bonus, 1.0f};
    case HandType::Flush6: return {UpgradeKey::Flush6Bonus, 1.0f};
    case HandType::Flush7: return {UpgradeKey::Flush7Bonus, 1.0f};
    case HandType::FiveOfAKind: return {UpgradeKey::FiveOfAKindBonus, 1.0f};
    case HandType::SixOfAKind: return {UpgradeKey::SixOfAKindBonus, 1.0f};
    case HandType::SevenOfAKind: return {UpgradeKey::SevenOfAKindBonus, 1.0f};
    case HandType::StraightFlush6: return {UpgradeKey::StraightFlush6Bonus, 1.0f};
    case HandType::StraightFlush7: return {UpgradeKey::StraightFlush7Bonus, 1.0f};
    case HandType::ThreePairs: return {UpgradeKey::ThreePairsBonus, 1.0f};
    case HandType::TwoThreeOfAKinds: return {UpgradeKey::TwoThreeOfAKindsBonus, 1.0f};
    case HandType::FullerHouse: return {UpgradeKey::FullerHouseBonus, 1.0f};
    // RoyalFlush has no case above, so it ends here without an upgrade.
    default: return {std::nullopt, 0.0f};
    }
}

QuestObjectiveType GameManager::GetQuestObjectiveTypeForHandType(HandType handType)
{
    const int number = static_cast<int>(handType);
    if (number < static_cast<int>(HandType::HighCard) || number > static_cast<int>(HandType::RoyalFlush))
        return QuestObjectiveType::None;
    // This relies on both enums listing these types in the same order without gaps, with the
    // objective 11 higher: type number 3 becomes objective 14. A value inserted in one range must
    // be matched in the other.
    return static_cast<QuestObjectiveType>(number + 11);
}

int GameManager::GetMaxCardsInHand()
{
    static const int maxCards = [] {
        DataStoreGlobalUpgrades allAtMaximum;
        const UpgradeKey widener = UpgradeKey::IncreaseMaxCardsPerHand;
        // The limit of NumCardsInHand is asked for against this container, so the widening upgrade
        // has to be at its maximum in it first. The result is worked out on the first call and
        // then kept.
        allAtMaximum.AddUpgrade(widener, Upgrades::Get(widener).maxLevel(allAtMaximum));
        return Upgrades::Get(UpgradeKey::NumCardsInHand).maxLevel(allAtMaximum);
    }();
    return maxCards;
}

int GameManager::GetCardCount(const DataStoreHand& dataStoreHand)
{
    // A damaged save may hold any level; a hand never shows more slots than the game can give it.
    return std::clamp(dataStoreHand.GetUpgradeLevel(UpgradeKey::NumCardsInHand), 0, GetMaxCardsInHand());
}
