/*
 * Runs HandEvaluator::Classify over tables of hands and checks both the hand type and the exact
 * cards behind it. ExpectLadder turns the unlocks and extra types of a case into rules, parses the
 * hand text and compares two Describe strings, so a failure reads as a type with its card indexes.
 * Many hands contain two possible results on purpose, to fix which one is tried first. The tests
 * at the end call Classify directly, because repeated, null or malformed cards cannot be written
 * in the short notation.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Source/Card.h"
#include "Source/EvaluationResult.h"
#include "Source/HandEvaluator.h"
#include "Source/data/DataStoreAscensionUpgrades.h"
#include "tests/Source/cards/CardNotation.h"

namespace {

using card_notation::MakeCard;
using card_notation::MakeHand;

// One row of a table: a hand, the rules it is played under and the result it must give.
struct LadderCase {
    std::string name;
    // The position of a card in this text, counted from zero, is the index used in involved.
    std::string hand;
    std::vector<UpgradeKey> unlocks;
    // Hand types added to the rules beside the unlocks, such as Straight4, which lets four cards
    // make a straight.
    std::set<HandType> extra;
    HandType want;
    // Order counts: two pair with the nines at 1 and 3 and the threes at 0 and 2 must read 1, 3,
    // 0, 2.
    std::vector<int> involved;
};

// Reads just the first involvedCount entries and ignores the rest of the array. A pair of cards 0
// and 2 becomes "Pair [0 2]", and an empty result "None []".
std::string Describe(const HandClassification& found)
{
    std::string text = ToString(found.handType) + " [";
    for (int i = 0; i < found.involvedCount; ++i)
        text += (i > 0 ? " " : "") + std::to_string(found.involved[i]);
    return text + "]";
}

void ExpectLadder(const std::vector<LadderCase>& cases)
{
    for (const auto& c : cases) {
        DataStoreAscensionUpgrades ascension;
        for (UpgradeKey key : c.unlocks)
            ascension.AddUpgrade(key, 1);
        // Each token becomes a card of its own, so "A-h A-h" is two cards and not one repeated.
        const auto cards = MakeHand(c.hand);
        const HandClassification found =
            HandEvaluator::Classify(cards, HandEvaluatorRules::FromUpgrades(&ascension, c.extra));
        // The expectation is built as a classification too, so both sides go through the same
        // formatting.
        HandClassification want;
        want.handType = c.want;
        for (int index : c.involved)
            want.involved[want.involvedCount++] = static_cast<std::uint8_t>(index);
        EXPECT_EQ(Describe(found), Describe(want)) << c.name << ": " << c.hand;
    }
}

}  // namespace

TEST(HandEvaluatorLadder, ClassicTypes)
{
    // Grouped types list the larger or higher group first, while straights and flushes list their
    // cards by position, as the royal flush from Q J A 10 K shows. A flush takes cards in hand
    // order, so the sixth heart is left out whatever its value. Swords have a higher number than
    // clubs, which is why their straight flush wins although the clubs come first in the hand.
    ExpectLadder({
        {"high card is the highest value", "3-h 9-s J-c 4-d 7-h", {}, {}, HandType::HighCard, {2}},
        {"pair", "3-h 9-s 3-c 4-d 7-h", {}, {}, HandType::Pair, {0, 2}},
        {"two pair lists the higher pair first", "3-h 9-s 3-c 9-d 7-h 2-c", {}, {}, HandType::TwoPair, {1, 3, 0, 2}},
        {"three of a kind", "3-h 9-s 3-c 3-d 7-h", {}, {}, HandType::ThreeOfAKind, {0, 2, 3}},
        {"full house lists the trips first", "K-h 3-s K-c 3-d K-d", {}, {}, HandType::FullHouse, {0, 2, 4, 1, 3}},
        {"four of a kind beats the pair beside it", "9-c 9-d 9-h 9-s K-c K-d", {}, {}, HandType::FourOfAKind,
         {0, 1, 2, 3}},
        {"flush takes the suit's first five", "2-h 5-h 9-h J-h K-h 4-h 7-c", {}, {}, HandType::Flush,
         {0, 1, 2, 3, 4}},
        {"flush is tried before full house", "2-h 2-s 2-d 9-h 9-s J-h K-h Q-h", {}, {}, HandType::Flush,
         {0, 3, 5, 6, 7}},
        {"straight flush", "5-s 6-s 7-s 8-s 9-s K-h", {}, {}, HandType::StraightFlush, {0, 1, 2, 3, 4}},
        {"steel wheel", "A-s 2-s 3-s 4-s 5-s", {}, {}, HandType::StraightFlush, {0, 1, 2, 3, 4}},
        {"royal flush", "Q-d J-d A-d 10-d K-d 2-c", {}, {}, HandType::RoyalFlush, {0, 1, 2, 3, 4}},
        {"highest suit is scanned first", "2-c 3-c 4-c 5-c 6-c 2-w 3-w 4-w 5-w 6-w", {}, {},
         HandType::StraightFlush, {5, 6, 7, 8, 9}},
    });
}

TEST(HandEvaluatorLadder, Straights)
{
    // The wheel is tried after ten to ace but before nine to king, so a 10/A wildcard that could
    // serve either goes to the wheel. A card fills one place only: 5/6 cannot be both five and
    // six. In 3/4, 3, 5, 6, 7 the wildcard has to become the four so that the plain three can hold
    // the bottom. A four-card straight, once allowed, is taken even where five clubs would make a
    // flush.
    ExpectLadder({
        {"wheel", "A-h 2-s 3-c 4-d 5-h", {}, {}, HandType::Straight, {0, 1, 2, 3, 4}},
        {"wheel is tried before two to six", "A-h 2-s 3-c 4-d 5-h 6-s", {}, {}, HandType::Straight,
         {0, 1, 2, 3, 4}},
        {"ten to ace beats the wheel", "10-h J-s Q-c K-d A-h 2-s 3-c 4-d 5-h", {}, {}, HandType::Straight,
         {0, 1, 2, 3, 4}},
        {"the wheel is tried before nine to king", "9-h 10/A-s J-c Q-d K-h 2-c 3-d 4-h 5-c", {}, {},
         HandType::Straight, {1, 5, 6, 7, 8}},
        {"runs pass from the ace into the glyphs", "Q-h K-s A-c Beta-d Copy-h", {}, {}, HandType::Straight,
         {0, 1, 2, 3, 4}},
        {"first card of a value stands in the straight", "4-h 5-s 6-c 7-d 8-h 8-s", {}, {}, HandType::Straight,
         {0, 1, 2, 3, 4}},
        {"wildcard fills one gap", "3-h 4-s 5/6-c 6-d 7-h", {}, {}, HandType::Straight, {0, 1, 2, 3, 4}},
        {"wildcard cannot fill two gaps", "3-h 4-s 5/6-c 7-d 8-h", {}, {}, HandType::HighCard, {4}},
        {"a card moves to its other value to free a place", "3/4-c 3-d 5-h 6-s 7-c", {}, {}, HandType::Straight,
         {0, 1, 2, 3, 4}},
        {"four-card straight when a joker allows it", "3-c 4-d 5-h 6-s 9-c", {}, {HandType::Straight4},
         HandType::Straight4, {0, 1, 2, 3}},
        {"four-card straight is tried before the flush", "3-c 4-c 5-c 6-h 9-c Q-c", {}, {HandType::Straight4},
         HandType::Straight4, {0, 1, 2, 3}},
        {"three-card straight", "3-c 4-d 5-h 9-s J-c", {}, {HandType::Straight3}, HandType::Straight3, {0, 1, 2}},
        {"four-card straight needs the joker", "3-c 4-d 5-h 6-s 9-c", {}, {}, HandType::HighCard, {4}},
        {"members other than the short types are ignored", "3-c 4-d 5-h 6-s 9-c", {},
         {HandType::SevenOfAKind, HandType::Flush7}, HandType::HighCard, {4}},
    });
}

TEST(HandEvaluatorLadder, GlyphValuesAndWildcards)
{
    // Two pair and full house skip values above the ace, so Beta Beta K K is just the higher pair,
    // Beta. Groups must also hold enough different cards: K K K/A A gives three kings and two aces
    // but only four cards, too few for a full house. With Flush3 allowed, three swords are enough,
    // and as swords are scanned before clubs they win over five clubs; the result is still called
    // Flush.
    ExpectLadder({
        {"pair-based types look only at two to ace", "Beta-h Beta-s K-c K-d", {}, {}, HandType::Pair, {0, 1}},
        {"three glyphs are three of a kind", "Beta-h Beta-s Beta-c", {}, {}, HandType::ThreeOfAKind, {0, 1, 2}},
        {"glyph trips and kings are no full house", "Beta-h Beta-s Beta-c K-d K-h", {}, {},
         HandType::ThreeOfAKind, {0, 1, 2}},
        {"separately built equal cards pair", "A-h A-h", {}, {}, HandType::Pair, {0, 1}},
        {"wildcard counts once in the full house union", "K-c K-d K/A-h A-s", {}, {}, HandType::ThreeOfAKind,
         {0, 1, 2}},
        {"wildcard counts once in the two pair union", "K-c K/A-d A-h", {}, {}, HandType::Pair, {1, 2}},
        {"suit wildcard completes a flush", "2-h 5-h 9-h J-h K-c/h", {}, {}, HandType::Flush, {0, 1, 2, 3, 4}},
        {"a flush scan stops at the first suit present", "2-c 4-c 6-c 9-c J-c K-w 3-w Q-w", {},
         {HandType::Flush3}, HandType::Flush, {5, 6, 7}},
        {"without the joker the five clubs win", "2-c 4-c 6-c 9-c J-c K-w 3-w Q-w", {}, {}, HandType::Flush,
         {0, 1, 2, 3, 4}},
        {"four-card flush", "2-c 4-c 6-c 9-c J-h", {}, {HandType::Flush4}, HandType::Flush, {0, 1, 2, 3}},
        {"three cards with only the four-card joker", "2-c 4-c 6-c 9-h J-h", {}, {HandType::Flush4},
         HandType::HighCard, {4}},
    });
}

// The same seven or so cards are classified under different unlocks, which shows what a hand falls
// back to when its longer type is locked.
TEST(HandEvaluatorLadder, ExtendedTypesFollowTheirUnlocks)
{
    // Holds a seven-card run, a six-card run from the nine and a royal flush from the ten, so the
    // unlocks alone decide the result.
    const std::string sevenHearts = "8-h 9-h 10-h J-h Q-h K-h A-h";
    const std::string sevenAces = "A-c A-d A-h A-s A-b A-u A-o";
    const std::string fullerHouse = "A-c A-d A-h A-s K-c K-d K-h";
    // Without the unlock, the three aces and the first two kings make a full house and the last
    // king is left over.
    const std::string twoTrips = "A-c A-d A-h K-c K-d K-h 2-s";
    const std::string threePairs = "A-c A-d K-c K-d Q-c Q-h 2-s";
    // The suits rotate so that no flush can hide the straight.
    const std::string runOfSeven = "2-c 3-d 4-h 5-s 6-c 7-d 8-h";
    // The gaps between the values rule out a straight flush.
    const std::string flushOfSeven = "2-h 4-h 6-h 8-h 10-h Q-h K-h";
    const std::string straightFlushOfSix = "3-h 4-h 5-h 6-h 7-h 8-h";
    // Shorter straights and flushes trim from opposite ends: six cards of the seven-card straight
    // are the top ones, 1 to 6, while six cards of the flush are the first ones, 0 to 5. A
    // six-card straight flush is taken even where a royal flush fits or a seven-card flush is
    // unlocked.
    ExpectLadder({
        {"seven of a kind", sevenAces, {UpgradeKey::UnlockSevenOfAKind}, {}, HandType::SevenOfAKind,
         {0, 1, 2, 3, 4, 5, 6}},
        {"six of a kind", sevenAces, {UpgradeKey::UnlockSixOfAKind}, {}, HandType::SixOfAKind, {0, 1, 2, 3, 4, 5}},
        {"five of a kind", sevenAces, {UpgradeKey::UnlockFiveOfAKind}, {}, HandType::FiveOfAKind,
         {0, 1, 2, 3, 4}},
        {"four of a kind without unlocks", sevenAces, {}, {}, HandType::FourOfAKind, {0, 1, 2, 3}},
        {"seven-card straight flush beats the royal flush", sevenHearts, {UpgradeKey::UnlockStraightFlush7}, {},
         HandType::StraightFlush7, {0, 1, 2, 3, 4, 5, 6}},
        {"six-card straight flush comes before the royal flush", sevenHearts,
         {UpgradeKey::UnlockStraightFlush6, UpgradeKey::UnlockFlush7}, {}, HandType::StraightFlush6,
         {1, 2, 3, 4, 5, 6}},
        {"royal flush without unlocks", sevenHearts, {}, {}, HandType::RoyalFlush, {2, 3, 4, 5, 6}},
        {"six-card straight flush", straightFlushOfSix, {UpgradeKey::UnlockStraightFlush6}, {},
         HandType::StraightFlush6, {0, 1, 2, 3, 4, 5}},
        {"five-card straight flush takes the top five", straightFlushOfSix, {}, {}, HandType::StraightFlush,
         {1, 2, 3, 4, 5}},
        {"fuller house", fullerHouse, {UpgradeKey::UnlockFullerHouse}, {}, HandType::FullerHouse,
         {0, 1, 2, 3, 4, 5, 6}},
        {"four of a kind without the fuller house", fullerHouse, {}, {}, HandType::FourOfAKind, {0, 1, 2, 3}},
        {"two three of a kinds", twoTrips, {UpgradeKey::UnlockTwoThreeOfAKinds}, {}, HandType::TwoThreeOfAKinds,
         {0, 1, 2, 3, 4, 5}},
        {"full house of the first five", twoTrips, {}, {}, HandType::FullHouse, {0, 1, 2, 3, 4}},
        {"three pairs", threePairs, {UpgradeKey::UnlockThreePairs}, {}, HandType::ThreePairs, {0, 1, 2, 3, 4, 5}},
        {"two pair without three pairs", threePairs, {}, {}, HandType::TwoPair, {0, 1, 2, 3}},
        {"seven-card straight", runOfSeven, {UpgradeKey::UnlockStraight7}, {}, HandType::Straight7,
         {0, 1, 2, 3, 4, 5, 6}},
        {"six-card straight takes the top six", runOfSeven, {UpgradeKey::UnlockStraight6}, {}, HandType::Straight6,
         {1, 2, 3, 4, 5, 6}},
        {"five-card straight takes the top five", runOfSeven, {}, {}, HandType::Straight, {2, 3, 4, 5, 6}},
        {"seven-card flush", flushOfSeven, {UpgradeKey::UnlockFlush7}, {}, HandType::Flush7, {0, 1, 2, 3, 4, 5, 6}},
        {"six-card flush", flushOfSeven, {UpgradeKey::UnlockFlush6}, {}, HandType::Flush6, {0, 1, 2, 3, 4, 5}},
        {"five-card flush", flushOfSeven, {}, {}, HandType::Flush, {0, 1, 2, 3, 4}},
    });
}

// A straight flush is royal when it ends at the highest value of the rules. That is the ace
// without value sets, d with set 1 and the question mark with set 3. The highest unlocked set
// decides, so K to d is no longer royal once set 2 is there as well.
TEST(HandEvaluatorLadder, RoyalWindowFollowsTheHighestValue)
{
    const std::string tenToAce = "10-s J-s Q-s K-s A-s";
    const std::string kingToD = "K-s A-s Beta-s Copy-s d-s";
    const std::string topOfSet3 = "AE-w P-w S-w Theta-w ?-w";
    ExpectLadder({
        {"ten to ace is royal without value sets", tenToAce, {}, {}, HandType::RoyalFlush, {0, 1, 2, 3, 4}},
        {"ten to ace is a straight flush under value set 1", tenToAce, {UpgradeKey::UnlockValuesSet1}, {},
         HandType::StraightFlush, {0, 1, 2, 3, 4}},
        {"king to d is royal under value set 1", kingToD, {UpgradeKey::UnlockValuesSet1}, {}, HandType::RoyalFlush,
         {0, 1, 2, 3, 4}},
        {"the highest set decides", kingToD, {UpgradeKey::UnlockValuesSet1, UpgradeKey::UnlockValuesSet2}, {},
         HandType::StraightFlush, {0, 1, 2, 3, 4}},
        {"AE to question mark is royal under value set 3", topOfSet3, {UpgradeKey::UnlockValuesSet3}, {},
         HandType::RoyalFlush, {0, 1, 2, 3, 4}},
    });
}

TEST(HandEvaluatorLadder, RepeatedCardCountsOnce)
{
    const auto ace = MakeCard("A-h");
    const auto king = MakeCard("K-s");
    // The same pointer is passed twice, and the second ace must not form a pair with the first.
    const HandClassification found = HandEvaluator::Classify({ace, king, ace}, HandEvaluatorRules());
    EXPECT_EQ(Describe(found), "HighCard [0]");

    // A card built from another that shares both its lists and equals it otherwise is the same card.
    const auto sameLists = std::make_shared<const Card>(ace->Suit, ace->Value);
    EXPECT_EQ(Describe(HandEvaluator::Classify({ace, sameLists}, HandEvaluatorRules())), "HighCard [0]");
    // One rarity apart they are two cards.
    const auto rarer = std::make_shared<const Card>(ace->Suit, ace->Value, CardRarity::Uncommon);
    EXPECT_EQ(Describe(HandEvaluator::Classify({ace, rarer}, HandEvaluatorRules())), "Pair [0 1]");
}

TEST(HandEvaluatorLadder, BadCardsGiveDefinedResults)
{
    // Has neither suits nor values, so it can never be the high card.
    const auto blank = std::make_shared<const Card>();
    const auto noSuit = std::make_shared<const Card>(CardList<Suit>{}, CardList<Value>{Value::Nine});
    // The unknown suits and the value 22 are passed over, but the four still counts and pairs with
    // a plain four.
    const auto strange = std::make_shared<const Card>(CardList<Suit>{static_cast<Suit>(-1), static_cast<Suit>(99)},
                                                      CardList<Value>{static_cast<Value>(22), Value::Four});
    const auto onlyStrange = std::make_shared<const Card>(CardList<Suit>{static_cast<Suit>(8)},
                                                          CardList<Value>{static_cast<Value>(-5)});
    const HandEvaluatorRules rules;

    // A card without a suit still has its value. The nine at index 1 is the high card, and its
    // repeat adds no pair.
    EXPECT_EQ(Describe(HandEvaluator::Classify({blank, noSuit, noSuit}, rules)), "HighCard [1]");
    EXPECT_EQ(Describe(HandEvaluator::Classify({strange, MakeCard("4-c")}, rules)), "Pair [0 1]");
    // Null entries are skipped but keep their place, so the four is reported at index 1.
    EXPECT_EQ(Describe(HandEvaluator::Classify({nullptr, MakeCard("4-c"), nullptr}, rules)), "HighCard [1]");

    // None of these lists offers a known value, so there is no high card to fall back on and
    // Classify must throw.
    for (const auto& cards : std::vector<std::vector<std::shared_ptr<const Card>>>{
             {blank}, {blank, onlyStrange}, {nullptr}, {nullptr, blank}}) {
        // Written out in full because the message is checked as well as the exception type.
        try {
            HandEvaluator::Classify(cards, rules);
            ADD_FAILURE() << "cards without any value were classified";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "How?");
        }
    }
}

TEST(HandEvaluatorLadder, TooManyCardsAreRefused)
{
    // Sixty-four cards are the limit. They are built separately, so they count as 64 cards and not
    // as one. Being all twos of clubs they hold a flush too, but four of a kind comes first.
    std::vector<std::shared_ptr<const Card>> cards;
    for (int i = 0; i < 64; ++i)
        cards.push_back(MakeCard("2-c"));
    EXPECT_EQ(HandEvaluator::Classify(cards, HandEvaluatorRules()).handType, HandType::FourOfAKind);
    // The 65th card must be refused with an exception, not cut off silently.
    cards.push_back(MakeCard("3-c"));
    EXPECT_THROW(HandEvaluator::Classify(cards, HandEvaluatorRules()), std::length_error);
}

TEST(HandEvaluatorLadder, NoCardsAreNoHand)
{
    // An empty hand is a valid input with its own result, unlike a hand whose cards have no
    // values, which throws.
    const HandClassification found = HandEvaluator::Classify({}, HandEvaluatorRules());
    EXPECT_EQ(Describe(found), "None []");
}
