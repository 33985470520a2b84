#pragma once

#include <string>

#include "Source/Suit.h"
#include "Source/Value.h"

// The card view's texts of suits and values, shared by every screen that names a card.
class CardController {
public:
    // The suit's localized name; "" for a number outside the enumeration.
    static std::string GetText(Suit suit);
    // The value's long text: digits, the localized court names, or the glyph; "" outside the
    // enumeration.
    static std::string GetFullText(Value value);
    // The value's short face text: "2".."10", "J", "Q", "K", "A" or the glyph; "" outside the
    // enumeration.
    static std::string GetText(Value value);
};
