/*
 * Feeds values through the condition v > 0: 0 to 1 shows, 2 to 0 hides, while the first 0, the 2
 * and the -1 change nothing and stay silent.
 */
#include "Source/ui/widgets/NotificationHelper.h"

#include <string>

#include <gtest/gtest.h>

namespace {

TEST(NotificationHelper, FiresOnlyWhenTheConditionStartsOrStopsHolding) {
    std::string calls;
    NotificationHelper<int> helper([](const int& v) { return v > 0; },
                                   [&](const int& v) { calls += "show" + std::to_string(v) + ";"; },
                                   [&](const int& v) { calls += "hide" + std::to_string(v) + ";"; });
    for (int v : {0, 1, 2, 0, -1}) helper.SetValue(v);
    EXPECT_EQ(calls, "show1;hide0;");
}

}  // namespace
