/*
 * Tests the springs built out of simpler ones: three axes sharing a solver, rotations animated as
 * rotation vectors, and a queue of targets in front of an inner spring. Each test sets targets or
 * impulses, ticks by hand and compares the position, the target or the animating state. The last
 * tests feed broken times and values to the plain spring and its solver.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>

#include <glm/gtc/quaternion.hpp>

#include "Engine/core/Application.h"
#include "Source/Springs/ChainableSpring.h"
#include "Source/Springs/Spring.h"
#include "Source/Springs/SpringSolvers/ReactSpringSolver.h"
#include "Source/Springs/Vector3Spring.h"
#include "Source/helpers/QuaternionSpring.h"

namespace {

std::shared_ptr<SpringConfig> DefaultConfig() { return std::make_shared<SpringConfig>(); }

// Returns the number of ticks that still reported motion, or the limit if the spring never rests.
// Running into the limit raises no failure here, so callers check the final value themselves.
template <typename S>
int TickUntilRest(S& spring, float deltaTime = 1.0f / 60.0f, int limit = 2000)
{
    int frames = 0;
    while (spring.Tick(deltaTime) && frames < limit) ++frames;
    return frames;
}

// Signed angle in radians about a unit axis. A turn of -90 degrees has w = 0.707 and a part of
// -0.707 along the axis, giving -pi/2. The negated quaternion is the same rotation but would read
// as 270 degrees, so the sign of q matters.
float AngleAbout(const glm::quat& q, const glm::vec3& axis)
{
    return 2.0f * std::atan2(glm::dot(glm::vec3(q.x, q.y, q.z), axis), q.w);
}

}  // namespace

TEST(Vector3SpringTest, AxesShareOneSolverRemainderInOrder)
{
    // With a solver for each axis all three would take 16 steps and x would equal y; sharing one
    // passes the leftover fraction along.
    auto solver = std::make_shared<ReactSpringSolver>(1000.0f);
    Vector3Spring spring({0, 0, 0}, {1, 1, 1}, DefaultConfig(), solver);
    // 16.7 ms a frame: x takes 16 steps (0.7 left), y 17 (0.4), z 17 (0.1).
    ASSERT_TRUE(spring.Tick(0.0167f));
    EXPECT_LT(spring.Get().x, spring.Get().y) << "x ran one step fewer";
    EXPECT_EQ(spring.Get().y, spring.Get().z);
    EXPECT_NEAR(solver->numStepsRemainder, 0.1f, 1e-3f);

    TickUntilRest(spring);
    EXPECT_NEAR(spring.Get().x, 1.0f, 1e-5f);
    EXPECT_NEAR(spring.Get().z, 1.0f, 1e-5f);
}

TEST(Vector3SpringTest, AnImpulseAlongOneAxisStopsTheOthers)
{
    Vector3Spring spring({0, 0, 0}, {0, 1, 1}, DefaultConfig());
    spring.Tick(0.016f);
    const glm::vec3 before = spring.Get();
    // The zeros in the impulse count too: y and z are still under way to 1, and an impulse of 0
    // stops each where it is.
    spring.AddImpulse({1, 0, 0});
    EXPECT_TRUE(spring.Tick(0.016f));
    EXPECT_GT(spring.Get().x, 0.0f);
    EXPECT_EQ(spring.Get().y, before.y);
    EXPECT_EQ(spring.Get().z, before.z);
}

TEST(QuaternionSpringTest, TurnsTheShortWayAndSettlesOnTheTarget)
{
    const glm::vec3 up(0, 1, 0);
    const glm::quat target = glm::angleAxis(glm::radians(270.0f), up);
    QuaternionSpring spring(glm::quat(1, 0, 0, 0), target, DefaultConfig());
    EXPECT_NEAR(spring.y.to, glm::radians(-90.0f), 1e-5f) << "270 degrees is reached by -90";
    spring.Tick(0.05f);
    EXPECT_LT(AngleAbout(spring.Get(), up), 0.0f) << "on its way, it turns backwards";
    TickUntilRest(spring);
    // The absolute value is needed because q and -q are the same rotation, and their dot product
    // is then -1.
    EXPECT_NEAR(std::fabs(glm::dot(spring.Get(), target)), 1.0f, 1e-6f);
}

TEST(QuaternionSpringTest, RetargetingToTheCurrentRotationLeavesItIdle)
{
    const glm::quat turned = glm::angleAxis(0.7f, glm::normalize(glm::vec3(1, 2, 3)));
    QuaternionSpring spring(turned, turned, DefaultConfig());
    EXPECT_FALSE(spring.x.isAnimating || spring.y.isAnimating || spring.z.isAnimating);
    EXPECT_FALSE(spring.Tick(0.016f));
    // Being idle must not mean identity: the spring still has to report the rotation it was given.
    EXPECT_NEAR(std::fabs(glm::dot(spring.Get(), turned)), 1.0f, 1e-6f);
}

TEST(QuaternionSpringTest, MidTurnRetargetKeepsTheAngularVelocity)
{
    QuaternionSpring spring(glm::quat(1, 0, 0, 0), glm::angleAxis(1.0f, glm::vec3(0, 0, 1)), DefaultConfig());
    spring.Tick(0.03f);
    const float speed = spring.GetAngularSpeed();
    ASSERT_GT(speed, 0.0f);
    // Retargeting to where it already is takes away the distance left but must leave the speed as
    // it was.
    spring.To(spring.Get(), 0);
    EXPECT_FLOAT_EQ(spring.GetAngularSpeed(), speed);
    // Neither velocity nor impulse can be used in quaternion form here; the speed is read through
    // GetAngularSpeed.
    EXPECT_THROW(spring.GetVelocity(), std::logic_error);
    EXPECT_THROW(spring.AddImpulse(glm::quat(1, 0, 0, 0)), std::logic_error);
}

TEST(QuaternionSpringTest, LogAndExpInvertEachOtherAndDegenerateInputsAreSafe)
{
    // Covers zero, an angle so small that dividing by it is delicate, a general vector, and 3.0,
    // just under pi. Below pi a rotation has only one rotation vector, so the round trip can be
    // compared directly.
    const glm::vec3 vectors[] = {{0, 0, 0}, {1e-7f, 0, 0}, {0.3f, -0.2f, 1.1f}, {0, 3.0f, 0}};
    for (const glm::vec3& r : vectors) {
        const glm::vec3 back = QuaternionSpring::Log(QuaternionSpring::Exp(r));
        EXPECT_NEAR(back.x, r.x, 1e-5f);
        EXPECT_NEAR(back.y, r.y, 1e-5f);
        EXPECT_NEAR(back.z, r.z, 1e-5f);
    }
    // A zero quaternion has no length to divide by, so identity stands in for it.
    const glm::quat identity = QuaternionSpring::NormalizeSafe(glm::quat(0, 0, 0, 0));
    EXPECT_EQ(identity, glm::quat(1, 0, 0, 0));
}

TEST(ChainableSpringTest, QueuedTargetsStartOnlyOnceTheInnerSpringRests)
{
    auto inner = std::make_shared<Spring>(0.0f, 0.0f, DefaultConfig());
    ChainableSpring<float> chain(inner);
    chain.To(1, 0).To(2, 0);
    EXPECT_FALSE(inner->isAnimating) << "queued, even on an idle spring";
    EXPECT_TRUE(chain.Tick(0.016f)) << "the first tick starts toward the first target";
    EXPECT_EQ(inner->to, 1.0f);
    // Stops on the tick that hands over the second target, so the position read next is where the
    // first leg ended. The count keeps a stuck chain from hanging the test.
    int frames = 0;
    while (inner->to == 1.0f && frames++ < 1000) chain.Tick(0.016f);
    EXPECT_EQ(inner->to, 2.0f);
    EXPECT_NEAR(inner->Get(), 1.0f, 1e-5f) << "the second target waited for rest at the first";
    TickUntilRest(chain);
    EXPECT_NEAR(chain.Get(), 2.0f, 1e-5f);

    chain.To(5, 0);
    // The target 5 is still queued at this point; were it kept, the next tick would start toward
    // it and return true.
    chain.Instant(-1);
    EXPECT_FALSE(chain.Tick(0.016f)) << "Instant empties the queue";
    EXPECT_EQ(&chain.AddImpulse(0.1f), inner.get()) << "the impulse answers with the inner spring";
}

// A frame time of seconds, or a non-finite one, must not run unbounded steps or break the spring.
TEST(SpringGuardTest, LongAndBrokenFrameTimesAreClamped)
{
    auto solver = std::make_shared<ReactSpringSolver>(1000.0f);
    float position = 0, velocity = 0;
    const SpringConfig config;
    solver->UpdateSpringPosition(0, 1, 2.0f, position, velocity, config);
    Spring reference(0, 1, DefaultConfig());
    reference.Tick(ReactSpringSolver::MAX_DELTA_TIME);
    EXPECT_EQ(position, reference.Get()) << "a 2 s frame integrates a third of a second";

    Spring endless(0, 1, DefaultConfig());
    endless.Tick(INFINITY);
    EXPECT_EQ(endless.Get(), reference.Get()) << "an endless frame is the longest one";

    const float broken[] = {NAN, -1.0f};
    for (float deltaTime : broken) {
        Spring spring(0, 1, DefaultConfig());
        spring.Tick(deltaTime);
        EXPECT_EQ(spring.Get(), 0.0f) << deltaTime;
        // A normal tick afterwards shows that the bad time left nothing behind, such as a NaN in
        // the carried step fraction.
        spring.Tick(0.016f);
        EXPECT_TRUE(std::isfinite(spring.Get())) << deltaTime;
        EXPECT_GT(spring.Get(), 0.0f) << deltaTime;
    }
}

TEST(SpringGuardTest, NonFiniteValuesAreRefused)
{
    Spring spring(0, 1, DefaultConfig());
    spring.Tick(0.016f);
    const float position = spring.Get();
    // One chain tries all three setters; a NaN let through by one of them would spread into every
    // later position.
    spring.To(NAN, 0).Instant(INFINITY).AddImpulse(NAN);
    EXPECT_EQ(spring.Get(), position);
    EXPECT_EQ(spring.to, 1.0f);
    TickUntilRest(spring);
    EXPECT_NEAR(spring.Get(), 1.0f, 1e-5f);
}
