/*
 * Checks that a pool calls its factory only when no earlier object is left to reuse, and that a
 * reset hands the same objects out again in order. The factory numbers its objects from 1, so a
 * value shows which object came back.
 */
#include "Source/lib/ObjectPool.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

class ObjectPoolTest : public ::testing::Test {
protected:
    std::vector<int> Remainder() const {
        std::vector<int> seen;
        pool.RunOnPoolRemainder([&seen](int v) { seen.push_back(v); });
        return seen;
    }

    int made = 0;
    ObjectPool<int> pool{[this] { return ++made; }};
};

TEST_F(ObjectPoolTest, AFreshPoolMakesAnObjectPerCallAndHasNoRemainder) {
    EXPECT_TRUE(Remainder().empty());
    EXPECT_EQ(pool.GetObject(), 1);
    EXPECT_EQ(pool.GetObject(), 2);
    EXPECT_EQ(pool.Size(), 2u);
    EXPECT_TRUE(Remainder().empty());
}

TEST_F(ObjectPoolTest, AResetHandsOutTheSameObjectsInOrderAndLeavesTheRestAsRemainder) {
    for (int i = 0; i < 3; ++i) pool.GetObject();
    pool.ResetPool();
    EXPECT_EQ(Remainder(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(pool.GetObject(), 1);
    EXPECT_EQ(pool.GetObject(), 2);
    EXPECT_EQ(Remainder(), std::vector<int>{3});
    // The second look gives the same answer because visiting the remainder hands nothing out.
    EXPECT_EQ(Remainder(), std::vector<int>{3});
    EXPECT_EQ(pool.GetObject(), 3);
    EXPECT_EQ(pool.GetObject(), 4);
    EXPECT_EQ(pool.Size(), 4u);
    EXPECT_EQ(made, 4);
}

}  // namespace
