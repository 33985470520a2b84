/*
 * Builds the one shared table of joker behaviours and holds the yes/no tests that multiplier
 * jokers apply to a scored hand. Small helpers append rows to a single list in a fixed order,
 * BuildRows strings them together, and Table adds an array of plain pointers beside the list so
 * that finding a joker by number needs no search. The table is built by the first call that
 * reaches GetTable and is const from then on. A number without an entry leads to one shared no-op
 * joker, so GetJoker has a reference to return for any input. The tests keep no state between
 * calls.
 */
#include "Source/jokers/Jokers.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>

#include "Source/Card.h"
#include "Source/EvaluationResult.h"
#include "Source/HandEvaluator.h"
#include "Source/jokers/implementations/CommunityCardJoker.h"
#include "Source/jokers/implementations/CopyHighestCardJoker.h"
#include "Source/jokers/implementations/IncrementalBonusJoker.h"
#include "Source/jokers/implementations/NoopJoker.h"
#include "Source/jokers/implementations/PredicateMultiplierJoker.h"
#include "Source/jokers/implementations/StreakBonusJoker.h"
#include "Source/jokers/implementations/UnlockNewHandTypeJoker.h"

namespace {

using Entry = Jokers::Entry;
using JT = ::JokerType;
using GT = JokerGeneralType;
using R = CardRarity;

// Passes the same jokerType to the row's key and to the joker's constructor, so the two cannot
// disagree. The row owns the joker as a pointer to const IJoker, which is why one object can serve
// every hand: anything that changes during play has to live in the stored data handed to the
// joker.
template <typename Kind, typename... Args>
void Add(std::vector<Entry>& rows, JT jokerType, Args&&... args)
{
    rows.emplace_back(jokerType, std::make_unique<const Kind>(jokerType, std::forward<Args>(args)...));
}

// The two straight jokers share one family of hand types and the two flush jokers another. Within
// a family the three-card version is Legendary with 10, the four-card version Epic with 5.
void AddUnlockRows(std::vector<Entry>& rows)
{
    const std::set<HandType> straights = {HandType::Straight4, HandType::Straight3, HandType::Straight,
                                          HandType::Straight6, HandType::Straight7};
    const std::set<HandType> flushes = {HandType::Flush4, HandType::Flush3, HandType::Flush, HandType::Flush6,
                                        HandType::Flush7};
    Add<UnlockNewHandTypeJoker>(rows, JT::FourStraightJoker, GT::LowerHandReq, R::Epic, "JOKER_NAME_STRAIGHT4",
                                "JOKER_TOOLTIP_STRAIGHT4", HandType::Straight4, straights, 5.0f);
    Add<UnlockNewHandTypeJoker>(rows, JT::ThreeStraightJoker, GT::LowerHandReq, R::Legendary, "JOKER_NAME_STRAIGHT3",
                                "JOKER_TOOLTIP_STRAIGHT3", HandType::Straight3, straights, 10.0f);
    Add<UnlockNewHandTypeJoker>(rows, JT::FourFlushJoker, GT::LowerHandReq, R::Epic, "JOKER_NAME_FLUSH4",
                                "JOKER_TOOLTIP_FLUSH4", HandType::Flush4, flushes, 5.0f);
    Add<UnlockNewHandTypeJoker>(rows, JT::ThreeFlushJoker, GT::LowerHandReq, R::Legendary, "JOKER_NAME_FLUSH3",
                                "JOKER_TOOLTIP_FLUSH3", HandType::Flush3, flushes, 10.0f);
}

// Adds 22 jokers that differ only in card, rarity and name. The thirteen ordinary values, Ace down
// to Two, are Rare, and the nine special values are Epic.
void AddCommunityRows(std::vector<Entry>& rows)
{
    // The name key is a plain pointer, which is enough here because each row points to a string
    // literal.
    struct Row {
        JT jokerType;
        Value value;
        Suit suit;
        R rarity;
        const char* nameKey;
    };
    const Row communityRows[] = {
        {JT::CommunityCardAceHeart, Value::Ace, Suit::Heart, R::Rare, "JOKER_NAME_COMMUNITY_ACE_HEART"},
        {JT::CommunityCardKingSpade, Value::King, Suit::Spade, R::Rare, "JOKER_NAME_COMMUNITY_KING_SPADE"},
        {JT::CommunityCardQueenDiamond, Value::Queen, Suit::Diamond, R::Rare, "JOKER_NAME_COMMUNITY_QUEEN_DIAMOND"},
        {JT::CommunityCardJackClub, Value::Jack, Suit::Club, R::Rare, "JOKER_NAME_COMMUNITY_JACK_CLUB"},
        {JT::CommunityCardTenHeart, Value::Ten, Suit::Heart, R::Rare, "JOKER_NAME_COMMUNITY_TEN_HEART"},
        {JT::CommunityCardNineSpade, Value::Nine, Suit::Spade, R::Rare, "JOKER_NAME_COMMUNITY_NINE_SPADE"},
        {JT::CommunityCardEightDiamond, Value::Eight, Suit::Diamond, R::Rare, "JOKER_NAME_COMMUNITY_EIGHT_DIAMOND"},
        {JT::CommunityCardSevenClub, Value::Seven, Suit::Club, R::Rare, "JOKER_NAME_COMMUNITY_SEVEN_CLUB"},
        {JT::CommunityCardSixHeart, Value::Six, Suit::Heart, R::Rare, "JOKER_NAME_COMMUNITY_SIX_HEART"},
        {JT::CommunityCardFiveSpade, Value::Five, Suit::Spade, R::Rare, "JOKER_NAME_COMMUNITY_FIVE_SPADE"},
        {JT::CommunityCardFourDiamond, Value::Four, Suit::Diamond, R::Rare, "JOKER_NAME_COMMUNITY_FOUR_DIAMOND"},
        {JT::CommunityCardThreeClub, Value::Three, Suit::Club, R::Rare, "JOKER_NAME_COMMUNITY_THREE_CLUB"},
        {JT::CommunityCardTwoHeart, Value::Two, Suit::Heart, R::Rare, "JOKER_NAME_COMMUNITY_TWO_HEART"},
        {JT::CommunityCardBetaBaton, Value::Beta, Suit::Baton, R::Epic, "JOKER_NAME_COMMUNITY_BETA_BATON"},
        {JT::CommunityCardCopyrightCup, Value::Copyright, Suit::Cup, R::Epic, "JOKER_NAME_COMMUNITY_COPYRIGHT_CUP"},
        {JT::CommunityCarddCoin, Value::d, Suit::Coin, R::Epic, "JOKER_NAME_COMMUNITY_D_COIN"},
        {JT::CommunityCardDSword, Value::D, Suit::Sword, R::Epic, "JOKER_NAME_COMMUNITY_UPPERD_SWORD"},
        {JT::CommunityCardAEBaton, Value::AE, Suit::Baton, R::Epic, "JOKER_NAME_COMMUNITY_AE_BATON"},
        {JT::CommunityCardPCup, Value::P, Suit::Cup, R::Epic, "JOKER_NAME_COMMUNITY_P_CUP"},
        {JT::CommunityCardSCoin, Value::S, Suit::Coin, R::Epic, "JOKER_NAME_COMMUNITY_S_COIN"},
        {JT::CommunityCardThetaSword, Value::Theta, Suit::Sword, R::Epic, "JOKER_NAME_COMMUNITY_THETA_SWORD"},
        {JT::CommunityCardQuestionMarkBaton, Value::QuestionMark, Suit::Baton, R::Epic,
         "JOKER_NAME_COMMUNITY_QUESTIONMARK_BATON"},
    };
    // Each joker gets its own Card, made once here with a one-element suit list and a one-element
    // value list. CommunityCardJoker later looks for this very object among the involved cards, so
    // it must not be rebuilt for each hand.
    for (const Row& row : communityRows)
        Add<CommunityCardJoker>(rows, row.jokerType, GT::CommunityCard, row.rarity, row.nameKey,
                                "JOKER_TOOLTIP_COMMUNITY_CARD",
                                std::make_shared<const Card>(CardList<Suit>{row.suit}, CardList<Value>{row.value}));
}

// One joker for each of ten hand types, all with a base of 0.5, a step of 0.5 and a cap of 5000
// steps. The multiplier therefore climbs 0.5, 1, 1.5 and so on up to 0.5 + 0.5 x 5000 = 2500.5.
void AddIncrementalRows(std::vector<Entry>& rows)
{
    struct Row {
        JT jokerType;
        HandType targetHandType;
        const char* nameKey;
    };
    const Row incrementalRows[] = {
        {JT::IncrementalBonusHighCard, HandType::HighCard, "JOKER_NAME_INCREMENTAL_HIGH_CARD"},
        {JT::IncrementalBonusPair, HandType::Pair, "JOKER_NAME_INCREMENTAL_PAIR"},
        {JT::IncrementalBonusTwoPair, HandType::TwoPair, "JOKER_NAME_INCREMENTAL_TWO_PAIR"},
        {JT::IncrementalBonusThreeOfAKind, HandType::ThreeOfAKind, "JOKER_NAME_INCREMENTAL_THREE_OF_A_KIND"},
        {JT::IncrementalBonusStraight, HandType::Straight, "JOKER_NAME_INCREMENTAL_STRAIGHT"},
        {JT::IncrementalBonusFlush, HandType::Flush, "JOKER_NAME_INCREMENTAL_FLUSH"},
        {JT::IncrementalBonusFullHouse, HandType::FullHouse, "JOKER_NAME_INCREMENTAL_FULL_HOUSE"},
        {JT::IncrementalBonusFourOfAKind, HandType::FourOfAKind, "JOKER_NAME_INCREMENTAL_FOUR_OF_A_KIND"},
        {JT::IncrementalBonusStraightFlush, HandType::StraightFlush, "JOKER_NAME_INCREMENTAL_STRAIGHT_FLUSH"},
        {JT::IncrementalBonusRoyalFlush, HandType::RoyalFlush, "JOKER_NAME_INCREMENTAL_ROYAL_FLUSH"},
    };
    for (const Row& row : incrementalRows)
        Add<IncrementalBonusJoker>(rows, row.jokerType, GT::IncrementalBonus, R::Legendary, row.nameKey,
                                   "JOKER_TOOLTIP_INCREMENTAL_HAND_TYPE", row.targetHandType, 0.5f, 0.5f, 5000);
}

void AddMultiplierRows(std::vector<Entry>& rows)
{
    // These four jokers have no condition, so they share a test that accepts any result and differ
    // only in type, name, rarity and factor.
    const auto always = [](const EvaluationResult&) { return true; };
    Add<PredicateMultiplierJoker>(rows, JT::HandMultiplierUncommon, GT::HandMultiplier, R::Rare,
                                  "JOKER_NAME_HAND_MULTIPLIER_UNCOMMON", "JOKER_TOOLTIP_HAND_MULTIPLIER", 2.0f, always);
    Add<PredicateMultiplierJoker>(rows, JT::HandMultiplierRare, GT::HandMultiplier, R::Rare,
                                  "JOKER_NAME_HAND_MULTIPLIER_RARE", "JOKER_TOOLTIP_HAND_MULTIPLIER", 3.0f, always);
    Add<PredicateMultiplierJoker>(rows, JT::HandMultiplierEpic, GT::HandMultiplier, R::Epic,
                                  "JOKER_NAME_HAND_MULTIPLIER_EPIC", "JOKER_TOOLTIP_HAND_MULTIPLIER", 5.0f, always);
    Add<PredicateMultiplierJoker>(rows, JT::HandMultiplierLegendary, GT::HandMultiplier, R::Legendary,
                                  "JOKER_NAME_HAND_MULTIPLIER_LEGENDARY", "JOKER_TOOLTIP_HAND_MULTIPLIER", 10.0f,
                                  always);
}

// Each of these jokers pairs a factor with a condition on the scored hand. Tests that take just
// the result are passed by name; those with a threshold are wrapped in a lambda that fixes it.
void AddTestRows(std::vector<Entry>& rows)
{
    Add<PredicateMultiplierJoker>(rows, JT::HandMultiplierHighCard, GT::HandMultiplierHighCard, R::Legendary,
                                  "JOKER_NAME_HAND_MULTIPLIER_HIGH_CARD", "JOKER_TOOLTIP_HAND_MULTIPLIER_HIGH_CARD",
                                  1000.0f,
                                  [](const EvaluationResult& result) { return result.handType == HandType::HighCard; });
    Add<PredicateMultiplierJoker>(rows, JT::RepeatingChorusJoker, GT::RepeatingChorusJoker, R::Legendary,
                                  "JOKER_NAME_REPEATING_CHORUS", "JOKER_TOOLTIP_REPEATING_CHORUS", 10000.0f,
                                  Jokers::HasUniformIntegerDigits);
    Add<PredicateMultiplierJoker>(rows, JT::OddCoupleJoker, GT::OddCoupleJoker, R::Rare, "JOKER_NAME_ODD_COUPLE",
                                  "JOKER_TOOLTIP_ODD_COUPLE", 5.0f, Jokers::HasOddIntegerScore);
    Add<PredicateMultiplierJoker>(rows, JT::EvenStevenJoker, GT::EvenStevenJoker, R::Rare, "JOKER_NAME_EVEN_STEVEN",
                                  "JOKER_TOOLTIP_EVEN_STEVEN", 6.0f, Jokers::HasEvenValueScoreSum);
    Add<PredicateMultiplierJoker>(rows, JT::ValueBuffetJoker, GT::ValueBuffetJoker, R::Legendary,
                                  "JOKER_NAME_VALUE_BUFFET", "JOKER_TOOLTIP_VALUE_BUFFET", 1000.0f,
                                  [](const EvaluationResult& result) {
                                      // The comparison is strict, so 27 values are needed. Two
                                      // cards carrying 13 values each reach only 26 and still need
                                      // a third card.
                                      return Jokers::HasValueOptionTotalAboveX(result, 26);
                                  });
    Add<PredicateMultiplierJoker>(rows, JT::SuitStormJoker, GT::SuitStormJoker, R::Legendary, "JOKER_NAME_SUIT_STORM",
                                  "JOKER_TOOLTIP_SUIT_STORM", 1000.0f, [](const EvaluationResult& result) {
                                      // Strict as well: two cards carrying four suits each make 8,
                                      // which is not enough, and one more card makes 9.
                                      return Jokers::HasSuitOptionTotalAboveX(result, 8);
                                  });
    Add<PredicateMultiplierJoker>(rows, JT::CommonCauseJoker, GT::CommonCauseJoker, R::Rare,
                                  "JOKER_NAME_COMMON_CAUSE", "JOKER_TOOLTIP_COMMON_CAUSE", 100.0f,
                                  Jokers::AllCardsCommon);
    Add<PredicateMultiplierJoker>(rows, JT::HighSocietyJoker, GT::HighSocietyJoker, R::Legendary,
                                  "JOKER_NAME_HIGH_SOCIETY", "JOKER_TOOLTIP_HIGH_SOCIETY", 1000.0f,
                                  Jokers::AllCardsAboveCommon);
    Add<PredicateMultiplierJoker>(rows, JT::HeartHoarderJoker, GT::HeartHoarderJoker, R::Rare,
                                  "JOKER_NAME_HEART_HOARDER", "JOKER_TOOLTIP_HEART_HOARDER", 60.0f,
                                  Jokers::ContainsAtLeastThreeHearts);
    Add<PredicateMultiplierJoker>(rows, JT::FullCatalogJoker, GT::FullCatalogJoker, R::Legendary,
                                  "JOKER_NAME_FULL_CATALOG", "JOKER_TOOLTIP_FULL_CATALOG", 650.0f,
                                  Jokers::ContainsAllSuitsAndvalues);
}

// The order of these calls becomes the order of the table. Moving a group or inserting a row in
// the middle changes which joker the shop reaches at a given position, even though lookups by
// number stay the same.
std::vector<Entry> BuildRows()
{
    std::vector<Entry> rows;
    AddUnlockRows(rows);
    AddCommunityRows(rows);
    Add<StreakBonusJoker>(rows, JT::StreakMultiplier, GT::StreakMultiplier, R::Legendary,
                          "JOKER_NAME_STREAK_MULTIPLIER", "JOKER_TOOLTIP_STREAK_MULTIPLIER", 5.0f, 8);
    AddIncrementalRows(rows);
    AddMultiplierRows(rows);
    AddTestRows(rows);
    // Added last on purpose: the shop walks the table in this order.
    Add<CopyHighestCardJoker>(rows, JT::CopyHighestCard, GT::CopyHighestCard, R::Legendary,
                              "JOKER_NAME_COPY_HIGHEST_CARD", "JOKER_TOOLTIP_COPY_HIGHEST_CARD");
    return rows;
}

// Looks joker types up by number; unknown numbers have no entry.
struct Table {
    // Owns the jokers. The pointers in byType refer to the objects held here, so both must live
    // and die together, and rows must not change after the constructor has run.
    std::vector<Entry> rows = BuildRows();
    std::array<const IJoker*, JOKER_TYPE_MAX + 1> byType{};

