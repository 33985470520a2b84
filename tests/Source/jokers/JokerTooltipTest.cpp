/*
 * Checks the exact text joker tooltips produce, using a string table whose templates print their
 * arguments. Expected strings therefore fix both the values and their order. Tooltip looks a joker
 * up and formats it with optional stored data: one test passes none, the next passes data built by
 * hand or filled by flips. The number formatter has its own table of cases and needs no fixture.
 */
#include <string>

#include <gtest/gtest.h>

#include "Engine/localization/Localization.h"
#include "Source/jokers/implementations/IncrementalBonusJoker.h"
#include "tests/Engine/localization/StringTableFolder.h"
#include "tests/Source/jokers/JokerTestSupport.h"

namespace {

using JT = JokerType;

// A string table whose tooltips show their arguments bare, so a test reads exactly what was passed.
class JokerTooltipTest : public JokerTest, protected StringTableFolder {
protected:
    void SetUp() override
    {
        // The override replaces the base set-up, so it has to be called explicitly.
        JokerTest::SetUp();
        // SUIT_SWORDS and SUIT_CLUBS have no entry here, and the expectations below rely on it: a
        // missing string shows up as its key.
        Write("Main", "en", "test.json", R"({
            "JOKER_TOOLTIP_COMMUNITY_CARD": "card={card}",
            "JOKER_TOOLTIP_COPY_HIGHEST_CARD": "copiedCard={copiedCard};rarity={rarity}",
            "JOKER_TOOLTIP_INCREMENTAL_HAND_TYPE": "{hand_type};{currentBonus};{multiplier};{incrementAmount};{maxStacks}",
            "JOKER_TOOLTIP_HAND_MULTIPLIER": "x{multiplier}",
            "JOKER_TOOLTIP_STREAK_MULTIPLIER": "{multiplier};{currentMultiplier}",
            "CARD_TOOLTIP_TITLE": "{values} of {suits}",
            "CARD_RARITY_UNCOMMON": "Uncommon",
            "SUIT_HEARTS": "Hearts",
            "SUIT_SPADES": "Spades",
            "VALUE_ACE": "Ace",
            "VALUE_KING": "King",
            "HANDTYPE_PAIR": "Pair"
        })");
        engine::Localization::SetSelectedLocale("en");
    }

    static std::string Tooltip(JT jokerType, const std::optional<IDataStoreJokerStoredData>& data)
    {
        return Jokers::GetJoker(jokerType).GetLocalizedTooltipText(data);
    }
};

TEST_F(JokerTooltipTest, ShopOffersWithoutARecordShowTheStartingValues)
{
    EXPECT_EQ(Tooltip(JT::IncrementalBonusPair, std::nullopt), "Pair;0.5;0.5;0.5;5000");
    EXPECT_EQ(Tooltip(JT::StreakMultiplier, std::nullopt), "5;1");
    EXPECT_EQ(Tooltip(JT::CopyHighestCard, std::nullopt), "copiedCard=;rarity=");
    EXPECT_EQ(Tooltip(JT::HandMultiplierEpic, std::nullopt), "x5");
    EXPECT_EQ(Tooltip(JT::CommunityCardAceHeart, std::nullopt), "card=Ace of Hearts");
    EXPECT_EQ(Tooltip(JT::CommunityCardThetaSword, std::nullopt), "card=\u00D8 of SUIT_SWORDS");
}

TEST_F(JokerTooltipTest, HeldJokersShowTheirCurrentState)
{
    // Three stacks on top of the starting 0.5 give 0.5 + 3 * 0.5 = 2; the other fields stay as in
    // the shop.
    EXPECT_EQ(Tooltip(JT::IncrementalBonusPair, JokerIncrementalBonusData{3}), "Pair;2;0.5;0.5;5000");
    // A streak of 2 multiplies twice, 5 * 5 = 25, while no record gives 1.
    EXPECT_EQ(Tooltip(JT::StreakMultiplier, JokerStreakData{2, HandType::Pair}), "5;25");

    std::optional<IDataStoreJokerStoredData> data = Jokers::GetJoker(JT::CopyHighestCard).CreateData();
    // The same data goes through both flips. The ace of this first hand only appears in the
    // tooltip after the second flip.
    FlipWith(JT::CopyHighestCard, H("K-s A-c/h"), data);
    EXPECT_EQ(Tooltip(JT::CopyHighestCard, data), "copiedCard=;rarity=") << "nothing was played yet";
    FlipWith(JT::CopyHighestCard, H("2-h"), data);
    EXPECT_EQ(Tooltip(JT::CopyHighestCard, data), "copiedCard=Ace of SUIT_CLUBS & Hearts;rarity=Uncommon");
}

TEST(JokerFormatOneDecimal, KeepsAtMostOneDecimal)
{
    struct Case {
        float value;
        const char* text;
    };
    // 0.25 is exact in binary, so it tests a true tie, which must round up to 0.3. A zero decimal
    // is dropped after rounding (12.96 becomes 13), and -0.04 must lose its sign too.
    const Case cases[] = {{0.5f, "0.5"}, {2.0f, "2"}, {0.25f, "0.3"}, {2500.5f, "2500.5"}, {0.04f, "0"},
                          {-1.5f, "-1.5"}, {-0.04f, "0"}, {12.96f, "13"}};
    for (const Case& c : cases)
        EXPECT_EQ(IncrementalBonusJoker::FormatOneDecimal(c.value), c.text) << c.value;
}

}  // namespace
