/*
 * Checks how Clock turns raw frame times into scaled time, unscaled time and fixed steps, and that
 * the Time shortcuts reach the clock of the running application. BeginFrame comes first, then the
 * fixed steps that have come due are drained in a loop. Most durations are binary fractions, so
 * sums can be compared exactly.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/Clock.h"
#include "Engine/core/Time.h"

namespace {

using engine::Clock;

TEST(Clock, ScalesClampsAndCountsFrames) {
    Clock clock;
    clock.BeginFrame(0.25f);
    EXPECT_EQ(clock.FrameCount(), 1);
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.25f);

    clock.SetTimeScale(0.0f);
    clock.BeginFrame(0.25f);
    EXPECT_EQ(clock.DeltaTime(), 0.0f);
    EXPECT_EQ(clock.Time(), 0.25f) << "scaled time stands still at scale 0";
    EXPECT_EQ(clock.UnscaledTime(), 0.5f);

    clock.SetTimeScale(2.0f);
    // The cap applies before the scale, so the scaled delta may be twice the maximum.
    clock.BeginFrame(3600.0f);  // the process was suspended for an hour
    EXPECT_FLOAT_EQ(clock.UnscaledDeltaTime(), Clock::DEFAULT_MAXIMUM_DELTA_TIME);
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 2.0f * Clock::DEFAULT_MAXIMUM_DELTA_TIME);

    clock.BeginFrame(-1.0f);
    EXPECT_EQ(clock.UnscaledDeltaTime(), 0.0f) << "a clock running backwards counts as no time";

    EXPECT_THROW(clock.SetTimeScale(-1.0f), std::invalid_argument);
    EXPECT_THROW(clock.SetFixedDeltaTime(0.0f), std::invalid_argument);
}

TEST(Clock, FixedStepsFollowScaledTime) {
    Clock clock;
    clock.SetFixedDeltaTime(0.25f);
    auto stepsIn = [&](float delta) {
        clock.BeginFrame(delta);
        int steps = 0;
        while (clock.BeginFixedStep()) {
            EXPECT_EQ(clock.DeltaTime(), 0.25f) << "inside a fixed step the frame time is the step";
            // Within a step the clock shows the step's own time, not the frame's.
            EXPECT_EQ(clock.Time(), 0.25f * static_cast<float>(clock.FixedStepCount()));
            clock.EndFixedStep();
            ++steps;
        }
        return steps;
    };
    // Scaled time adds up to 0.125, 0.25, then 0.5625, so steps come due at 0.25 and 0.5. The
    // frame at scale 0 adds nothing, and 0.1875 more reaches 0.75.
    EXPECT_EQ(stepsIn(0.125f), 0);
    EXPECT_EQ(stepsIn(0.125f), 1);
    EXPECT_EQ(stepsIn(0.3125f), 1);
    clock.SetTimeScale(0.0f);
    EXPECT_EQ(stepsIn(0.3125f), 0);
    clock.SetTimeScale(1.0f);
    EXPECT_EQ(stepsIn(0.1875f), 1) << "0.75 s scaled so far: the next step comes due";
}

TEST(Clock, TimeShortcutsReadTheRunningApplication) {
    // No application exists yet, so there is no clock to read.
    EXPECT_THROW(engine::Time::DeltaTime(), std::logic_error);
    engine::Application app;
    app.RunFrame(0.125f);
    engine::Time::SetTimeScale(0.5f);
    app.RunFrame(0.125f);
    EXPECT_EQ(engine::Time::FrameCount(), 2);
    EXPECT_EQ(engine::Time::DeltaTime(), 0.0625f);
    // The first frame adds 0.125 at scale 1, the second 0.125 * 0.5 = 0.0625.
    EXPECT_EQ(engine::Time::TimeSinceStart(), 0.1875f);
    EXPECT_EQ(engine::Time::UnscaledTimeSinceStart(), 0.25f);
}

}  // namespace