    // Numbers without a row keep the null pointer they start with, which GetJoker tests for. A
    // row's number is used as an index unchecked, so it must lie in 0..JOKER_TYPE_MAX. If two rows
    // had the same type, the later one would win here while both stayed in rows.
    Table()
    {
        for (const auto& [jokerType, joker] : rows)
            byType[static_cast<std::size_t>(jokerType)] = joker.get();
    }
};

// A function-local static is built on first use, exactly once even if several threads arrive
// together, so code that runs during static initialization can already ask for a joker.
const Table& GetTable()
{
    static const Table table;
    return table;
}

}  // namespace

const std::vector<Entry>& Jokers::JOKERS() { return GetTable().rows; }

const IJoker& Jokers::NoopJoker()
{
    // The leading :: is needed because inside this member the plain name NoopJoker means the
    // function, not the class.
    static const ::NoopJoker noopJoker;
    return noopJoker;
}

const IJoker& Jokers::GetJoker(::JokerType jokerType)
{
    // The range is checked on a signed 64-bit number before the cast to size_t, since a negative
    // number would otherwise turn into a huge index. JOKER_TYPE_MAX itself is valid, as the array
    // has one more element than that.
    const auto number = static_cast<std::int64_t>(jokerType);
    if (number < 0 || number > JOKER_TYPE_MAX)
        return NoopJoker();
    const IJoker* joker = GetTable().byType[static_cast<std::size_t>(number)];
    return joker ? *joker : NoopJoker();
}

