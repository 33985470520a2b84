// The flip of one hand: draw, card turns, scoring, payout, records and events.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <stdexcept>
#include <string>

#include <spdlog/spdlog.h>

#include "Engine/core/ExceptionText.h"
#include "Engine/core/Time.h"
#include "Engine/core/Waits.h"
#include "Source/Card.h"
#include "Source/CurrencyManager.h"
#include "Source/EvaluationResult.h"
#include "Source/data/DataStore.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/extensions/IEnumerableExtensions.h"
#include "Source/extensions/ShuffleEnumerableExtension.h"
#include "Source/game/GameManager.h"
#include "Source/jokers/Jokers.h"
#include "Source/lib/Vibro/VibrationManager.h"
#include "Source/quests/QuestManager.h"
#include "Source/ui/goals/AscensionManager.h"

namespace {

// The deck a hand draws from: the first hand's, shared by all, once global expeditions are owned.
const std::vector<std::shared_ptr<const Card>>& ChooseDeck(const DataStore& ds, const DataStoreHand& dataStoreHand)
{
    // The shared deck needs the first hand to exist; with no hands, or an empty first place, the
    // hand falls back to its own deck.
    const bool shared = ds.ascensionUpgrades.HasUpgrade(UpgradeKey::UnlockGlobalExpeditions);
    if (shared && !ds.hands.empty() && ds.hands.front()) return ds.hands.front()->deck;
    return dataStoreHand.deck;
}

// A level as a payout factor; a negative level (a damaged save) would turn the payout into a debit.
float LevelAsFactor(int level)
{
    return static_cast<float>(std::max(level, 0));
}

}  // namespace

