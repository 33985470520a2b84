/*
 * Checks fallbacks and limits of the static application and screen settings. These are shared by
 * the whole process, so each test ends with Reset to keep its values from reaching others.
 */
#include <climits>

#include <gtest/gtest.h>

#include "Engine/core/ApplicationSettings.h"
#include "Engine/core/Screen.h"

namespace engine {
namespace {

TEST(ApplicationSettings, FrameRateFallsBackToTheDefaultAndQualityStaysInRange) {
    struct Case { int target, effective; };
    // Zero and negative targets fall back to 60; positive ones are used as given, with no upper
    // limit.
    for (const Case c : {Case{-1, 60}, Case{0, 60}, Case{30, 30}, Case{INT_MAX, INT_MAX}}) {
        ApplicationSettings::SetTargetFrameRate(c.target);
        EXPECT_EQ(ApplicationSettings::EffectiveFrameRate(), c.effective) << c.target;
    }
    struct Level { int set, read; };
    // Levels are clamped to 0 to 2, so -3 reads as 0 and 9 as 2.
    for (const Level l : {Level{-3, 0}, Level{1, 1}, Level{9, 2}}) {
        ApplicationSettings::SetQualityLevel(l.set);
        EXPECT_EQ(ApplicationSettings::GetQualityLevel(), l.read) << l.set;
    }
    ApplicationSettings::Reset();
}

// The settings panel picks its frame-rate default from the display's modes; there is always one.
TEST(Screen, AlwaysReportsAResolution) {
    // An empty list is replaced by a single 60 Hz entry.
    Screen::SetResolutions({});
    ASSERT_EQ(Screen::GetResolutions().size(), 1u);
    EXPECT_EQ(Screen::GetResolutions()[0].refreshRateNumerator, 60u);
    Screen::SetResolutions({{2560, 1440, 144, 1}, {1920, 1080, 60, 1}});
    EXPECT_EQ(Screen::GetResolutions().size(), 2u);
    Screen::Reset();
}

}  // namespace
}  // namespace engine
