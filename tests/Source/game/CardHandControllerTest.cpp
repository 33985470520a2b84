/*
 * Drives a hand's on-screen row through real frames and checks who pays a flip and where its
 * damage goes. The fixture builds the loop host, which runs its own GameManager, and records the
 * result when a flip ends; MakeRow binds a row to a hand of the live store. A shown row claims the
 * payout and lets the coins arrive later, while a hidden row leaves the credit to the loop. The
 * last test covers the list that keeps rows in step with the store's hands.
 */
#include <memory>
#include <vector>

#include "Engine/core/GameObject.h"
#include "Source/Card.h"
#include "Source/EvaluationResult.h"
#include "Source/HandsManager.h"
#include "Source/VfxManager.h"
#include "Source/characters/JokerCharacterManager.h"
#include "Source/game/CardHandController.h"
#include "Source/game/GameManagerSingleton.h"
#include "Source/data/GameTimeManager.h"
#include "Source/game/HandsController.h"
#include "tests/Source/game/GameTestSupport.h"

namespace {

// The game scene's loop host and effects, and one row per hand made by the test.
class CardHandControllerTest : public GameTest {
protected:
    CardHandControllerTest()
    {
        // slowTimeStack is static and outlives a test, so slow motion left by one could carry into
        // the next.
        GameTimeManager::slowTimeStack.clear();
        engine::GameObject::Create("GameManager")->AddComponent<GameManagerSingleton>();
        engine::GameObject::Create("VfxManager")->AddComponent<VfxManager>();
        // Listens on the host's manager, not on the fixture's own, because taps and frames here
        // run through the host. The handler leaves the payout flag alone, so only a row can claim
        // the payout.
        flipEnds = GameManagerSingleton::GetGameManager()->OnHandFlipEnd.Subscribe(
            [this](const std::shared_ptr<DataStoreHand>&, const GameManager::CardList&,
                   const std::shared_ptr<EvaluationResult>& result, bool, bool&) { lastResult = result; });
    }
    ~CardHandControllerTest() override { GameTimeManager::slowTimeStack.clear(); }

    CardHandController* MakeRow(std::size_t handIndex)
    {
        auto* row = engine::GameObject::Create("Row")->AddComponent<CardHandController>();
        // Gives the hand its card slots before the row binds to it.
        manager->ManageHand(*ds().hands.at(handIndex));
        row->Bind(ds().hands.at(handIndex));
        return row;
    }
    // Taps the row and runs frames until the flip has ended (its result is recorded).
    void TapAndWaitForTheResult(CardHandController& row)
    {
        // Without the reset, a second tap in the same test would return at once with the earlier
        // result.
        lastResult.reset();
        row.OnPointerClick();
        // The bound of 200 frames, a little over 3 s, turns a flip that does not end into a failed
        // assertion instead of a hang.
        for (int frames = 0; !lastResult && frames < 200; ++frames) Frame();
        ASSERT_TRUE(lastResult);
    }

