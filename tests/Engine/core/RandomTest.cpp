/*
 * Checks that the shared generator repeats after reseeding and respects its bounds.
 */
#include <gtest/gtest.h>

#include "Engine/core/Random.h"

namespace {

using engine::Random;

TEST(Random, SeededDrawsRepeatAndStayInRange) {
    Random::Seed(42);
    const float first = Random::Value();
    const int firstInt = Random::Range(10);
    // Reseeding restarts the sequence, so the same calls must follow in the same order to match.
    Random::Seed(42);
    EXPECT_EQ(Random::Value(), first);
    EXPECT_EQ(Random::Range(10), firstInt);

    bool seenEachInt[7] = {};
    for (int i = 0; i < 10000; ++i) {
        const float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        const int n = Random::Range(7);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 7);
        seenEachInt[n] = true;
        const int m = Random::Range(-3, 2);
        ASSERT_GE(m, -3);
        ASSERT_LT(m, 2);
    }
    // With 10000 draws over 7 values, each is expected about 1400 times, so a gap means a value
    // cannot be reached.
    for (bool seen : seenEachInt) EXPECT_TRUE(seen);
    // An empty range gives back its lower bound.
    EXPECT_EQ(Random::Range(0), 0);
    EXPECT_EQ(Random::Range(5, 5), 5);
}

}  // namespace
