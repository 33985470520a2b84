/*
 * Runs jokers of several kinds over hands written in a short card notation and checks whether the
 * joker triggered, which hand type came out, and how the score relates to that of the same hand
 * without the joker. The tables cover plain multipliers, jokers that allow shorter straights and
 * flushes, community cards that join the hand, and jokers that count their own hits. A multiplier
 * of 1 in a row means the score must stay as it was.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "Source/jokers/implementations/CommunityCardJoker.h"
#include "tests/Source/jokers/JokerTestSupport.h"

namespace {

using JT = JokerType;

// The jokers that score the drawn cards as they are and multiply when their condition holds.
TEST_F(JokerTest, MultiplierJokersMultiplyExactlyTheHandsTheyTriggerOn)
{
    struct Case {
        JT jokerType;
        std::string hand;
        CardRarity rarity;
        bool triggers;
        float multiplier;
    };
    // 22 values on one card. Two such cards offer 44 values, enough for ValueBuffetJoker, while
    // two with the thirteen plain values offer 26, which is not.
    const std::string allValues = "2/3/4/5/6/7/8/9/10/J/Q/K/A/Beta/Copy/d/D/AE/P/S/Theta/?";
    const std::string thirteen = "2/3/4/5/6/7/8/9/10/J/Q/K/A";
    const auto N = CardRarity::None;
    // Jokers with a condition come with a hit row and a miss row. SuitStormJoker triggers on 5 + 5
    // = 10 suits but not on 4 + 4 = 8, HeartHoarderJoker on three hearts but not on two, and
    // FullCatalogJoker fails when no card offers spades.
    const Case cases[] = {
        {JT::HandMultiplierUncommon, "A-h A-s", N, true, 2},
        {JT::HandMultiplierRare, "2-c", N, true, 3},
        {JT::HandMultiplierEpic, "2-c 7-h", N, true, 5},
        {JT::HandMultiplierLegendary, "K-s K-c K-h", N, true, 10},
        {JT::HandMultiplierHighCard, "A-h 3-c", N, true, 1000},
        {JT::HandMultiplierHighCard, "A-h A-s", N, false, 1},
        // 20 + 1.5 x 1.5 = 22.25: mantissa 2225.
        {JT::RepeatingChorusJoker, "3-c", CardRarity::Uncommon, true, 10000},
        {JT::RepeatingChorusJoker, "2-c", N, false, 1},
        {JT::OddCoupleJoker, "2-c", N, true, 5},
        {JT::OddCoupleJoker, "A-h A-s", N, false, 1},
        {JT::EvenStevenJoker, "A-h A-s", N, true, 6},
        {JT::EvenStevenJoker, "3-c", N, false, 1},
        {JT::ValueBuffetJoker, allValues + "-c " + allValues + "-h", N, true, 1000},
        {JT::ValueBuffetJoker, thirteen + "-c " + thirteen + "-h", N, false, 1},
        {JT::SuitStormJoker, "A-c/h/d/s/b A-c/h/d/s/b", N, true, 1000},
        {JT::SuitStormJoker, "A-c/h/d/s A-c/h/d/s", N, false, 1},
        {JT::CommonCauseJoker, "A-h A-s", N, true, 100},
        {JT::CommonCauseJoker, "A-h A-s", CardRarity::Uncommon, false, 1},
        {JT::HighSocietyJoker, "A-h A-s", CardRarity::Uncommon, true, 1000},
        {JT::HighSocietyJoker, "A-h A-s", N, false, 1},
        {JT::HeartHoarderJoker, "A-h A-h A-h 2-c", N, true, 60},
        {JT::HeartHoarderJoker, "A-h A-h A-s", N, false, 1},
        {JT::FullCatalogJoker, thirteen + "-c/h " + thirteen + "-d/s", N, true, 650},
        {JT::FullCatalogJoker, thirteen + "-c/h/d " + thirteen + "-c/h/d", N, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.jokerType)) + " " + c.hand);
        const Hand hand = H(c.hand, c.rarity);
        const Flip flip = FlipFresh(c.jokerType, hand);
        EXPECT_EQ(flip.didTrigger, c.triggers);
        ExpectMultiplied(*flip.result, *Plain(hand), c.multiplier);
    }
}

TEST_F(JokerTest, UnlockJokersAllowShortHandsAndMultiplyTheirWholeFamily)
{
    struct Case {
        JT jokerType;
        std::string hand;
        // unlocked is the type the joker makes possible; expectedType is what the hand then counts
        // as.
        HandType unlocked, expectedType;
        bool triggers;
        float multiplier;
    };
    // Five cards in a row stay a Straight under FourStraightJoker and are multiplied as well.
    // Short straights are reported under their own type, Straight4 or Straight3, but short flushes
    // are reported as Flush.
    const Case cases[] = {
        {JT::FourStraightJoker, "2-c 3-h 4-d 5-s", HandType::Straight4, HandType::Straight4, true, 5},
        {JT::FourStraightJoker, "2-c 3-h 4-d 5-s 6-c", HandType::Straight4, HandType::Straight, true, 5},
        {JT::FourStraightJoker, "2-c 3-h 4-d", HandType::Straight4, HandType::HighCard, false, 1},
        {JT::ThreeStraightJoker, "2-c 3-h 4-d", HandType::Straight3, HandType::Straight3, true, 10},
        {JT::ThreeStraightJoker, "A-h A-s", HandType::Straight3, HandType::Pair, false, 1},
        {JT::FourFlushJoker, "2-h 4-h 6-h 8-h", HandType::Flush4, HandType::Flush, true, 5},
        {JT::FourFlushJoker, "2-h 4-h 6-h 8-h 10-h", HandType::Flush4, HandType::Flush, true, 5},
        {JT::FourFlushJoker, "2-h 4-h 6-h", HandType::Flush4, HandType::HighCard, false, 1},
        {JT::ThreeFlushJoker, "2-h 4-h 6-h", HandType::Flush3, HandType::Flush, true, 10},
        {JT::ThreeFlushJoker, "2-h 4-s 6-h", HandType::Flush3, HandType::HighCard, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.jokerType)) + " " + c.hand);
        const Hand hand = H(c.hand);
        const Flip flip = FlipFresh(c.jokerType, hand);
        EXPECT_EQ(flip.didTrigger, c.triggers);
        EXPECT_EQ(flip.result->handType, c.expectedType);
        // The baseline gets the same unlocked type; without it 2-c 3-h 4-d 5-s would score as a
        // lower hand there and the ratio would not be the multiplier.
        ExpectMultiplied(*flip.result, *Plain(hand, {c.unlocked}), c.multiplier);
    }
}

TEST_F(JokerTest, CommunityCardJoinsEveryHandAndTriggersWhenItHelps)
{
    const Flip pair = FlipFresh(JT::CommunityCardAceHeart, H("A-s 5-c"));
    EXPECT_TRUE(pair.didTrigger);
    EXPECT_EQ(pair.result->handType, HandType::Pair);
    // V = 14, S = 6: 100 + 5 x 14 x 6.
    EXPECT_EQ(pair.result->score, BigDecimal(520));

    // Four twos are already the better hand, so the ace changes nothing and is not among the 4
    // involved cards.
    const Flip fours = FlipFresh(JT::CommunityCardAceHeart, H("2-c 2-h 2-d 2-s"));
    EXPECT_FALSE(fours.didTrigger);
    EXPECT_EQ(fours.result->handType, HandType::FourOfAKind);
    EXPECT_EQ(fours.result->involvedCards.size(), 4u);
}

TEST_F(JokerTest, EveryCommunityCardIsOnePlainCardThatPairsWithItsValue)
{
    int rows = 0;
    for (const auto& [jokerType, joker] : Jokers::JOKERS()) {
        // The cast picks the community cards out of the whole joker table; others give null and
        // are skipped.
        const auto* community = dynamic_cast<const CommunityCardJoker*>(joker.get());
        if (!community)
            continue;
        ++rows;
        SCOPED_TRACE(static_cast<int>(jokerType));
        const Card& actsAs = *community->ActsAs();
        ASSERT_EQ(actsAs.Suit.size(), 1u);
        ASSERT_EQ(actsAs.Value.size(), 1u);
        EXPECT_EQ(actsAs.Rarity, CardRarity::None);
        EXPECT_EQ(actsAs.CardPowerType, CardPowerType::None);
        EXPECT_EQ(actsAs.CardPower, BigDecimal(0));

        const Value value = actsAs.Value[0];
        // A suit other than the joker's own, so the pair can come from the value alone.
        const Suit otherSuit = actsAs.Suit[0] == Suit::Club ? Suit::Spade : Suit::Club;
        const Hand pairing = {std::make_shared<const Card>(CardList<Suit>{otherSuit}, CardList<Value>{value})};
        const Flip pair = FlipFresh(jokerType, pairing);
        EXPECT_TRUE(pair.didTrigger);
        EXPECT_EQ(pair.result->handType, HandType::Pair);

        // Four cards of a value the joker does not have: adding it cannot improve the hand, so it
        // must not trigger.
        const Value other = value == Value::Ace ? Value::Two : Value::Ace;
        Hand fours;
        for (const Suit suit : {Suit::Club, Suit::Heart, Suit::Diamond, Suit::Spade})
            fours.push_back(std::make_shared<const Card>(CardList<Suit>{suit}, CardList<Value>{other}));
        EXPECT_FALSE(FlipFresh(jokerType, fours).didTrigger);
    }
    // Without this count the test would pass if the cast matched nothing. It has to change when a
    // community card joker is added or removed.
    EXPECT_EQ(rows, 22);
}

TEST_F(JokerTest, IncrementalJokersMultiplyOnlyTheirHandType)
{
    struct Case {
        JT jokerType;
        std::string hand;
    };
    const Case cases[] = {
        {JT::IncrementalBonusHighCard, "A-h 3-c"},
        {JT::IncrementalBonusPair, "A-h A-s"},
        {JT::IncrementalBonusTwoPair, "A-h A-s K-h K-s"},
        {JT::IncrementalBonusThreeOfAKind, "A-h A-s A-d"},
        {JT::IncrementalBonusStraight, "2-c 3-h 4-d 5-s 6-c"},
        {JT::IncrementalBonusFlush, "2-h 4-h 6-h 8-h 10-h"},
        {JT::IncrementalBonusFullHouse, "A-h A-s A-d K-h K-s"},
        {JT::IncrementalBonusFourOfAKind, "A-h A-s A-d A-c"},
        {JT::IncrementalBonusStraightFlush, "5-h 6-h 7-h 8-h 9-h"},
        {JT::IncrementalBonusRoyalFlush, "10-s J-s Q-s K-s A-s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        // The same data passes through both flips, so the count of 1 at the end also shows that
        // the miss added nothing.
        std::optional<IDataStoreJokerStoredData> data = Jokers::GetJoker(c.jokerType).CreateData();
        // A pair is a miss for all rows but the pair joker's own, which gets a high card instead.
        const Hand other = H(c.jokerType == JT::IncrementalBonusPair ? "A-h 3-c" : "A-h A-s");
        const Flip miss = FlipWith(c.jokerType, other, data);
        EXPECT_FALSE(miss.didTrigger);
        ExpectMultiplied(*miss.result, *Plain(other), 1.0f);

        const Hand hand = H(c.hand);
        const Flip hit = FlipWith(c.jokerType, hand, data);
        EXPECT_TRUE(hit.didTrigger);
        // The first hit multiplies by 0.5, so it halves the score.
        ExpectMultiplied(*hit.result, *Plain(hand), 0.5f);
        EXPECT_EQ(std::get<JokerIncrementalBonusData>(*data).incrementCount, 1);
    }
}

}  // namespace
