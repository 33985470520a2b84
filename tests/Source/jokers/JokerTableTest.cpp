/*
 * Pins the joker table against a hand-written copy of it, ROWS, which is walked in step with
 * Jokers::JOKERS(). Order, type, family, rarity and name key must agree, and lookup by type must
 * lead to the same objects. Further tests cover the rarity totals, the fallback for unknown types,
 * the empty record each kind starts with, the English texts and the refusal of a joker without a
 * predicate. Adding, moving or re-rating a joker means changing ROWS and the rarity totals
 * together.
 */
#include "Source/jokers/Jokers.h"

#include <map>
#include <regex>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "Engine/localization/Localization.h"
#include "Source/jokers/implementations/PredicateMultiplierJoker.h"
#include "tests/Engine/localization/StringTableFolder.h"
#include "tests/Source/jokers/JokerTestSupport.h"

namespace {

using JT = JokerType;
using GT = JokerGeneralType;
using R = CardRarity;

// One expected table entry. Its position in ROWS is checked as well as its fields, so rows cannot
// be sorted or regrouped freely.
struct Row {
    JT jokerType;
    GT generalType;
    R rarity;
    const char* nameKey;
};

// The whole table in its fixed order: types 1..41, 43..52, then 42.
const Row ROWS[] = {
    {JT::FourStraightJoker, GT::LowerHandReq, R::Epic, "JOKER_NAME_STRAIGHT4"},
    {JT::ThreeStraightJoker, GT::LowerHandReq, R::Legendary, "JOKER_NAME_STRAIGHT3"},
    {JT::FourFlushJoker, GT::LowerHandReq, R::Epic, "JOKER_NAME_FLUSH4"},
    {JT::ThreeFlushJoker, GT::LowerHandReq, R::Legendary, "JOKER_NAME_FLUSH3"},
    {JT::CommunityCardAceHeart, GT::CommunityCard, R::Rare, "JOKER_NAME_COMMUNITY_ACE_HEART"},
    {JT::CommunityCardKingSpade, GT::CommunityCard, R::Rare, "JOKER_NAME_COMMUNITY_KING_SPADE"},
    {JT::CommunityCardQueenDiamond, GT::CommunityCard, R::Rare, "JOKER_NAME_COMMUNITY_QUEEN_DIAMOND"},
    {JT::CommunityCardJackClub, GT::CommunityCard, R::Rare, "JOKER_NAME_COMMUNITY_JACK_CLUB"},
    {JT::CommunityCardTenHeart, GT::CommunityCard, R::Rare, "JOKER_NAME_COMMUNITY_TEN_HEART"},
    {JT::CommunityCardNineSpade, GT::CommunityCard, R::Rare, "JOKER_NAME_COMMUNITY_NINE_SPADE"},
    {JT::CommunityCardEightDiamond, GT::CommunityCard, R::Rare, "JOKER_NAME_COMMUNITY_EIGHT_DIAMOND"},
    {JT::CommunityCardSevenClub, GT::CommunityCard, R::Rare, "JOKER_NAME_COMMUNITY_SEVEN_CLUB"},
    {JT::CommunityCardSixHeart, GT::CommunityCard, R::Rare, "JOKER_NAME_COMMUNITY_SIX_HEART"},
    {JT::CommunityCardFiveSpade, GT::CommunityCard, R::Rare, "JOKER_NAME_COMMUNITY_FIVE_SPADE"},
    {JT::CommunityCardFourDiamond, GT::CommunityCard, R::Rare, "JOKER_NAME_COMMUNITY_FOUR_DIAMOND"},
    {JT::CommunityCardThreeClub, GT::CommunityCard, R::Rare, "JOKER_NAME_COMMUNITY_THREE_CLUB"},
    {JT::CommunityCardTwoHeart, GT::CommunityCard, R::Rare, "JOKER_NAME_COMMUNITY_TWO_HEART"},
    {JT::CommunityCardBetaBaton, GT::CommunityCard, R::Epic, "JOKER_NAME_COMMUNITY_BETA_BATON"},
    {JT::CommunityCardCopyrightCup, GT::CommunityCard, R::Epic, "JOKER_NAME_COMMUNITY_COPYRIGHT_CUP"},
    {JT::CommunityCarddCoin, GT::CommunityCard, R::Epic, "JOKER_NAME_COMMUNITY_D_COIN"},
    {JT::CommunityCardDSword, GT::CommunityCard, R::Epic, "JOKER_NAME_COMMUNITY_UPPERD_SWORD"},
    {JT::CommunityCardAEBaton, GT::CommunityCard, R::Epic, "JOKER_NAME_COMMUNITY_AE_BATON"},
    {JT::CommunityCardPCup, GT::CommunityCard, R::Epic, "JOKER_NAME_COMMUNITY_P_CUP"},
    {JT::CommunityCardSCoin, GT::CommunityCard, R::Epic, "JOKER_NAME_COMMUNITY_S_COIN"},
    {JT::CommunityCardThetaSword, GT::CommunityCard, R::Epic, "JOKER_NAME_COMMUNITY_THETA_SWORD"},
    {JT::CommunityCardQuestionMarkBaton, GT::CommunityCard, R::Epic, "JOKER_NAME_COMMUNITY_QUESTIONMARK_BATON"},
    {JT::StreakMultiplier, GT::StreakMultiplier, R::Legendary, "JOKER_NAME_STREAK_MULTIPLIER"},
    {JT::IncrementalBonusHighCard, GT::IncrementalBonus, R::Legendary, "JOKER_NAME_INCREMENTAL_HIGH_CARD"},
    {JT::IncrementalBonusPair, GT::IncrementalBonus, R::Legendary, "JOKER_NAME_INCREMENTAL_PAIR"},
    {JT::IncrementalBonusTwoPair, GT::IncrementalBonus, R::Legendary, "JOKER_NAME_INCREMENTAL_TWO_PAIR"},
    {JT::IncrementalBonusThreeOfAKind, GT::IncrementalBonus, R::Legendary, "JOKER_NAME_INCREMENTAL_THREE_OF_A_KIND"},
    {JT::IncrementalBonusStraight, GT::IncrementalBonus, R::Legendary, "JOKER_NAME_INCREMENTAL_STRAIGHT"},
    {JT::IncrementalBonusFlush, GT::IncrementalBonus, R::Legendary, "JOKER_NAME_INCREMENTAL_FLUSH"},
    {JT::IncrementalBonusFullHouse, GT::IncrementalBonus, R::Legendary, "JOKER_NAME_INCREMENTAL_FULL_HOUSE"},
    {JT::IncrementalBonusFourOfAKind, GT::IncrementalBonus, R::Legendary, "JOKER_NAME_INCREMENTAL_FOUR_OF_A_KIND"},
    {JT::IncrementalBonusStraightFlush, GT::IncrementalBonus, R::Legendary, "JOKER_NAME_INCREMENTAL_STRAIGHT_FLUSH"},
    {JT::IncrementalBonusRoyalFlush, GT::IncrementalBonus, R::Legendary, "JOKER_NAME_INCREMENTAL_ROYAL_FLUSH"},
    {JT::HandMultiplierUncommon, GT::HandMultiplier, R::Rare, "JOKER_NAME_HAND_MULTIPLIER_UNCOMMON"},
    {JT::HandMultiplierRare, GT::HandMultiplier, R::Rare, "JOKER_NAME_HAND_MULTIPLIER_RARE"},
    {JT::HandMultiplierEpic, GT::HandMultiplier, R::Epic, "JOKER_NAME_HAND_MULTIPLIER_EPIC"},
    {JT::HandMultiplierLegendary, GT::HandMultiplier, R::Legendary, "JOKER_NAME_HAND_MULTIPLIER_LEGENDARY"},
    {JT::HandMultiplierHighCard, GT::HandMultiplierHighCard, R::Legendary, "JOKER_NAME_HAND_MULTIPLIER_HIGH_CARD"},
    {JT::RepeatingChorusJoker, GT::RepeatingChorusJoker, R::Legendary, "JOKER_NAME_REPEATING_CHORUS"},
    {JT::OddCoupleJoker, GT::OddCoupleJoker, R::Rare, "JOKER_NAME_ODD_COUPLE"},
    {JT::EvenStevenJoker, GT::EvenStevenJoker, R::Rare, "JOKER_NAME_EVEN_STEVEN"},
    {JT::ValueBuffetJoker, GT::ValueBuffetJoker, R::Legendary, "JOKER_NAME_VALUE_BUFFET"},
    {JT::SuitStormJoker, GT::SuitStormJoker, R::Legendary, "JOKER_NAME_SUIT_STORM"},
    {JT::CommonCauseJoker, GT::CommonCauseJoker, R::Rare, "JOKER_NAME_COMMON_CAUSE"},
    {JT::HighSocietyJoker, GT::HighSocietyJoker, R::Legendary, "JOKER_NAME_HIGH_SOCIETY"},
    {JT::HeartHoarderJoker, GT::HeartHoarderJoker, R::Rare, "JOKER_NAME_HEART_HOARDER"},
    {JT::FullCatalogJoker, GT::FullCatalogJoker, R::Legendary, "JOKER_NAME_FULL_CATALOG"},
    {JT::CopyHighestCard, GT::CopyHighestCard, R::Legendary, "JOKER_NAME_COPY_HIGHEST_CARD"},
};

// Points the string tables at an empty folder, where every key resolves to itself.
class JokerTableKeys : public JokerTest, protected StringTableFolder {};

// Relies on the empty string-table folder of the fixture: a name comes back as its bare key, so
// the key itself can be compared without depending on any translation.
TEST_F(JokerTableKeys, HoldsEveryJokerInItsFixedOrderWithItsFamilyRarityAndName)
{
    const auto& jokers = Jokers::JOKERS();
    // Must stop the test on a mismatch, because the loop runs to the size of the joker table and
    // would read past the end of ROWS if that table were longer.
    ASSERT_EQ(jokers.size(), std::size(ROWS));
    for (std::size_t i = 0; i < jokers.size(); ++i) {
        const Row& row = ROWS[i];
        const auto& [jokerType, joker] = jokers[i];
        SCOPED_TRACE(row.nameKey);
        EXPECT_EQ(jokerType, row.jokerType);
        // The type is held twice, beside the joker in the table and inside the joker, and the two
        // must not drift apart.
        EXPECT_EQ(joker->JokerType(), row.jokerType);
        EXPECT_EQ(joker->GeneralType(), row.generalType);
        EXPECT_EQ(joker->Rarity(), row.rarity);
        EXPECT_EQ(joker->GetLocalizedName(std::nullopt), row.nameKey);
        // Compares addresses, so lookup has to return the table's own object and not an equal one.
        // Position and type number part ways near the end: type 43 sits at index 41 and type 42 at
        // index 51, so a lookup by type minus one would fail here.
        EXPECT_EQ(&Jokers::GetJoker(row.jokerType), joker.get());
    }
}

// With no strings loaded, a tooltip equal to its bare key shows that the right key is used.
// Passing nullopt also shows that these four need no stored record.
TEST_F(JokerTableKeys, UnlockJokersShowTheirOwnTooltipKeyWithoutArguments)
{
    EXPECT_EQ(Jokers::GetJoker(JT::FourStraightJoker).GetLocalizedTooltipText(std::nullopt), "JOKER_TOOLTIP_STRAIGHT4");
    EXPECT_EQ(Jokers::GetJoker(JT::ThreeStraightJoker).GetLocalizedTooltipText(std::nullopt), "JOKER_TOOLTIP_STRAIGHT3");
    EXPECT_EQ(Jokers::GetJoker(JT::FourFlushJoker).GetLocalizedTooltipText(std::nullopt), "JOKER_TOOLTIP_FLUSH4");
    EXPECT_EQ(Jokers::GetJoker(JT::ThreeFlushJoker).GetLocalizedTooltipText(std::nullopt), "JOKER_TOOLTIP_FLUSH3");
}

// The totals add up to the 52 rows of the table: 19 + 12 + 21.
TEST_F(JokerTest, RarityCountsAreThoseTheShopDrawsFrom)
{
    std::map<CardRarity, int> counts;
    for (const auto& [jokerType, joker] : Jokers::JOKERS())
        ++counts[joker->Rarity()];
    EXPECT_EQ(counts[R::Rare], 19);
    EXPECT_EQ(counts[R::Epic], 12);
    EXPECT_EQ(counts[R::Legendary], 21);
    // Reading a missing key with [] would add it, but the three checks above already fail in that
    // case. A size of 3 therefore shows that no joker has a rarity outside these three, such as
    // None.
    EXPECT_EQ(counts.size(), 3u);
}

// Unknown type numbers get a shared do-nothing joker instead of an error, so callers can use the
// returned reference without checking it first.
TEST_F(JokerTest, UnknownTypesGetTheNoopJoker)
{
    const IJoker& noop = Jokers::NoopJoker();
    EXPECT_EQ(noop.JokerType(), JT::None);
    EXPECT_EQ(noop.GeneralType(), GT::None);
    EXPECT_EQ(noop.Rarity(), R::None);
    EXPECT_EQ(noop.GetLocalizedName(std::nullopt), "");
    EXPECT_EQ(noop.GetLocalizedTooltipText(std::nullopt), "");
    // Covers zero, the first number past the highest type, 52, a far larger one and a negative
    // one. The address check shows that they all share one object.
    for (const int number : {0, 53, 1000, -1})
        EXPECT_EQ(&Jokers::GetJoker(static_cast<JT>(number)), &noop) << number;

    const Hand hand = H("A-h A-s 7-c");
    std::optional<IDataStoreJokerStoredData> data;
    // FlipWith presets didTrigger to true, so the false below proves that the noop joker writes
    // the flag itself.
    const Flip flip = FlipWith(JT::None, hand, data);
    EXPECT_FALSE(flip.didTrigger);
    ExpectMultiplied(*flip.result, *Plain(hand), 1.0f);
    // Unlike the jokers that keep state, the noop joker must leave a missing record missing.
    EXPECT_FALSE(data.has_value());
}

// The index tells which alternative of the stored-data variant a joker creates. It matters because
// a joker discards a record of another kind and starts over, so a wrong kind here would cost it
// its state.
TEST_F(JokerTest, CreateDataGivesEachKindItsOwnEmptyRecord)
{
    for (const auto& [jokerType, joker] : Jokers::JOKERS()) {
        const IDataStoreJokerStoredData data = joker->CreateData();
        // Index 0 is the record without data, expected of each joker that keeps nothing between
        // flips.
        std::size_t expected = 0;
        // The streak and the copied card are matched by type as they belong to one joker each,
        // while the ten incremental bonus jokers share a record kind and are matched by family.
        if (jokerType == JT::StreakMultiplier)
            expected = 1;
        else if (joker->GeneralType() == GT::IncrementalBonus)
            expected = 2;
        else if (jokerType == JT::CopyHighestCard)
            expected = 3;
        EXPECT_EQ(data.index(), expected) << static_cast<int>(jokerType);
    }
    // HandType::None matches no drawn pair or flush, so the first such flip cannot count as a
    // repeat. The extra parentheses around the expected value keep the macro from splitting it at
    // its comma.
    EXPECT_EQ(std::get<JokerStreakData>(Jokers::GetJoker(JT::StreakMultiplier).CreateData()),
              (JokerStreakData{0, HandType::None}));
    EXPECT_EQ(std::get<JokerIncrementalBonusData>(Jokers::GetJoker(JT::IncrementalBonusPair).CreateData()).incrementCount,
              0);
    // Both pointers start null: no card has been copied yet, so the first flip is played with the
    // drawn hand alone.
    const auto copy = std::get<JokerCopyHighestCardData>(Jokers::GetJoker(JT::CopyHighestCard).CreateData());
    EXPECT_FALSE(copy.copiedCard);
    EXPECT_FALSE(copy.currentlyActingAsCard);
}

// Uses the real English strings, unlike the key tests above. Each joker's tooltip is built once
// from its fresh record and once from none, since a hand may hold either.
TEST_F(JokerTest, EnglishTableHasEveryNameAndTooltipWithAllPlaceholdersFilled)
{
    engine::Localization::SetSelectedLocale("en");
    // A key that resolves to itself: its own name, or one of the card or hand texts it names.
    const std::regex unresolvedKey("[A-Z]+_[A-Z_0-9]+");
    for (const auto& [jokerType, joker] : Jokers::JOKERS()) {
        const std::optional<IDataStoreJokerStoredData> data = joker->CreateData();
        for (const std::string& text : {joker->GetLocalizedName(std::nullopt), joker->GetLocalizedTooltipText(data),
                                        joker->GetLocalizedTooltipText(std::nullopt)}) {
            SCOPED_TRACE(static_cast<int>(jokerType));
            EXPECT_FALSE(text.empty());
            // The pattern needs an underscore between capitals, so a leftover JOKER_NAME_FLUSH4 is
            // caught while ordinary capitalised words pass.
            EXPECT_FALSE(std::regex_search(text, unresolvedKey)) << text;
            // A brace still in the text means that a placeholder got no argument.
            EXPECT_EQ(text.find('{'), std::string::npos) << text;
        }
    }
    // The selected locale outlives this test, so it is cleared for those that run after it. The
    // checks above are EXPECTs, which do not leave the function, so a failed one still reaches
    // this line.
    engine::Localization::ClearSelectedLocale();
}

// The empty braces stand where the predicate belongs. The constructor itself must throw, so that
// the mistake shows when the joker is built and not at the first flip that would call the
// predicate.
TEST_F(JokerTest, PredicateJokerRejectsAnEmptyTest)
{
    EXPECT_THROW(PredicateMultiplierJoker(JT::HandMultiplierRare, GT::HandMultiplier, R::Rare, "N", "T", 2.0f, {}),
                 std::invalid_argument);
}

}  // namespace
