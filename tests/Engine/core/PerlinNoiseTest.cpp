/*
 * Samples two-dimensional noise over a grid and along a line to check its range, smoothness and
 * repeatability.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "Engine/core/PerlinNoise.h"

namespace {

using engine::PerlinNoise;

TEST(PerlinNoise, StaysInRangeAndUsesMostOfIt) {
    float lowest = 1, highest = 0;
    for (int i = 0; i < 200; ++i)
        for (int j = 0; j < 200; ++j) {
            // The fractional strides keep samples off the lattice points, where the value is
            // always the middle, and x runs from -13 to about 14.3, so negative cells are covered.
            const float value = PerlinNoise::Sample(i * 0.137f - 13.0f, j * 0.071f + 1000.0f);
            ASSERT_GE(value, 0.0f);
            ASSERT_LE(value, 1.0f);
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
    EXPECT_LT(lowest, 0.25f);
    EXPECT_GT(highest, 0.75f);
}

TEST(PerlinNoise, IsContinuousAcrossCellEdgesAndRepeatable) {
    // Small steps give small changes, including across integer cell boundaries and zero.
    for (float x = -3.0f; x < 3.0f; x += 0.01f) {
        const float here = PerlinNoise::Sample(x, 0.37f);
        const float next = PerlinNoise::Sample(x + 0.001f, 0.37f);
        // A change below 0.01 over a step of 0.001 bounds the slope at 10; a jump at a cell edge
        // would exceed it.
        ASSERT_LT(std::fabs(next - here), 0.01f) << x;
    }
    EXPECT_EQ(PerlinNoise::Sample(1.25f, 7.5f), PerlinNoise::Sample(1.25f, 7.5f));
    EXPECT_EQ(PerlinNoise::Sample(3.0f, 4.0f), 0.5f) << "lattice points sit at the middle";
    // Both points have the same position inside their cells, so a difference shows that the cell
    // itself matters.
    EXPECT_NE(PerlinNoise::Sample(0.3f, 0.6f), PerlinNoise::Sample(5.3f, 2.6f));
    EXPECT_EQ(PerlinNoise::Sample(NAN, 1.0f), 0.5f);
}

}  // namespace