// Runs as a coroutine in two phases: the drawn cards begin turning at staggered intervals, then
// after a delay the scored result is recorded, shown and paid. A failure anywhere in the body is
// logged at the bottom and goes no further, so an awaiting caller cannot tell a failed flip from a
// finished one.
engine::Task<> GameManager::FlipHand(std::shared_ptr<DataStoreHand> dataStoreHand, bool isManualFlip, FlipGuard guard)
{
    // Holds the manager across the waits, so its members can still be read after every resume. The
    // guard is a local declared later, so it is destroyed first, on each way out of the body.
    const std::shared_ptr<GameManager> self = shared_from_this();
    const FlipGuard release = std::move(guard);
    std::vector<engine::Task<>> awaitables;
    try {
        DataStore& ds = GlobalDataStore::ds;
        const int numCards = GetCardCount(*dataStoreHand);
        // Must come before the copy of the slots: the loops below index that copy up to numCards,
        // so it has to reflect what this call did to the cards.
        ManageHand(*dataStoreHand);
        // Slots removed while the flip runs stay alive until their turns are over.
        const std::vector<std::shared_ptr<DataStoreHandCard>> slots = dataStoreHand->cards;

        const std::vector<std::shared_ptr<const Card>>& deck = ChooseDeck(ds, *dataStoreHand);
        // The deck is a reference into the store, which may change during the waits, so the size
        // at the draw is copied for the error text.
        const std::size_t deckSize = deck.size();
        std::vector<std::shared_ptr<const Card>> hand = ShuffleEnumerableExtension::Shuffled(deck);
        // The first numCards of a shuffled copy are the draw, so no deck entry is dealt twice. A
        // short deck is left short here and caught in the loop below.
        if (hand.size() > static_cast<std::size_t>(numCards)) hand.resize(static_cast<std::size_t>(numCards));

        OnHandFlipStart.Invoke(dataStoreHand);

        DataStoreHandText& caption = dataStoreHand->dataStoreHandText;
        caption.translateSpring->To(0.3f, 0);
        caption.scaleSpring->To(0, 0);
        for (int i = 0; i < numCards; ++i) slots[i]->translateSpring->To(0, 0);

        for (int i = 0; i < numCards; ++i) {
            // With 3 cards for 5 slots, three turns are begun and the fourth pass throws, before
            // anything is scored or paid.
            if (static_cast<std::size_t>(i) >= hand.size())
                throw std::out_of_range("the deck holds " + std::to_string(deckSize) + " cards, fewer than the " +
                                        std::to_string(numCards) + " the hand shows");
            // The turns are collected rather than awaited here, so scoring need not wait for the
            // last card to settle.
            awaitables.push_back(FlipAndChangeCard(slots[i], hand[i]));
            co_await engine::WaitForSeconds(CARD_TURN_INTERVAL_SEC);
        }
        // Leaving at this point means that no joker is evaluated and nothing is recorded or paid.
        if (isGameDestroyed) co_return;

        const IJoker& joker = Jokers::GetJoker(dataStoreHand->joker.jokerType);
        bool didJokerActivate = false;
        const std::shared_ptr<EvaluationResult> newValue =
            joker.EvaluateHand(hand, dataStoreHand.get(), dataStoreHand->joker.jokerData, didJokerActivate);
        BigDecimal moneyEarned = newValue->score;
        if (isManualFlip) Managers::VibrationManager::HapticVibrate();
        const float x = GetPayoutFactor(*dataStoreHand, newValue->handType, isManualFlip);
        moneyEarned =
            moneyEarned * BigDecimal(static_cast<double>(x)) * AscensionManager::GetCurrentAscensionCoinMultiplier();
        // The result now carries the paid amount instead of the bare score. This must precede the
        // recording below, because the recent results, the best hands and the caption share this
        // one object.
        newValue->score = moneyEarned;

        co_await engine::WaitForSeconds(RESULT_DELAY_SEC);
        if (isGameDestroyed) co_return;

        if (didJokerActivate) OnJokerActivated.Invoke(dataStoreHand->joker);
        dataStoreHand->latestResults.Add(newValue);
        DataStoreHandTypeStats& stats = ds.handTypeStats[newValue->handType];
        stats.totalScore = stats.totalScore + moneyEarned;
        // The count stops at the largest 32-bit value, as going past it would be signed overflow.
        if (stats.handsPlayed < std::numeric_limits<std::int32_t>::max()) stats.handsPlayed += 1;
        // Recorded before the caption and the end event because both use the answer.
        const bool isTop5 = RecordBestHand(ds, newValue);
        RecordQuestProgressForHand(hand, *newValue);

        caption.result = newValue;
        caption.translateSpring->Instant(-0.5f).To(0.18f, 0);
        caption.scaleSpring->Instant(0).To(isTop5 ? 1.6f : 1.0f, 0);

        // Lets a listener of the end event take over the payout: while this stays false, the coins
        // are added here, on either the normal or the failing path.
        bool didPayout = false;
        try {
            OnHandFlipEnd.Invoke(dataStoreHand, hand, newValue, isTop5, didPayout);
        } catch (...) {
            // A failing view must not cost the player the flip's coins.
            if (!didPayout) CurrencyManager::Get().AddCurrency(moneyEarned, CurrencyType::Coins);
            // Goes on to the outer handler, which skips the highlighting and the second payout
            // below, so the coins are not added twice.
            throw;
        }

        for (int i = 0; i < numCards; ++i) {
            // Index i pairs the same slot and card as when the turns were begun, so the highlight
            // lands on the card that scored.
            const bool highlighted = newValue->involvedCards.Contains(hand[i]);
            slots[i]->isHighlighted = highlighted;
            slots[i]->translateSpring->To(highlighted ? 1.0f : 0.0f, 0);
        }
        if (!didPayout) CurrencyManager::Get().AddCurrency(moneyEarned, CurrencyType::Coins);

        // Keeps the guard until the turns are over. Records and coins are already settled, so an
        // error surfacing here cannot undo them.
        for (engine::Task<>& turn : awaitables) co_await turn;
    } catch (...) {
        spdlog::error("Error {}", engine::ExceptionText(std::current_exception()));
    }
}

// Multiplies independent factors of the form rate * level + 1, so an upgrade at level 0
// contributes 1 and changes nothing. With a rate of 0.5, for example, level 3 would give 2.5.
float GameManager::GetPayoutFactor(const DataStoreHand& dataStoreHand, HandType handType, bool isManualFlip)
{
    const DataStoreGlobalUpgrades& globalUpgrades = GlobalDataStore::ds.globalUpgrades;
    const float k = isManualFlip ? CLICK_BONUS_PER_LEVEL : AUTO_BONUS_PER_LEVEL;
    // A manual flip reads its bonus level from the global upgrades, an automatic one from the
    // hand's own; the unlock factor below applies to both.
    const float level = LevelAsFactor(isManualFlip ? globalUpgrades.GetUpgradeLevel(UpgradeKey::ClickBonus)
                                                   : dataStoreHand.GetUpgradeLevel(UpgradeKey::AutoBonus));
    const float unlock = LevelAsFactor(globalUpgrades.GetUpgradeLevel(UpgradeKey::AutoFlipUpgradeUnlock));
    float x = (k * level + 1.0f) * (AUTO_FLIP_UNLOCK_BONUS_PER_LEVEL * unlock + 1.0f);
    const auto [key, factor] = ResolveBonus(handType);
    // Hand types without a bonus upgrade have no key and keep the factor reached so far.
    if (key) x = x * (factor * LevelAsFactor(globalUpgrades.GetUpgradeLevel(*key)) + 1.0f);
    return x;
}

