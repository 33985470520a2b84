/*
 * Checks the single spring, its default settings and its two solvers. The spring tests follow one
 * cycle: a target or impulse wakes it, ticks move it, and Tick returns false once it rests or
 * while a delay is pending. The solver tests skip the spring and pass position and velocity by
 * reference from call to call.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/core/Application.h"
#include "Source/Springs/Spring.h"
#include "Source/Springs/SpringConfig.h"
#include "Source/Springs/SpringSolvers/ClosedFormSpringSolver.h"
#include "Source/Springs/SpringSolvers/ReactSpringSolver.h"

namespace {

std::shared_ptr<SpringConfig> DefaultConfig() { return std::make_shared<SpringConfig>(); }

}  // namespace

TEST(SpringConfigTest, DefaultsAndCreateOrder)
{
    const SpringConfig config;
    EXPECT_EQ(config.tension, 600.0f);
    EXPECT_EQ(config.friction, 30.0f);
    EXPECT_EQ(config.mass, 1.0f);
    EXPECT_EQ(config.precision, 1e-5f);
    EXPECT_EQ(config.trailDelay, 0.1f);
    // Five different values, so swapping two arguments of the same type would show up.
    const auto made = SpringConfig::Create(1, 2, 3, 4, 5);  // trail delay before precision
    EXPECT_EQ(made->trailDelay, 4.0f);
    EXPECT_EQ(made->precision, 5.0f);
}

TEST(SpringTest, IdleUntilRetargetedOrPushed)
{
    Spring spring(1, 1, DefaultConfig());
    EXPECT_FALSE(spring.Tick(0.016f));
    spring.AddImpulse(0.1f);
    EXPECT_TRUE(spring.Tick(0.016f));
    EXPECT_GT(spring.Get(), 1.0f);
    spring.AddImpulse(0);  // an impulse of 0 stops it where it is
    EXPECT_FALSE(spring.Tick(0.016f));

    spring.To(spring.Get(), 0);  // the current position: idle at once, velocity kept
    EXPECT_FALSE(spring.isAnimating);
    EXPECT_NE(spring.GetVelocity(), 0.0f);
}

TEST(SpringTest, SettlesWithinPrecisionWithoutSnapping)
{
    Spring spring(0, 1, DefaultConfig());
    // The count only bounds the loop; the check after it turns a spring that never rests into a
    // failure.
    int ticks = 0;
    while (spring.Tick(1.0f / 60.0f) && ticks < 10000) ++ticks;
    EXPECT_LT(ticks, 10000);
    EXPECT_LE(std::fabs(1.0f - spring.Get()), 1e-5f);
    EXPECT_LE(std::fabs(spring.GetVelocity()), 1e-6f);
}

TEST(SpringTest, InstantKeepsTheVelocity)
{
    Spring spring(0, 0, DefaultConfig());
    // Gives the resting spring a downward speed that Instant must not clear. Without it the first
    // step toward 1 would end above 0.
    spring.AddImpulse(-0.1f);
    spring.Instant(0);
    spring.To(1, 0);
    spring.Tick(0.001f);  // one step: the old velocity still carries it below 0
    EXPECT_LT(spring.Get(), 0.0f);
}

TEST(SpringTest, DelayRunsOnTheScaledClock)
{
    engine::Application app;
    Spring spring(0, 0, DefaultConfig());
    spring.To(1, 0.5f);
    // The clock moves before each tick because the delay is measured on it: 0.25 s is short of
    // 0.5, while 0.25 + 0.3 = 0.55 is past it.
    app.GetClock().BeginFrame(0.25f);
    EXPECT_FALSE(spring.Tick(0.25f));
    EXPECT_EQ(spring.Get(), 0.0f);
    app.GetClock().BeginFrame(0.3f);
    EXPECT_TRUE(spring.Tick(0.3f));

    app.GetClock().SetTimeScale(0);
    spring.To(2, 0.1f);
    // Five ticks of 0.2 s add up to 1 s, ten times the delay, yet the stopped clock holds the
    // spring back.
    for (int i = 0; i < 5; ++i) {
        app.GetClock().BeginFrame(0.2f);
        EXPECT_FALSE(spring.Tick(0.2f));  // time stands still, so the delay never ends
    }
}

TEST(ReactSpringSolverTest, CarriesTheFractionOfAStep)
{
    ReactSpringSolver solver;
    const SpringConfig config;
    float position = 0;
    float velocity = 0;
    // A step is 1 ms: 0.4 and then 0.8 of a step move nothing, and the third call makes 1.2, so
    // one step runs and 0.2 is carried.
    solver.UpdateSpringPosition(0, 1, 0.0004f, position, velocity, config);
    solver.UpdateSpringPosition(0, 1, 0.0004f, position, velocity, config);
    EXPECT_EQ(position, 0.0f);
    solver.UpdateSpringPosition(0, 1, 0.0004f, position, velocity, config);
    EXPECT_GT(position, 0.0f);
    EXPECT_NEAR(solver.numStepsRemainder, 0.2f, 1e-4f);
}

TEST(ClosedFormSpringSolverTest, FollowsTheAnalyticCurve)
{
    struct Case {
        float friction;
    };
    // Critical damping lies at 2 * sqrt(600), about 49, for mass 1, so the three cases are under,
    // at and over it, each with its own form of solution.
    for (const Case c : {Case{30}, Case{2 * std::sqrt(600.0f)}, Case{100}}) {
        ClosedFormSpringSolver solver;
        const auto config = SpringConfig::Create(600, c.friction, 1, 0.1f, 1e-5f);
        float position = 0;
        float velocity = 0;
        solver.UpdateSpringPosition(0, 1, 0.0f, position, velocity, *config);
        EXPECT_NEAR(position, 0.0f, 1e-5f) << c.friction;
        // 300 steps of 0.01 s make 3 s. The slowest part, at friction 100, fades at about 6.4 per
        // second, so by then it is far inside the tolerance.
        for (int i = 0; i < 300; ++i) solver.UpdateSpringPosition(0, 1, 0.01f, position, velocity, *config);
        EXPECT_NEAR(position, 1.0f, 1e-3f) << c.friction;
    }
}
