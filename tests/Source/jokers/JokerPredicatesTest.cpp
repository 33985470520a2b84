/*
 * Checks the yes-or-no conditions that jokers trigger on, using hand-built results. WithScore
 * fills in a score and WithCards the involved cards, and no hand is evaluated, so a predicate sees
 * just the field under test and the rest at default values.
 */
#include <string>

#include <gtest/gtest.h>

#include "Source/jokers/Jokers.h"
#include "tests/Source/jokers/JokerTestSupport.h"

namespace {

EvaluationResult WithScore(const BigDecimal& score)
{
    EvaluationResult result;
    result.score = score;
    return result;
}

EvaluationResult WithCards(const std::string& cards, CardRarity rarity = CardRarity::None)
{
    EvaluationResult result;
    for (const auto& card : card_notation::MakeHand(cards, rarity))
        result.involvedCards.Add(card);
    return result;
}

TEST(JokerPredicates, ScoreTests)
{
    struct Case {
        BigDecimal score;
        bool uniformDigits, oddWholePart;
    };
    // The digit test reads the mantissa: 1115, 111, 2225 and 333 hold three equal digits in a row,
    // 11 and 1212 do not, and the zeros that an exponent of 2000000000 would add do not count. The
    // odd test cuts the fraction first, so 7.5 is odd by its 7, while 0.5 has a whole part of 0.
    const Case cases[] = {
        {BigDecimal(1115, -1), true, true},      // 111.5
        {BigDecimal(111, 4), true, false},       // 1110000
        {BigDecimal(11), false, true},
        {BigDecimal(1212), false, false},
        {BigDecimal(75, -1), false, true},       // 7.5
        {BigDecimal(5, -1), false, false},       // 0.5
        {BigDecimal(30), false, false},
        {BigDecimal(0), false, false},
        {BigDecimal(-7), false, true},
        {BigDecimal(2225, -2), true, false},     // 22.25
        {BigDecimal(333, -3), true, false},      // 0.333
        // Extreme exponents from a damaged save answer at once, without building 10^exponent.
        {BigDecimal(7, 2000000000), false, false},
        {BigDecimal(7, -2000000000), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score.ToString());
        EXPECT_EQ(Jokers::HasUniformIntegerDigits(WithScore(c.score)), c.uniformDigits);
        EXPECT_EQ(Jokers::HasOddIntegerScore(WithScore(c.score)), c.oddWholePart);
    }
}

TEST(JokerPredicates, CardTests)
{
    const std::string thirteen = "2/3/4/5/6/7/8/9/10/J/Q/K/A";
    struct Case {
        std::string cards;
        CardRarity rarity;
        bool evenValueSum, common, aboveCommon, threeHearts, allSuitsAndValues;
    };
    const auto N = CardRarity::None;
    // An empty result fails all five tests, even the ones about all cards. A card with several
    // suits counts as a heart if one of them is, so A-c/h 2-h 3-s/h has three. For the full set,
    // suits and values may come from different cards: in the last row the ace alone brings c, d
    // and s.
    const Case cases[] = {
        {"A-h A-s", N, true, true, false, false, false},
        {"2-h 2-s", N, true, true, false, false, false},
        {"3-h 4-s", N, false, true, false, false, false},
        {"", N, false, false, false, false, false},
        {"A-h 2-h 3-h", CardRarity::Rare, false, false, true, true, false},
        {"A-c/h 2-h 3-s/h", N, false, true, false, true, false},
        {"A-h 2-s 3-d 4-c 5-h 6-s 7-d", N, false, true, false, false, false},
        {thirteen + "-c/h " + thirteen + "-d/s", N, true, true, false, false, true},
        {thirteen + "-c/h/d/s", N, false, true, false, false, true},
        {"A-c/h/d/s 2-h 3-h 4-h 5-h 6-h 7-h 8-h 9-h 10-h J-h Q-h K-h", N, true, true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cards);
        const EvaluationResult result = WithCards(c.cards, c.rarity);
        EXPECT_EQ(Jokers::HasEvenValueScoreSum(result), c.evenValueSum);
        EXPECT_EQ(Jokers::AllCardsCommon(result), c.common);
        EXPECT_EQ(Jokers::AllCardsAboveCommon(result), c.aboveCommon);
        EXPECT_EQ(Jokers::ContainsAtLeastThreeHearts(result), c.threeHearts);
        EXPECT_EQ(Jokers::ContainsAllSuitsAndvalues(result), c.allSuitsAndValues);
    }
}

TEST(JokerPredicates, MixedRaritiesAreNeitherAllCommonNorAllAboveCommon)
{
    // One uncommon ace and one common one: both tests need every card to agree.
    EvaluationResult result = WithCards("A-h", CardRarity::Uncommon);
    result.involvedCards.Add(card_notation::MakeCard("A-s"));
    EXPECT_FALSE(Jokers::AllCardsCommon(result));
    EXPECT_FALSE(Jokers::AllCardsAboveCommon(result));
}

TEST(JokerPredicates, OptionTotalsCountEveryValueAndSuitOfAWildcard)
{
    // Seven cards with one value each make a total of 7, which is above 6 but not above 7: the
    // limit itself does not count.
    const EvaluationResult plain = WithCards("A-h K-s Q-d J-c 10-h 9-s 8-d");
    EXPECT_FALSE(Jokers::HasValueOptionTotalAboveX(plain, 26));
    EXPECT_TRUE(Jokers::HasValueOptionTotalAboveX(plain, 6));
    EXPECT_FALSE(Jokers::HasValueOptionTotalAboveX(plain, 7));

    // Options are added up card by card, repeats included: 14 + 14 = 28 values and 5 + 4 = 9
    // suits.
    const EvaluationResult wild = WithCards("2/3/4/5/6/7/8/9/10/J/Q/K/A/Beta-c/h/d/s/b 2/3/4/5/6/7/8/9/10/J/Q/K/A/Beta-c/h/d/s");
    EXPECT_TRUE(Jokers::HasValueOptionTotalAboveX(wild, 26));
    EXPECT_FALSE(Jokers::HasValueOptionTotalAboveX(wild, 28));
    EXPECT_TRUE(Jokers::HasSuitOptionTotalAboveX(wild, 8));
    EXPECT_FALSE(Jokers::HasSuitOptionTotalAboveX(wild, 9));
}

}  // namespace