// Looks only at the first three characters of the mantissa's decimal text and does not read the
// exponent: 111.5, held as 1115 with exponent -1, starts with 111 and passes. The size test has to
// come first so that the three characters exist. Checking that the first is a digit rules out a
// leading minus sign, and equality then covers the other two.
bool Jokers::HasUniformIntegerDigits(const EvaluationResult& result)
{
    const std::string digits = result.score.Mantissa().ToString();
    return digits.size() >= 3 && digits[0] >= '0' && digits[0] <= '9' && digits[0] == digits[1] &&
           digits[1] == digits[2];
}

// Works on the score as mantissa x 10^exponent and treats the three signs of the exponent apart,
// so that no power of ten larger than needed is ever computed.
bool Jokers::HasOddIntegerScore(const EvaluationResult& result)
{
    const BigInteger& mantissa = result.score.Mantissa();
    const std::int64_t exponent = result.score.Exponent();
    // A positive exponent makes the whole part a multiple of ten. Deciding that without raising
    // ten to the exponent keeps a huge saved exponent from costing huge memory.
    if (mantissa.IsZero() || exponent > 0)
        return false;
    // With exponent 0 the mantissa is the whole score, so its own remainder decides.
    if (exponent == 0)
        return !(mantissa % BigInteger(2)).IsZero();
    // The number of mantissa digits that stand behind the decimal point.
    const std::uint64_t shift = static_cast<std::uint64_t>(-exponent);
    // When all digits are behind the point the whole part is 0, which is even: 1234 with exponent
    // -4 is 0.1234. Leaving here also keeps the power below no longer than the mantissa, so a far
    // negative exponent costs nothing.
    if (shift >= mantissa.DecimalDigitCount())
        return false;
    // Integer division cuts off the digits behind the point: 12345 with exponent -2 is 123.45, and
    // 12345 / 100 gives 123, which is odd.
    const BigInteger wholePart = mantissa / BigInteger::Pow(BigInteger(10), static_cast<unsigned int>(shift));
    return !(wholePart % BigInteger(2)).IsZero();
}

