/*
 * Follows a single hand flip from the tap to its payout and records, with automatic passes
 * switched off. MaybeFlipHand announces the start, turns the cards, and at the result mark scores
 * and records the draw and announces the end. A listener may set didPayout there to claim the
 * payout; otherwise the loop credits the coins. The fixture's handlers log these events and keep
 * the last draw and result. The hand's canFlip is false while a flip runs and true again after
 * success, failure or destruction, which lets tests flip the same hand repeatedly.
 */
#include <climits>
#include <string>
#include <vector>

#include "Engine/core/LogCapture.h"
#include "Source/EvaluationResult.h"
#include "Source/HandEvaluator.h"
#include "Source/ui/goals/AscensionManager.h"
#include "tests/Source/game/GameTestSupport.h"

namespace {

class HandFlipTest : public GameTest {
protected:
    HandFlipTest()
    {
        startToken = manager->OnHandFlipStart.Subscribe([this](const std::shared_ptr<DataStoreHand>&) {
            events.push_back("start");
        });
        // Plays the part of the on-screen row: the value of rowPays goes back through didPayout as
        // its answer. The top-five flag is kept in the event's name, so that order and flag are
        // checked together.
        endToken = manager->OnHandFlipEnd.Subscribe([this](const std::shared_ptr<DataStoreHand>&,
                                                           const GameManager::CardList& drawn,
                                                           const std::shared_ptr<EvaluationResult>& result,
                                                           bool isTop5, bool& didPayout) {
            events.push_back(isTop5 ? "end top5" : "end");
            lastDrawn = drawn;
            lastResult = result;
            didPayout = rowPays;
        });
    }

    // Flips hand i and runs frames until the flip is over.
    void FlipAndFinish(bool manual, std::size_t i = 0)
    {
        // Holding the task lets the loop below stop at the flip's real completion. 1000 frames,
        // about 15 s, bound the wait if it does not come.
        const engine::Task<> flip = manager->MaybeFlipHand(ds().hands.at(i), manual);
        for (int frames = 0; !flip.IsCompleted() && frames < 1000; ++frames) Frame();
        ASSERT_TRUE(flip.IsCompleted());
    }

    // The payout of one flip of hand i without any bonus: the raw score of its whole deck.
    BigDecimal RawScore(std::size_t i = 0) { return HandEvaluator::EvaluateHand(hand(i).deck, &hand(i))->score; }

