#include "Source/CardController.h"

#include <array>
#include <string_view>

#include "Source/localization/LocalizationHelper.h"

namespace {

constexpr std::array<std::string_view, VALUE_MAX + 1> SHORT_TEXTS = {
    "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A",
    "\u00DF", "\u00A9", "\u00F0", "\u00D0", "\u00C6", "\u00DE", "\u00A7", "\u00D8", "\u00BF",
};

constexpr std::array<std::string_view, SUIT_MAX + 1> SUIT_KEYS = {
    "SUIT_CLUBS", "SUIT_HEARTS", "SUIT_DIAMONDS", "SUIT_SPADES",
    "SUIT_BATONS", "SUIT_CUPS", "SUIT_COINS", "SUIT_SWORDS",
};

bool IsInRange(int number, int max) { return number >= 0 && number <= max; }

}  // namespace

std::string CardController::GetText(Suit suit)
{
    const int number = static_cast<int>(suit);
    if (!IsInRange(number, SUIT_MAX))
        return "";
    return LocalizationHelper::GetLocalizedString(std::string(SUIT_KEYS[number]));
}

std::string CardController::GetFullText(Value value)
{
    switch (value) {
    case Value::Jack:
        return LocalizationHelper::GetLocalizedString("VALUE_JACK");
    case Value::Queen:
        return LocalizationHelper::GetLocalizedString("VALUE_QUEEN");
    case Value::King:
        return LocalizationHelper::GetLocalizedString("VALUE_KING");
    case Value::Ace:
        return LocalizationHelper::GetLocalizedString("VALUE_ACE");
    default:
        return GetText(value);
    }
}

std::string CardController::GetText(Value value)
{
    const int number = static_cast<int>(value);
    if (!IsInRange(number, VALUE_MAX))
        return "";
    return std::string(SHORT_TEXTS[number]);
}
