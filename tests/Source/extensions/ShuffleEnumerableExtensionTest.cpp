/*
 * Checks that shuffling returns a permutation of its input and that the order comes from the
 * shared random source. Reseeding that source makes the results repeatable, so each test seeds
 * before it shuffles.
 */
#include "Source/extensions/ShuffleEnumerableExtension.h"

#include <algorithm>
#include <list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/core/Random.h"

namespace {

TEST(ShuffleEnumerableExtension, KeepsEveryElementOnce) {
    engine::Random::Seed(7);
    EXPECT_TRUE(ShuffleEnumerableExtension::Shuffled(std::vector<int>{}).empty());

    std::vector<int> input(50);
    for (int i = 0; i < 50; ++i) input[i] = i;
    auto shuffled = ShuffleEnumerableExtension::Shuffled(input);
    // The seed is fixed, so this outcome does not vary between runs. Sorting afterwards exposes a
    // lost or doubled element, because all 50 inputs differ.
    EXPECT_NE(shuffled, input);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, input);

    const std::list<std::string> words = {"club", "heart", "spade"};
    auto shuffledWords = ShuffleEnumerableExtension::Shuffled(words);
    std::sort(shuffledWords.begin(), shuffledWords.end());
    EXPECT_EQ(shuffledWords, (std::vector<std::string>{"club", "heart", "spade"}));
}

TEST(ShuffleEnumerableExtension, OrdersByOneSeededKeyPerElement) {
    engine::Random::Seed(99);
    std::vector<float> keys(6);
    // Draws one key per element in input order, as the shuffle must; an extra or missing draw
    // there would change the order expected below.
    for (auto& key : keys) key = engine::Random::Value();
    std::vector<int> expected = {0, 1, 2, 3, 4, 5};
    std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) { return keys[a] < keys[b]; });

    engine::Random::Seed(99);
    EXPECT_EQ(ShuffleEnumerableExtension::Shuffled(std::vector<int>{0, 1, 2, 3, 4, 5}), expected);
    const auto next = ShuffleEnumerableExtension::Shuffled(std::vector<int>{0, 1, 2, 3, 4, 5});
    EXPECT_NE(next, expected);  // each call draws new keys
}

}  // namespace