    std::vector<std::string> events;
    GameManager::CardList lastDrawn;
    std::shared_ptr<EvaluationResult> lastResult;
    bool rowPays = false;
    engine::EventToken startToken = 0;
    engine::EventToken endToken = 0;
};

TEST_F(HandFlipTest, PayoutFactorMultipliesTheBonusesInSinglePrecision)
{
    struct Case {
        bool manual;
        int clickBonus, autoBonus, autoFlipUnlock;
        HandType handType;
        int typeBonusLevel;
        float want;
    };
    // Taps use 0.33 per ClickBonus level and automatic flips 0.1 per AutoBonus level;
    // AutoFlipUpgradeUnlock adds 0.2 to a second factor, and the hand type gives the third. The
    // second case ignores its click level: 1.3 × 15 = 19.5. The first Pair case gives 1.5 × 1.2 ×
    // 9 = 16.2.
    const Case cases[] = {
        // (0.33·3 + 1) = 1.99, times HighCard's 7·2 + 1 = 15: about 29.85.
        {true, 3, 0, 0, HandType::HighCard, 2, (0.33f * 3 + 1) * (7.0f * 2 + 1)},
        {false, 3, 3, 0, HandType::HighCard, 2, (0.1f * 3 + 1) * (7.0f * 2 + 1)},
        {false, 0, 5, 1, HandType::Pair, 4, (0.1f * 5 + 1) * (0.2f * 1 + 1) * (2.0f * 4 + 1)},
        {true, 1, 0, 1, HandType::TwoPair, 3, (0.33f * 1 + 1) * (0.2f * 1 + 1) * (1.5f * 3 + 1)},
        {true, 3, 0, 1, HandType::StraightFlush, 10, (0.33f * 3 + 1) * (0.2f * 1 + 1)},
        {true, 0, 0, 0, HandType::RoyalFlush, 10, 1},
        {true, 0, 0, 0, HandType::Straight3, 10, 1},
        // Negative levels from a damaged save count as 0, so a payout never turns into a debit.
        {true, -40, 0, -9, HandType::Pair, -5, 1},
    };
    for (const Case& c : cases) {
        DataStoreGlobalUpgrades& global = ds().globalUpgrades;
        global.upgrades = {{UpgradeKey::ClickBonus, c.clickBonus}, {UpgradeKey::AutoFlipUpgradeUnlock, c.autoFlipUnlock}};
        // StraightFlush and RoyalFlush have no bonus key, so their level of 10 is not stored and
        // the third factor stays 1: the StraightFlush case gives 1.99 × 1.2, about 2.39.
        if (const auto key = GameManager::ResolveBonus(c.handType).first) global.upgrades[*key] = c.typeBonusLevel;
        hand().upgrades[UpgradeKey::AutoBonus] = c.autoBonus;
        // The comparison is exact, so the expected values are written in float too; double
        // arithmetic would round differently.
        EXPECT_EQ(GameManager::GetPayoutFactor(hand(), c.handType, c.manual), c.want)
            << static_cast<int>(c.handType) << (c.manual ? " manual" : " auto");
    }
}

TEST_F(HandFlipTest, HandTypeBonusKeysAndQuestObjectives)
{
    EXPECT_EQ(GameManager::ResolveBonus(HandType::TwoPair), std::make_pair(std::optional(UpgradeKey::TwoPairBonus), 1.5f));
    EXPECT_EQ(GameManager::ResolveBonus(HandType::Flush7), std::make_pair(std::optional(UpgradeKey::Flush7Bonus), 1.0f));
    for (HandType none : {HandType::None, HandType::StraightFlush, HandType::RoyalFlush, HandType::Flush3})
        EXPECT_EQ(GameManager::ResolveBonus(none), std::make_pair(std::optional<UpgradeKey>(), 0.0f));

    EXPECT_EQ(GameManager::GetQuestObjectiveTypeForHandType(HandType::HighCard), QuestObjectiveType::ScoreHighCard);
    EXPECT_EQ(GameManager::GetQuestObjectiveTypeForHandType(HandType::RoyalFlush), QuestObjectiveType::ScoreRoyalFlush);
    EXPECT_EQ(GameManager::GetQuestObjectiveTypeForHandType(HandType::FullerHouse), QuestObjectiveType::None);
    EXPECT_EQ(GameManager::GetQuestObjectiveTypeForHandType(HandType::None), QuestObjectiveType::None);
}

TEST_F(HandFlipTest, UnansweredFlipCreditsItsPayoutAtTheResultMark)
{
    SetDeck(0, "A-s 4-h 9-c");
    ds().globalUpgrades.upgrades = {{UpgradeKey::ClickBonus, 3}, {UpgradeKey::HighCardBonus, 2}};
    // HighCardBonus 2 gives 7 × 2 + 1 = 15, so the factor is 1.99 × 15, about 29.85. It is
    // computed in float and widened afterwards, because the comparison with the coins is exact.
    const BigDecimal payout = RawScore() * BigDecimal(static_cast<double>((0.33f * 3 + 1) * 15));

    manager->MaybeFlipHand(ds().hands[0], true);
    // The start is announced before MaybeFlipHand returns, without a frame in between.
    EXPECT_EQ(events, std::vector<std::string>{"start"});
    // Three cards put the result mark at 0.65 s. This run ends near 0.61 s, and the next 0.1 s
    // carries the flip past the mark.
    RunFor(0.05f * 3 + 0.45f);
    EXPECT_EQ(Coins(), BigDecimal(0)) << "nothing is paid before 0.05·n + 0.5 s";
    EXPECT_TRUE(hand().latestResults.latestResults.empty());
    RunFor(0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "end"}));
    EXPECT_EQ(Coins(), payout);
    EXPECT_EQ(CurrencyManager::Get().GetTotalEarnedValue(CurrencyType::Coins), payout);

    ASSERT_EQ(hand().latestResults.latestResults.size(), 1u);
    EXPECT_EQ(hand().latestResults.latestResults.back(), lastResult);
    EXPECT_EQ(lastResult->score, payout) << "the result carries the payout from the record on";
    EXPECT_EQ(lastResult->handType, HandType::HighCard);
    EXPECT_EQ(ds().handTypeStats[HandType::HighCard].handsPlayed, 1);
    EXPECT_EQ(ds().handTypeStats[HandType::HighCard].totalScore, payout);
    EXPECT_TRUE(ds().bestHands.empty()) << "a high card never enters the best hands";
    EXPECT_EQ(hand().dataStoreHandText.result, lastResult);
    EXPECT_EQ(lastDrawn.size(), 3u);

    // The cards that make the hand are lifted, the others stay down.
    for (std::size_t i = 0; i < 3; ++i) {
        const bool involved = lastResult->involvedCards.Contains(lastDrawn[i]);
        EXPECT_EQ(hand().cards[i]->isHighlighted, involved);
        EXPECT_EQ(hand().cards[i]->translateSpring->to, involved ? 1.0f : 0.0f);
    }
}