bool Jokers::HasEvenValueScoreSum(const EvaluationResult& result)
{
    // Without this an empty hand would have the sum 0 and count as even.
    if (result.involvedCards.empty())
        return false;
    // Scores are doubled before rounding so that half points stay exact in integers. The true sum
    // is an even whole number just when the doubled sum divides by 4: 2.5 + 3.5 gives 5 + 7 = 12
    // and passes, 3 + 4 gives 14 and fails, 2.5 + 4 gives 13 and fails.
    std::int64_t doubledSum = 0;
    for (const auto& card : result.involvedCards)
        doubledSum += static_cast<std::int64_t>(std::round(2.0f * HandEvaluator::GetValueScore(*card)));
    return doubledSum % 4 == 0;
}

// Adds up list lengths, so a value carried by two cards counts twice, unlike in
// ContainsAllSuitsAndvalues. With no involved cards the total is 0.
bool Jokers::HasValueOptionTotalAboveX(const EvaluationResult& result, int x)
{
    std::int64_t total = 0;
    for (const auto& card : result.involvedCards)
        total += static_cast<std::int64_t>(card->Value.size());
    return total > x;
}

bool Jokers::HasSuitOptionTotalAboveX(const EvaluationResult& result, int x)
{
    std::int64_t total = 0;
    for (const auto& card : result.involvedCards)
        total += static_cast<std::int64_t>(card->Suit.size());
    return total > x;
}

