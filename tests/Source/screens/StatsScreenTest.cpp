/*
 * Checks the statistics screen: which hands and hand types it picks from the store, how it draws
 * them, and how it orders a hand's cards. The selection is tested through static functions that
 * read GlobalDataStore directly; the drawing is tested by building the panel and switching its
 * object on, which binds the rows. The fixture resets the static store around each test, so the
 * lists start empty.
 */
#include "Source/ui/stats/StatsScreenController.h"

#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/GameObject.h"
#include "Engine/ui/Canvas.h"
#include "Source/Card.h"
#include "Source/CurrencyManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/ui/stats/StatsPanel.h"

namespace {

class StatsScreenTest : public ::testing::Test {
protected:
    StatsScreenTest() { GlobalDataStore::ds = DataStore(); }
    ~StatsScreenTest() override { GlobalDataStore::ds = DataStore(); }

    // Appends a best hand to the store in call order, using the first cards of the default deck.
    // The hand type is the same throughout, so score and time are what tell hands apart.
    static void AddBest(int score, double time, int cards = 5) {
        auto result = std::make_shared<EvaluationResult>();
        result->score = BigDecimal(score);
        result->handType = HandType::Pair;
        result->earnedGameTime = time;
        for (int c = 0; c < cards; ++c) result->involvedCards.Add(Card::DEFAULT_DECK()[static_cast<std::size_t>(c)]);
        GlobalDataStore::ds.bestHands.push_back(result);
    }

    engine::Application app;
};

TEST_F(StatsScreenTest, TheTopFiveComeHighestFirstAndEqualScoresInTheOrderScored) {
    // Sorted by score this is 70, 50, 30, 30, 20, with 10 and 5 dropped. The two hands worth 30
    // are added with time 5 before time 3, so the expected 3, 5 shows that the earned time breaks
    // the tie, not the position in the store.
    for (const auto& [score, time] : std::vector<std::pair<int, double>>{{10, 1}, {70, 2}, {30, 5}, {30, 3}, {50, 4}, {20, 6}, {5, 7}})
        AddBest(score, time);
    const auto top = StatsScreenController::TopHands();
    ASSERT_EQ(top.size(), 5u);
    std::vector<double> times;
    for (const auto& hand : top) times.push_back(hand->earnedGameTime);
    EXPECT_EQ(times, (std::vector<double>{2, 4, 3, 5, 6}));
}

TEST_F(StatsScreenTest, ExtendedTypesShowOnceUnlockedOrPlayedAndShortOnesNever) {
    // Asks for the list again on each call, so the same lambda sees the store before and after the
    // changes below.
    const auto listed = [](HandType type) {
        const auto types = StatsScreenController::ListedHandTypes();
        return std::find(types.begin(), types.end(), type) != types.end();
    };
    EXPECT_TRUE(listed(HandType::Pair));
    EXPECT_FALSE(listed(HandType::Straight6));
    EXPECT_FALSE(listed(HandType::FiveOfAKind));
    GlobalDataStore::ds.ascensionUpgrades.AddUpgrade(UpgradeKey::UnlockStraight6, 1);
    GlobalDataStore::ds.handTypeStats[HandType::FiveOfAKind].handsPlayed = 1;
    // Played four times and still not listed: having been played brings in FiveOfAKind, but not
    // the short types.
    GlobalDataStore::ds.handTypeStats[HandType::Straight3].handsPlayed = 4;
    EXPECT_TRUE(listed(HandType::Straight6));
    EXPECT_TRUE(listed(HandType::FiveOfAKind));
    EXPECT_FALSE(listed(HandType::Straight3));
    EXPECT_FALSE(listed(HandType::Flush4));
    // Commonest first: a high card before a pair.
    const auto types = StatsScreenController::ListedHandTypes();
    EXPECT_EQ(types.front(), HandType::HighCard);
}

TEST_F(StatsScreenTest, OpeningTheScreenBindsRowsAndZerosForUnplayedTypes) {
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    StatsScreenController* screen = StatsPanel::Build(canvas);
    // Activating the object is what binds the screen; no frame is run and Bind is not called.
    screen->GetGameObject()->SetActive(true);
    EXPECT_TRUE(screen->noBestHands->IsActiveSelf());
    EXPECT_TRUE(screen->topHandRows.empty());
    const auto* first = screen->handTypeRows.front().Get();
    EXPECT_EQ(first->handsPlayedText->GetText(), "0");
    EXPECT_EQ(first->averageEarnedText->GetText(), CurrencyManager::FormatCurrencyWithSprite(BigDecimal(0), CurrencyType::Coins));

    // Statistics gathered while open show at the next opening; tiles are made once, joker hidden.
    AddBest(40, 1, 9);
    // The row list is refreshed on activation, so the object has to go off and on again for the
    // new hand to appear.
    screen->GetGameObject()->SetActive(false);
    screen->GetGameObject()->SetActive(true);
    ASSERT_EQ(screen->topHandRows.size(), 1u);
    StatsTopHandRowController* row = screen->topHandRows.front().Get();
    EXPECT_FALSE(row->IsJokerShown());
    // The hand holds nine cards, and the row shows exactly MAX_CARDS.
    EXPECT_EQ(row->ShownCardCount(), StatsTopHandRowController::MAX_CARDS);
    screen->Bind();
    // A second Bind must refill the existing tiles: if it made new ones, the count would pass
    // MAX_CARDS.
    EXPECT_EQ(row->MadeCardCount(), StatsTopHandRowController::MAX_CARDS);
    EXPECT_FALSE(screen->noBestHands->IsActiveSelf());
}

TEST(StatsCards, CardsOrderByHighestValueThenSuit) {
    EvaluationResult result;
    const auto& deck = Card::DEFAULT_DECK();
    // Takes the cards at 0, 13, 26 and 39, spread over the deck so they are not simply neighbours.
    for (std::size_t i = 0; i < 4; ++i) result.involvedCards.Add(deck[i * 13]);
    const auto ordered = StatsTopHandRowController::OrderCards(result);
    // Starts at 1 to compare each card with the one before it, by the highest element of Suit.
    // Equal values may stand side by side.
    for (std::size_t i = 1; i < ordered.size(); ++i) {
        const auto before = std::max_element(ordered[i - 1]->Suit.begin(), ordered[i - 1]->Suit.end());
        const auto after = std::max_element(ordered[i]->Suit.begin(), ordered[i]->Suit.end());
        EXPECT_GE(*before, *after);
    }
}

}  // namespace