TEST_F(HandFlipTest, FlipReportsCardsHandAndHandTypeProgress)
{
    SetDeck(0, "J-c J-d 4-s");
    ds().ascensionUpgrades.upgrades[UpgradeKey::UnlockAchievements] = 1;
    FlipAndFinish(true);
    const auto progress = [&](QuestObjectiveType type) { return ds().achievementsByObjective[type].totalProgress; };
    EXPECT_EQ(progress(QuestObjectiveType::FlipCard), 3.0);
    EXPECT_EQ(progress(QuestObjectiveType::FlipHand), 1.0);
    EXPECT_EQ(progress(QuestObjectiveType::ScorePair), 1.0);
}

TEST_F(HandFlipTest, LifetimeChipsMultiplyThePayoutAfterTheBonuses)
{
    SetDeck(0, "8-d");
    ds().globalUpgrades.upgrades = {{UpgradeKey::ClickBonus, 2}};
    ds().totalCurrencyEarnings[CurrencyType::PokerChips] = 240;
    const BigDecimal multiplier = AscensionManager::GetCurrentAscensionCoinMultiplier();
    // A multiplier of 1 would let the check below pass even if the payout left it out.
    ASSERT_GT(multiplier, BigDecimal(1));
    FlipAndFinish(true);
    EXPECT_EQ(Coins(), RawScore() * BigDecimal(static_cast<double>(0.33f * 2 + 1)) * multiplier);
}

TEST_F(HandFlipTest, AnsweringRowTakesThePayoutAndTheLoopCreditsNothing)
{
    SetDeck(0, "A-s A-h");
    rowPays = true;
    FlipAndFinish(false);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "end top5"}));
    // The fixture's handler claimed the payout but delivers no coins, so the balance stays at
    // zero.
    EXPECT_EQ(Coins(), BigDecimal(0));
    EXPECT_EQ(ds().handTypeStats[HandType::Pair].handsPlayed, 1) << "the flip is recorded all the same";
}

TEST_F(HandFlipTest, ThrowingRowStillLeavesThePlayerTheCoins)
{
    SetDeck(0, "A-s A-h");
    // Subscribed after the fixture's handler, which has therefore stored lastResult before this
    // one throws. didPayout stays false, so the loop pays.
    const engine::EventToken throwing = manager->OnHandFlipEnd.Subscribe(
        [](const std::shared_ptr<DataStoreHand>&, const GameManager::CardList&, const std::shared_ptr<EvaluationResult>&,
           bool, bool&) { throw std::runtime_error("view gone"); });
    engine::LogCapture log;
    FlipAndFinish(false);
    manager->OnHandFlipEnd.Unsubscribe(throwing);
    EXPECT_TRUE(log.Contains(spdlog::level::err, "Error view gone"));
    EXPECT_EQ(Coins(), lastResult->score);
    EXPECT_TRUE(hand().canFlip);
}