bool Jokers::AllCardsCommon(const EvaluationResult& result)
{
    // The loop below finds no offending card in an empty hand and would report success, so that
    // case is turned away first.
    if (result.involvedCards.empty())
        return false;
    for (const auto& card : result.involvedCards)
        if (card->Rarity != CardRarity::None)
            return false;
    return true;
}

// Not the opposite of AllCardsCommon: a hand that mixes cards with and without rarity fails both
// tests, and so does an empty one.
bool Jokers::AllCardsAboveCommon(const EvaluationResult& result)
{
    if (result.involvedCards.empty())
        return false;
    for (const auto& card : result.involvedCards)
        if (static_cast<int>(card->Rarity) <= static_cast<int>(CardRarity::None))
            return false;
    return true;
}

bool Jokers::ContainsAtLeastThreeHearts(const EvaluationResult& result)
{
    int hearts = 0;
    for (const auto& card : result.involvedCards)
        for (const Suit suit : card->Suit)
            if (suit == Suit::Heart) {
                ++hearts;
                // Stops at the first Heart in the card's suit list, so one card adds at most one
                // however many suits it carries.
                break;
            }
    return hearts >= 3;
}

bool Jokers::ContainsAllSuitsAndvalues(const EvaluationResult& result)
{
    // Sets drop repeats, so only distinct suits and values count, while a card with several of
    // them contributes each one. Only the set sizes are tested, so any four suits will do, Baton
    // or Cup as much as Heart.
    std::set<Suit> suits;
    std::set<Value> values;
    for (const auto& card : result.involvedCards) {
        suits.insert(card->Suit.begin(), card->Suit.end());
        values.insert(card->Value.begin(), card->Value.end());
    }
    return suits.size() >= 4 && values.size() >= 13;
}
