/*
 * Turns a hand type into text by using its number as an index into a table of names.
 */
#include "Source/HandType.h"

#include <array>
#include <string_view>

std::string ToString(HandType handType)
{
    // The order must follow the enumeration's numbers, because the position alone ties a name to
    // its type.
    static constexpr std::array<std::string_view, HAND_TYPE_MAX + 1> NAMES = {
        "None", "HighCard", "Pair", "TwoPair", "ThreeOfAKind", "Straight", "Flush", "FullHouse",
        "FourOfAKind", "StraightFlush", "RoyalFlush", "Straight6", "Straight7", "Flush6", "Flush7",
        "FiveOfAKind", "SixOfAKind", "SevenOfAKind", "StraightFlush6", "StraightFlush7", "ThreePairs",
        "TwoThreeOfAKinds", "FullerHouse", "Straight4", "Straight3", "Flush4", "Flush3",
    };
    const int number = static_cast<int>(handType);
    // Checked before indexing, since a cast can put an unlisted number in the enum.
    if (number < 0 || number > HAND_TYPE_MAX)
        return std::to_string(number);
    return std::string(NAMES[number]);
}