TEST_F(HandFlipTest, BestHandsKeepTheFiveHighestPairsOrBetter)
{
    SetDeck(0, "K-s K-h");
    FlipAndFinish(false);
    // The deck and upgrades stay the same, so later flips in this test score p again.
    const BigDecimal p = lastResult->score;
    ASSERT_EQ(ds().bestHands.size(), 1u);

    const auto stored = [](std::vector<BigDecimal> scores) {
        std::vector<std::shared_ptr<EvaluationResult>> results;
        for (const BigDecimal& score : scores) {
            auto result = std::make_shared<EvaluationResult>();
            result->score = score;
            result->handType = HandType::Pair;
            results.push_back(result);
        }
        return results;
    };
    // Fewer than five: any pair enters, even one lower than all of them.
    ds().bestHands = stored({p * 10, p * 10, p * 10, p * 10});
    FlipAndFinish(false);
    EXPECT_EQ(events.back(), "end top5");
    EXPECT_EQ(ds().bestHands.size(), 5u);

    // Five stored: a result equal to the lowest stays out...
    ds().bestHands = stored({p, p * 2, p * 2, p * 2, p * 2});
    // The lowest stored score is p and the new one is p too; a tie does not push it out.
    FlipAndFinish(false);
    EXPECT_EQ(events.back(), "end");
    EXPECT_EQ(ds().bestHands.size(), 5u);

    // ...and a higher one replaces exactly one of the lowest.
    const BigDecimal lower = p - BigDecimal(1);
    // Two entries sit at p − 1 and the result p beats both; one must go and the other must remain.
    ds().bestHands = stored({lower, p * 2, lower, p * 2, p * 2});
    FlipAndFinish(false);
    EXPECT_EQ(events.back(), "end top5");
    ASSERT_EQ(ds().bestHands.size(), 5u);
    EXPECT_EQ(std::count_if(ds().bestHands.begin(), ds().bestHands.end(),
                            [&](const auto& result) { return result->score == lower; }),
              1);
    // The new result is appended at the end although others score higher, so the list is not kept
    // sorted by score.
    EXPECT_EQ(ds().bestHands.back(), lastResult);
    EXPECT_EQ(ds().handTypeStats[HandType::Pair].handsPlayed, 4);
}

TEST_F(HandFlipTest, GlobalExpeditionsMakeEveryHandDrawFromTheFirstDeck)
{
    SetDeck(0, "K-h");
    AddHand("");
    // AddHand with no cards sets the count to 0, so it is raised afterwards. The hand's own deck
    // stays empty, and the drawn card can come only from hand 0.
    hand(1).upgrades[UpgradeKey::NumCardsInHand] = 1;
    ds().ascensionUpgrades.upgrades[UpgradeKey::UnlockGlobalExpeditions] = 1;
    FlipAndFinish(true, 1);
    ASSERT_EQ(hand(1).cards.size(), 1u);
    EXPECT_EQ(hand(1).cards[0]->card(), hand(0).deck[0]);
    EXPECT_GT(Coins(), BigDecimal(0));
}

TEST_F(HandFlipTest, DeckSmallerThanTheCardCountEndsTheFlipWithoutPayout)
{
    SetDeck(0, "2-c 7-h");
    hand().upgrades[UpgradeKey::NumCardsInHand] = 3;
    engine::LogCapture log;
    FlipAndFinish(true);
    EXPECT_TRUE(log.Contains(spdlog::level::err, "Error the deck holds 2 cards, fewer than the 3 the hand shows"));
    // The start is announced before the deck is found too small, and no end follows.
    EXPECT_EQ(events, std::vector<std::string>{"start"});
    EXPECT_EQ(Coins(), BigDecimal(0));
    EXPECT_TRUE(hand().latestResults.latestResults.empty());
    EXPECT_TRUE(ds().handTypeStats.empty());
    EXPECT_TRUE(hand().canFlip) << "the guard is released after a failure";
    // Gives the turns in progress time to finish. Two cards exist for three slots: the first slot
    // receives its card, the third stays blank.
    RunFor(1.5f);
    EXPECT_NE(hand().cards[0]->card()->Value.size(), 0u) << "turns already started run on";
    EXPECT_EQ(hand().cards[2]->card()->Value.size(), 0u);
}

