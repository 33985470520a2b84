/*
 * Checks the collection helpers on small inputs: extremes chosen by a BigDecimal key, and removal
 * of a single matching element from a set. Empty input and input without a match are covered as
 * well as the normal path.
 */
#include "Source/extensions/IEnumerableExtensions.h"

#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include <gtest/gtest.h>

namespace {

BigDecimal Self(const BigDecimal& value) { return value; }

TEST(IEnumerableExtensions, MinAndMaxPickTheExtremeKey) {
    struct Case {
        std::vector<BigDecimal> keys;
        std::optional<BigDecimal> min, max;
    };
    // A second BigDecimal argument is a power of ten: 1 with 3 equals 1000, so both spellings tie,
    // and -55 with -1 is -5.5, which lies below -5. No keys gives nullopt rather than zero.
    const Case cases[] = {
        {{}, std::nullopt, std::nullopt},
        {{42}, BigDecimal(42), BigDecimal(42)},
        {{5, 3, 3, 7}, BigDecimal(3), BigDecimal(7)},
        {{BigDecimal(BigInteger(1), 3), 1000}, BigDecimal(1000), BigDecimal(1000)},
        {{-5, BigDecimal(BigInteger(-55), -1), BigDecimal(BigInteger(1), 80)}, BigDecimal(BigInteger(-55), -1),
         BigDecimal(BigInteger(1), 80)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IEnumerableExtensions::Min(c.keys, Self), c.min);
        EXPECT_EQ(IEnumerableExtensions::Max(c.keys, Self), c.max);
    }
}

TEST(IEnumerableExtensions, MinCallsTheSelectorOncePerElementInOrder) {
    struct Hand {
        std::string name;
        int score;
    };
    const std::vector<Hand> hands = {{"a", 9}, {"b", 2}, {"c", 5}};
    // The log records each selector call, so a selector run again for every comparison would leave
    // repeated letters instead of "abc".
    std::string seen;
    const auto min = IEnumerableExtensions::Min(hands, [&](const Hand& hand) {
        seen += hand.name;
        return BigDecimal(hand.score);
    });
    EXPECT_EQ(min, BigDecimal(2));
    EXPECT_EQ(seen, "abc");
}

TEST(IEnumerableExtensions, RemoveFirstWhereRemovesExactlyOneMatch) {
    std::set<int> ordered = {1, 2, 3, 4};
    // Both 2 and 4 match, but only 2, the first in set order, goes.
    IEnumerableExtensions::RemoveFirstWhere(ordered, [](int x) { return x % 2 == 0; });
    EXPECT_EQ(ordered, (std::set<int>{1, 3, 4}));
    IEnumerableExtensions::RemoveFirstWhere(ordered, [](int x) { return x > 10; });
    EXPECT_EQ(ordered, (std::set<int>{1, 3, 4}));

    std::unordered_set<int> hashed = {10, 20, 30};
    IEnumerableExtensions::RemoveFirstWhere(hashed, [](int x) { return x >= 20; });
    // Iteration order of an unordered set is unspecified, so either 20 or 30 may go; only the size
    // and the survival of 10 are certain.
    EXPECT_EQ(hashed.size(), 2u);
    EXPECT_TRUE(hashed.count(10));

    std::set<int> empty;
    IEnumerableExtensions::RemoveFirstWhere(empty, [](int) { return true; });
    EXPECT_TRUE(empty.empty());
}

}  // namespace
