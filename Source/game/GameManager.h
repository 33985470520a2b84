#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Engine/core/Event.h"
#include "Engine/core/Task.h"
#include "Source/HandType.h"
#include "Source/quests/QuestObjectiveType.h"
#include "Source/upgrades/Upgrade.h"

class Card;
class DataStore;
class DataStoreHand;
class DataStoreHandCard;
class DataStoreJoker;
class EvaluationResult;

// The flip loop: draws, scores and pays each hand, and flips them automatically once bought.
//
// Always held by a shared pointer: running flips and automatic passes keep their manager alive, and
// stop before they score once the manager is marked destroyed.
class GameManager : public std::enable_shared_from_this<GameManager> {
public:
    using CardList = std::vector<std::shared_ptr<const Card>>;

    // Seconds between two automatic passes at AutoFlipSpeed level 0, and the change per level.
    static constexpr float AUTO_FLIP_START_DELAY = 6;
    static constexpr float AUTO_FLIP_SPEED_PER_LEVEL = -0.2f;
    // Scaled seconds the automatic pass waits after asking each hand to flip.
    static constexpr float AUTO_PASS_HAND_INTERVAL_SEC = 0.2f;
    // Scaled seconds between the starts of two card turns of one flip.
    static constexpr float CARD_TURN_INTERVAL_SEC = 0.05f;
    // Scaled seconds between scoring and recording a flip.
    static constexpr float RESULT_DELAY_SEC = 0.5f;
    // A half turn lets its spring move for this long before the next step of the turn...
    static constexpr float HALF_TURN_WAIT_SEC = 0.45f;
    // ...and ends after this long even if the spring has not settled.
    static constexpr float HALF_TURN_MAX_SEC = 0.5f;
    // Bonus per level of ClickBonus (tap), AutoBonus (automatic flip) and AutoFlipUpgradeUnlock.
    static constexpr float CLICK_BONUS_PER_LEVEL = 0.33f;
    static constexpr float AUTO_BONUS_PER_LEVEL = 0.1f;
    static constexpr float AUTO_FLIP_UNLOCK_BONUS_PER_LEVEL = 0.2f;
    // Results kept in the best hands.
    static constexpr std::size_t BEST_HANDS_COUNT = 5;
    // A slot's angle is wound back by whole turns once it passes this, so that a float keeps
    // counting half turns exactly however long the game runs.
    static constexpr float ROTATION_WRAP_DEGREES = 360.0f * 10000;

    // Raised when a flip has drawn its cards, before they turn.
    engine::Event<const std::shared_ptr<DataStoreHand>&> OnHandFlipStart;
    // Raised when a flip has scored and recorded: the hand, the drawn cards in slot order, the result
    // whose score is the coin payout, whether it entered the best hands, and didPayout, which a
    // handler sets to true when it takes over paying the coins.
    engine::Event<const std::shared_ptr<DataStoreHand>&, const CardList&, const std::shared_ptr<EvaluationResult>&,
                  bool, bool&>
        OnHandFlipEnd;
    // Raised when the hand's joker changed the flip's outcome; the argument is the hand's joker record.
    engine::Event<const DataStoreJoker&> OnJokerActivated;

    // Set once the host has gone; a flip that sees it stops without scoring or recording.
    bool isGameDestroyed = false;

    // The per-frame step: quest slots, card slots, the automatic flip, the springs, the joker shop
    // and the rune collectors, in that order.
    void Tick(DataStore& dataStore);
    // Fits every hand's card slots to its card count.
    void UpdateHands(DataStore& dataStore);
    // Fits one hand's card slots to its card count: new blank face-down slots at the end, or the last
    // ones removed.
    void ManageHand(DataStoreHand& dataStoreHand);
    // Starts an automatic pass when one is due; the pass goes on over later frames.
    void ManageHandFlipping(DataStore& dataStore);
    // Scaled seconds from the start of one automatic pass to the next.
    float GetAutoFlipDelay() const;
    // Starts a flip of the hand unless it is already flipping (then the request is dropped). Returns
    // at the flip's first wait; the task completes when the flip is over.
    engine::Task<> MaybeFlipHand(const std::shared_ptr<DataStoreHand>& dataStoreHand, bool isManualFlip);
    void SetDestroyed() { isGameDestroyed = true; }

    // The global upgrade that scales the payout of a hand type and its factor per level; no key and
    // factor 0 for types without one.
    static std::pair<std::optional<UpgradeKey>, float> ResolveBonus(HandType handType);
    // The objective that scoring a hand type advances: HighCard..RoyalFlush map to
    // ScoreHighCard..ScoreRoyalFlush, every other type to None.
    static QuestObjectiveType GetQuestObjectiveTypeForHandType(HandType handType);
    // The single-precision factor a flip multiplies its score by, before the ascension multiplier.
    static float GetPayoutFactor(const DataStoreHand& dataStoreHand, HandType handType, bool isManualFlip);
    // The most card slots a hand can have: its card-count upgrade with every upgrade at its maximum.
    static int GetMaxCardsInHand();

private:
    // Clears a hand's flip guard when the flip that took it ends, however it ends.
    class FlipGuard {
    public:
        explicit FlipGuard(std::shared_ptr<DataStoreHand> hand) : hand(std::move(hand)) {}
        FlipGuard(FlipGuard&& other) noexcept = default;
        FlipGuard(const FlipGuard&) = delete;
        FlipGuard& operator=(const FlipGuard&) = delete;
        FlipGuard& operator=(FlipGuard&&) = delete;
        ~FlipGuard();

    private:
        std::shared_ptr<DataStoreHand> hand;
    };

    engine::Task<> FlipHand(std::shared_ptr<DataStoreHand> dataStoreHand, bool isManualFlip, FlipGuard guard);
    engine::Task<> AutoFlipPass(DataStore& dataStore);
    static engine::Task<> FlipAndChangeCard(std::shared_ptr<DataStoreHandCard> dataStoreHandCard,
                                            std::shared_ptr<const Card> newCardValue);
    static engine::Task<> FlipAndSetVisible(std::shared_ptr<DataStoreHandCard> dataStoreHandCard, bool isVisible);
    static void RecordQuestProgressForHand(const CardList& hand, const EvaluationResult& evaluationResult);
    // Records the result in the best hands when it belongs there; true when it entered them.
    static bool RecordBestHand(DataStore& dataStore, const std::shared_ptr<EvaluationResult>& newValue);
    // The hand's card count, bounded to what a hand can show.
    static int GetCardCount(const DataStoreHand& dataStoreHand);
};