TEST_F(HandFlipTest, DestroyedGameStopsFlipsBeforeTheyScoreOrRecord)
{
    SetDeck(0, "A-s A-h");
    // Destroys the game once before a frame has passed and once at 0.3 s; both lie before the
    // result mark of 0.05 × 2 + 0.5 = 0.6 s.
    for (const float destroyAfter : {0.0f, 0.3f}) {
        auto flipping = std::make_shared<GameManager>();
        const engine::Task<> flip = flipping->MaybeFlipHand(ds().hands[0], false);
        RunFor(destroyAfter);
        flipping->SetDestroyed();
        RunFor(2);
        EXPECT_TRUE(flip.IsCompleted());
        EXPECT_EQ(Coins(), BigDecimal(0));
        EXPECT_TRUE(hand().latestResults.latestResults.empty());
        EXPECT_TRUE(ds().handTypeStats.empty());
        // Released even for an abandoned flip; the second round needs it to start at all.
        EXPECT_TRUE(hand().canFlip);
    }
}

TEST_F(HandFlipTest, CardTurnsGoForwardHalfATurnAtATime)
{
    SetDeck(0, "Q-d");
    // Creates the slot now, so the handlers below are attached before the first turn.
    manager->ManageHand(hand());
    DataStoreHandCard& slot = *hand().cards[0];
    int flipBegins = 0;
    int cardChanges = 0;
    slot.OnCardFlipBegin.Subscribe([&] { ++flipBegins; });
    slot.OnCardChanged.Subscribe([&](const std::shared_ptr<const Card>&) { ++cardChanges; });
    EXPECT_EQ(slot.curRotation, 180.0f) << "a new slot is face down";

    FlipAndFinish(true);
    EXPECT_EQ(slot.curRotation, 360.0f) << "hiding a face-down card changes nothing; showing it turns it";
    EXPECT_EQ(flipBegins, 2) << "both half turns announce themselves";
    EXPECT_EQ(cardChanges, 1);
    EXPECT_EQ(slot.card(), hand().deck[0]);

    FlipAndFinish(true);
    // From 360, hiding goes to 540 and showing to 720; the angle keeps growing instead of
    // wrapping.
    EXPECT_EQ(slot.curRotation, 720.0f) << "a full turn of a face-up card";
    EXPECT_EQ(flipBegins, 4);
}

TEST_F(HandFlipTest, OneFlipPerHandAtATime)
{
    SetDeck(0, "5-c");
    const engine::Task<> first = manager->MaybeFlipHand(ds().hands[0], true);
    EXPECT_FALSE(hand().canFlip);
    // A dropped tap returns a task that is already complete, and the event list below shows no
    // second start.
    EXPECT_TRUE(manager->MaybeFlipHand(ds().hands[0], true).IsCompleted()) << "a tap during a flip is dropped";
    for (int frames = 0; !first.IsCompleted() && frames < 1000; ++frames) Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"start", "end"}));
    EXPECT_TRUE(hand().canFlip);
    FlipAndFinish(true);
    EXPECT_EQ(events.size(), 4u) << "a tap right after the flip starts a new one";
}

TEST_F(HandFlipTest, JokerScoresTheFlipAndAnnouncesItsTrigger)
{
    SetDeck(0, "9-c 9-h");
    int activations = 0;
    manager->OnJokerActivated.Subscribe([&](const DataStoreJoker& joker) {
        EXPECT_EQ(&joker, &hand().joker);
        ++activations;
    });
    FlipAndFinish(false);
    const BigDecimal plain = lastResult->score;
    EXPECT_EQ(activations, 0);

    hand().joker.jokerType = JokerType::CommonCauseJoker;
    FlipAndFinish(false);
    EXPECT_EQ(activations, 1);
    // The deck is the same as in the plain flip, so the factor of 100 comes from the joker alone.
    EXPECT_EQ(lastResult->score, plain * BigDecimal(100));

    // A joker number the table does not know scores as an empty slot.
    hand().joker.jokerType = static_cast<JokerType>(999);
    hand().joker.jokerData.reset();
    FlipAndFinish(false);
    EXPECT_EQ(lastResult->score, plain);
    EXPECT_EQ(activations, 1);
}

}  // namespace