// Returns whether the result entered the list, which is kept unsorted: a newcomer goes to the end
// and replaces a lowest entry once the list is full.
bool GameManager::RecordBestHand(DataStore& dataStore, const std::shared_ptr<EvaluationResult>& newValue)
{
    std::vector<std::shared_ptr<EvaluationResult>>& bestHands = dataStore.bestHands;
    // Empty entries must go first, since the search for the minimum dereferences each one and the
    // size check counts them.
    std::erase(bestHands, nullptr);
    const BigDecimal lowestBestHandScore =
        IEnumerableExtensions::Min(bestHands, [](const std::shared_ptr<EvaluationResult>& result) {
            return result->score;
        }).value_or(BigDecimal(0));
    // The cast compares enumerator order, so types placed before Pair are refused even while the
    // list has room.
    if (static_cast<int>(newValue->handType) < static_cast<int>(HandType::Pair)) return false;
    // In a full list whose lowest score is 40, another 40 is refused and 41 gets in; below the
    // limit any score is accepted.
    if (!(newValue->score > lowestBestHandScore || bestHands.size() < BEST_HANDS_COUNT)) return false;
    if (bestHands.size() >= BEST_HANDS_COUNT) {
        IEnumerableExtensions::RemoveFirstWhere(bestHands, [&](const std::shared_ptr<EvaluationResult>& result) {
            return result->score == lowestBestHandScore;
        });
    }
    bestHands.push_back(newValue);
    return true;
}

void GameManager::RecordQuestProgressForHand(const CardList& hand, const EvaluationResult& evaluationResult)
{
    // A five-card hand adds 5 to the card objective, but 1 each to the hand and hand-type
    // objectives.
    QuestManager::AddObjectiveProgress(QuestObjectiveType::FlipCard, static_cast<float>(hand.size()));
    QuestManager::AddObjectiveProgress(QuestObjectiveType::FlipHand, 1);
    QuestManager::AddObjectiveProgress(GetQuestObjectiveTypeForHandType(evaluationResult.handType), 1);
}

// Swaps the card between two half turns, so the new value is set only after the hiding turn has
// ended and before the showing turn begins.
engine::Task<> GameManager::FlipAndChangeCard(std::shared_ptr<DataStoreHandCard> dataStoreHandCard,
                                              std::shared_ptr<const Card> newCardValue)
{
    dataStoreHandCard->isHighlighted = false;
    const engine::Task<> hide = FlipAndSetVisible(dataStoreHandCard, false);
    co_await engine::WaitForSeconds(HALF_TURN_WAIT_SEC);
    co_await hide;
    dataStoreHandCard->card(std::move(newCardValue));
    const engine::Task<> show = FlipAndSetVisible(dataStoreHandCard, true);
    co_await engine::WaitForSeconds(HALF_TURN_WAIT_SEC);
    co_await show;
}

// Whole multiples of 360 degrees mean face up and odd multiples of 180 face down. The slot is held
// by value, so the references below stay valid across frames.
engine::Task<> GameManager::FlipAndSetVisible(std::shared_ptr<DataStoreHandCard> dataStoreHandCard, bool isVisible)
{
    DataStoreHandCard& slot = *dataStoreHandCard;
    Spring& spring = *slot.flipSpring;
    if (slot.curRotation >= ROTATION_WRAP_DEGREES && !spring.isAnimating) {
        // Drops whole turns from target and spring alike, leaving the face unchanged: 900 degrees
        // becomes 180, with 720 taken from both.
        const float turns = std::floor(slot.curRotation / 360.0f);
        slot.curRotation -= turns * 360.0f;
        spring.Instant(spring.Get() - turns * 360.0f);
    }
    const bool faceUp = std::fmod(slot.curRotation, 360.0f) == 0;
    // Adds a half turn only if the wrong side is showing: from 180, showing goes to 360, while
    // hiding stays at 180.
    if (isVisible != faceUp) slot.curRotation += 180;
    spring.To(slot.curRotation, 0);
    slot.TriggerFlipBegin();
    const float start = engine::Time::TimeSinceStart();
    for (;;) {
        if (!spring.Tick(engine::Time::DeltaTime())) co_return;
        // The time limit ends the wait even if the spring has not settled, so one card cannot hold
        // up the flip indefinitely.
        if (engine::Time::TimeSinceStart() - start >= HALF_TURN_MAX_SEC) co_return;
        co_await engine::WaitForNextFrame();
    }
}
