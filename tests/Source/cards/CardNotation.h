#pragma once

#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Source/Card.h"

// Short card texts for tests: values, "-", suits, with "/" between the options of a wildcard.
// "A-h" is the ace of hearts, "5/6-c" a club that counts as five or six, "K-c/h" a king of clubs
// and hearts. Values: 2..10 J Q K A Beta Copy d D AE P S Theta ?; suits: c h d s (Club, Heart,
// Diamond, Spade) b u o w (Baton, Cup, Coin, Sword). Every card is built on its own.
namespace card_notation {

inline std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator))
        if (!part.empty())
            parts.push_back(part);
    return parts;
}

inline Value ParseValue(const std::string& token)
{
    static const std::map<std::string, Value> values = {
        {"2", Value::Two},    {"3", Value::Three},     {"4", Value::Four},  {"5", Value::Five},
        {"6", Value::Six},    {"7", Value::Seven},     {"8", Value::Eight}, {"9", Value::Nine},
        {"10", Value::Ten},   {"J", Value::Jack},      {"Q", Value::Queen}, {"K", Value::King},
        {"A", Value::Ace},    {"Beta", Value::Beta},   {"Copy", Value::Copyright}, {"d", Value::d},
        {"D", Value::D},      {"AE", Value::AE},       {"P", Value::P},     {"S", Value::S},
        {"Theta", Value::Theta}, {"?", Value::QuestionMark},
    };
    return values.at(token);
}

inline Suit ParseSuit(const std::string& token)
{
    static const std::map<std::string, Suit> suits = {
        {"c", Suit::Club}, {"h", Suit::Heart}, {"d", Suit::Diamond}, {"s", Suit::Spade},
        {"b", Suit::Baton}, {"u", Suit::Cup},  {"o", Suit::Coin},    {"w", Suit::Sword},
    };
    return suits.at(token);
}

inline std::shared_ptr<const Card> MakeCard(const std::string& text, CardRarity rarity = CardRarity::None)
{
    const auto dash = text.rfind('-');
    if (dash == std::string::npos)
        throw std::invalid_argument("card text without '-': " + text);
    std::vector<Value> values;
    for (const auto& token : Split(text.substr(0, dash), '/'))
        values.push_back(ParseValue(token));
    std::vector<Suit> suits;
    for (const auto& token : Split(text.substr(dash + 1), '/'))
        suits.push_back(ParseSuit(token));
    return std::make_shared<const Card>(CardList<Suit>(suits), CardList<Value>(values), rarity);
}

inline std::vector<std::shared_ptr<const Card>> MakeHand(const std::string& text,
                                                        CardRarity rarity = CardRarity::None)
{
    std::vector<std::shared_ptr<const Card>> hand;
    for (const auto& token : Split(text, ' '))
        hand.push_back(MakeCard(token, rarity));
    return hand;
}

}  // namespace card_notation