    std::shared_ptr<EvaluationResult> lastResult;
    engine::EventToken flipEnds = 0;
};

TEST_F(CardHandControllerTest, ShownRowPaysThroughTheCoinBlastAsItsParticlesLand)
{
    SetDeck(0, "A-s A-h 4-c");
    CardHandController* row = MakeRow(0);
    TapAndWaitForTheResult(*row);
    EXPECT_EQ(Coins(), BigDecimal(0)) << "the coins are in the air, not credited at the flip's end";
    EXPECT_EQ(row->GetTutorialAnimationDelay(), CardHandController::TUTORIAL_ANIMATION_DELAY_SEC);
    EXPECT_FALSE(GameTimeManager::slowTimeStack.empty()) << "a first pair enters the best hands: slow motion";
    RunFor(2);
    EXPECT_EQ(Coins(), lastResult->score) << "the whole payout arrives, exactly once";
}

TEST_F(CardHandControllerTest, HiddenRowOrAnotherHandsRowLeavesThePayoutToTheLoop)
{
    SetDeck(0, "7-s");
    AddHand("9-h");
    CardHandController* otherRow = MakeRow(1);
    CardHandController* hiddenRow = MakeRow(0);
    hiddenRow->GetGameObject()->SetActive(false);
    // Asks the host's manager directly. The row for hand 0 is hidden, and the visible one is bound
    // to hand 1 and must not claim this payout.
    GameManagerSingleton::GetGameManager()->MaybeFlipHand(ds().hands[0], true);
    for (int frames = 0; !lastResult && frames < 200; ++frames) Frame();
    ASSERT_TRUE(lastResult);
    EXPECT_EQ(Coins(), lastResult->score) << "credited at once by the loop";
    EXPECT_EQ(otherRow->GetTutorialAnimationDelay(), CardHandController::TUTORIAL_ANIMATION_DELAY_SEC);
}

TEST_F(CardHandControllerTest, InvolvedPoweredCardsAddTheirDamagePerPowerType)
{
    const auto card = [](Value value, Suit suit, CardPowerType type, int power) {
        return std::make_shared<const Card>(CardList<Suit>{suit}, CardList<Value>{value}, CardRarity::None, type,
                                            BigDecimal(power));
    };
    // Four aces and a three give four of a kind whatever the draw order. Both melee aces count,
    // the three is left out of the hand, the magic ace has no power, and the last ace has power
    // but no type.
    hand().deck = {card(Value::Ace, Suit::Spade, CardPowerType::Melee, 100),
                   card(Value::Ace, Suit::Heart, CardPowerType::Melee, 50),
                   card(Value::Three, Suit::Club, CardPowerType::Ranged, 70),
                   card(Value::Ace, Suit::Diamond, CardPowerType::Magic, 0),
                   card(Value::Ace, Suit::Club, CardPowerType::None, 40)};
    // The deck was assigned without SetDeck, so the count that draws all five cards has to be set
    // here.
    hand().upgrades[UpgradeKey::NumCardsInHand] = 5;
    CardHandController* row = MakeRow(0);
    row->GetGameObject()->GetTransform().SetPosition(glm::vec3(2, 3, 4));
    engine::GameObject::Create("Jester")->AddComponent<JokerCharacterManager>();

    struct Case {
        int runeLevel;
        int meleeDamage;
    };
    // Level 5 gives 50 %: the ace of spades deals 100 × ((7 + 4) × 0.5 + 1) = 650, the ace of
    // hearts 50 × ((7 + 2) × 0.5 + 1) = 275.
    for (const Case c : {Case{0, 150}, Case{5, 925}}) {
        // Level 0 makes the factor 1, so the melee cards deal 100 + 50 = 150; at level 5 they deal
        // 650 + 275 = 925.
        ds().runeUpgrades.upgrades[UpgradeKey::RuneHandScoreBonus] = c.runeLevel;
        TapAndWaitForTheResult(*row);
        ASSERT_EQ(lastResult->handType, HandType::FourOfAKind);
        const auto& damage = row->GetPowerTypeToTotalDamage();
        EXPECT_EQ(damage.at(CardPowerType::Melee).dmg, BigDecimal(c.meleeDamage)) << c.runeLevel;
        // The attack starts at the later melee card of the row, a unit nearer the camera.
        glm::vec3 lastMelee(0.0f);
        // There is no break, so the last match wins, which is the later melee card in row order.
        for (const auto& view : row->cards)
            if (view->GetBindedCard() && view->GetBindedCard()->CardPowerType == CardPowerType::Melee)
                lastMelee = view->GetTransform().GetPosition();
        EXPECT_EQ(damage.at(CardPowerType::Melee).spawnPos, lastMelee - glm::vec3(0, 0, 1));
        EXPECT_NE(lastMelee, glm::vec3(2, 3, 4)) << "from the card's own place, not the row's";
        EXPECT_EQ(damage.at(CardPowerType::Ranged).dmg, BigDecimal(0)) << "the three is not part of the hand";
        EXPECT_EQ(damage.at(CardPowerType::Magic).dmg, BigDecimal(0)) << "a card without power deals none";
        // Both cases share one store, so gains are measured from here rather than from zero.
        const BigDecimal damageBefore = ds().jokerDamageTaken;
        const BigDecimal coinsBefore = Coins();
        RunFor(2);
        EXPECT_EQ(ds().jokerDamageTaken - damageBefore, BigDecimal(c.meleeDamage)) << "the slash lands on the jester";
        EXPECT_EQ(Coins() - coinsBefore, lastResult->score);
    }
}

TEST_F(CardHandControllerTest, HandListShowsOneRowPerHandAndRebindsOnPurchases)
{
    SetDeck(0, "2-c");
    auto* list = engine::GameObject::Create("Hands")->AddComponent<HandsController>();
    Frame();
    const auto shown = [&] {
        std::vector<std::shared_ptr<DataStoreHand>> hands;
        // Rows without a hand stay in the list but are hidden, so only active ones count as shown.
        for (const auto& row : list->GetRows())
            if (row->IsActiveAndEnabled()) hands.push_back(row->GetHand());
        return hands;
    };
    EXPECT_EQ(shown(), ds().hands);

    ds().hands.push_back(std::make_shared<DataStoreHand>());
    HandsManager::Get().OnUpgradesChanged.Invoke();
    EXPECT_EQ(shown(), ds().hands) << "a bought hand gets its row at once";

    // The fresh store has one hand, a new object. As hands are compared by pointer, the first row
    // must rebind and the second must hide.
    GlobalDataStore::ds = DataStore();
    GlobalDataStore::OnDataStoreChanged.Invoke();
    EXPECT_EQ(shown(), ds().hands) << "a new store hides the rows it has no hands for";
}

}  // namespace
