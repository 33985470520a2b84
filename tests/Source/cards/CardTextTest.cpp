/*
 * Pins the texts shown for cards, from single suit, value and rarity names up to the full card
 * line and the tooltip title, and checks that power types have distinct colours. Enums are mostly
 * walked by number so that values just outside the range can be tried too; those must give an
 * empty text or no colour. The last test selects another locale and has to clear it again, because
 * the other expectations are in English.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/localization/Localization.h"
#include "Source/Card.h"
#include "Source/CardController.h"
#include "Source/CardData.h"
#include "Source/DeckViewerCardContainer.h"
#include "tests/Source/cards/CardNotation.h"

using card_notation::MakeCard;

TEST(CardText, SuitNames)
{
    // Indexed by the number of the suit, so the order must match the enum, and a new suit needs a
    // name here before SUIT_MAX grows.
    const char* names[] = {"Clubs", "Hearts", "Diamonds", "Spades", "Batons", "Cups", "Coins", "Swords"};
    for (int suit = 0; suit <= SUIT_MAX; ++suit)
        EXPECT_EQ(CardController::GetText(static_cast<Suit>(suit)), names[suit]) << suit;
    EXPECT_EQ(CardController::GetText(static_cast<Suit>(8)), "");
    EXPECT_EQ(CardController::GetText(static_cast<Suit>(-1)), "");
}

TEST(CardText, ValueTexts)
{
    struct Case {
        // Kept as a plain number so that 22 and -1, just outside the range, fit in the same table.
        int value;
        const char* shortText;
        const char* longText;
    };
    // The short and long texts differ only for jack, queen, king and ace.
    const Case cases[] = {
        {0, "2", "2"},          {8, "10", "10"},         {9, "J", "Jack"},        {10, "Q", "Queen"},
        {11, "K", "King"},      {12, "A", "Ace"},        {13, "\u00DF", "\u00DF"}, {14, "\u00A9", "\u00A9"},
        {15, "\u00F0", "\u00F0"}, {16, "\u00D0", "\u00D0"}, {17, "\u00C6", "\u00C6"}, {18, "\u00DE", "\u00DE"},
        {19, "\u00A7", "\u00A7"}, {20, "\u00D8", "\u00D8"}, {21, "\u00BF", "\u00BF"}, {22, "", ""},
        {-1, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CardController::GetText(static_cast<Value>(c.value)), c.shortText) << c.value;
        EXPECT_EQ(CardController::GetFullText(static_cast<Value>(c.value)), c.longText) << c.value;
    }
}

TEST(CardText, CardLine)
{
    struct Case {
        Card card;
        const char* want;
    };
    // Values and suits are each joined with an ampersand, and a power of 15 prints as 15E0. A
    // blank card leaves both sides of "of" empty. An unknown suit prints nothing, whereas an
    // unknown rarity or power type prints its number.
    const Case cases[] = {
        {*MakeCard("A-c"), "Ace of Clubs(None, None, 0E0)"},
        {Card({Suit::Club, Suit::Sword}, {Value::Ace, Value::Two, Value::QuestionMark}, CardRarity::Legendary,
              CardPowerType::Ranged, 15),
         "Ace & 2 & \u00BF of Clubs & Swords(Legendary, Ranged, 15E0)"},
        {Card(), " of (None, None, 0E0)"},
        {Card({static_cast<Suit>(9)}, {Value::Ten}, static_cast<CardRarity>(12), static_cast<CardPowerType>(-2)),
         "10 of (12, -2, 0E0)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.card.ToString(), c.want);
}

TEST(CardText, RarityNames)
{
    const char* names[] = {"Common", "Uncommon", "Rare", "Epic", "Legendary", "Mythic", "Relic", "Eternal"};
    for (int rarity = 0; rarity <= CARD_RARITY_MAX; ++rarity)
        EXPECT_EQ(CardData::RarityToText(static_cast<CardRarity>(rarity)), names[rarity]) << rarity;
    // Unlike in the card line, an unknown rarity gives an empty text here and not its number.
    EXPECT_EQ(CardData::RarityToText(static_cast<CardRarity>(8)), "");
    EXPECT_EQ(CardData::RarityToText(static_cast<CardRarity>(-1)), "");
}

TEST(CardText, PowerTypeColours)
{
    EXPECT_FALSE(CardData::GetColor(CardPowerType::None).has_value());
    EXPECT_FALSE(CardData::GetColor(static_cast<CardPowerType>(4)).has_value());
    const auto melee = CardData::GetColor(CardPowerType::Melee);
    const auto ranged = CardData::GetColor(CardPowerType::Ranged);
    const auto magic = CardData::GetColor(CardPowerType::Magic);
    // Stops the test if a colour is absent, as the lines below dereference the optionals.
    ASSERT_TRUE(melee && ranged && magic);
    // Only the difference between the colours is fixed, so the shades can change freely.
    EXPECT_NE(*melee, *ranged);
    EXPECT_NE(*ranged, *magic);
    EXPECT_NE(*melee, *magic);
}

TEST(CardText, TooltipTitleListsInTheLocalesWay)
{
    const auto plain = MakeCard("A-c");
    // The king is written first and must stay first in the title, which follows the order of the
    // card's own lists.
    const auto wildcard = MakeCard("K/A-h/w");
    EXPECT_EQ(DeckViewerCardContainer::GetCardTitle(*plain), "Ace of Clubs");
    EXPECT_EQ(DeckViewerCardContainer::GetCardTitle(*wildcard), "King & Ace of Hearts & Swords");

    // Spanish lists with slashes.
    engine::Localization::SetSelectedLocale("es");
    const std::string spanish = DeckViewerCardContainer::GetCardTitle(*wildcard);
    // The title is already stored, so the locale is cleared before the checks.
    engine::Localization::ClearSelectedLocale();
    EXPECT_NE(spanish.find(" / "), std::string::npos) << spanish;
    EXPECT_EQ(spanish.find(" & "), std::string::npos) << spanish;
}
