/*
 * Drives timers through whole application frames of a quarter second and checks when callbacks run
 * and how many entries the manager still holds. The fixture creates one manager and runs a frame,
 * so tests start with the game clock at 0.25. GoodTimer::Create registers a timer with the current
 * manager, and a later RunFrame advances the clock and fires what is due.
 */
#include "Source/lib/timers/TimerManager.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/LogCapture.h"
#include "Source/lib/timers/GoodTimer.h"

namespace {

// A power of two, so sums such as 0.25 + 0.5 are exact in float and due times can be compared
// without tolerance.
constexpr float FRAME = 0.25f;

class TimerManagerTest : public ::testing::Test {
protected:
    TimerManagerTest() : manager(engine::GameObject::Create("timers")->AddComponent<TimerManager>()) {
        app.RunFrame(FRAME);  // the manager starts before its first pass
    }

    // Declaration order matters: the application must exist before the manager's initializer
    // creates an object.
    engine::LogCapture log;
    engine::Application app;
    TimerManager* manager;
};

TEST_F(TimerManagerTest, ATimerFiresOnceAtTheFirstPassAtWhichItIsDue) {
    int fired = 0;
    // Made at 0.25 and due at 0.75: the first frame reaches only 0.5, the second fires it.
    const auto timer = GoodTimer::Create(0.5f, [&fired] { ++fired; });
    EXPECT_EQ(timer->startTime, 0.25f);
    EXPECT_FALSE(timer->IsFinished());
    app.RunFrame(FRAME);
    EXPECT_EQ(fired, 0);
    app.RunFrame(FRAME);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(manager->TimerCount(), 0u);
    app.RunFrame(FRAME);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimerManagerTest, AZeroDelayFiresAtTheNextPassOrTheOneAfterWhenMadeDuringAPass) {
    std::vector<int> order;
    GoodTimer::Create(0.0f, [&] {
        order.push_back(1);
        GoodTimer::Create(0.0f, [&] { order.push_back(2); });
    });
    app.RunFrame(FRAME);
    EXPECT_EQ(order, std::vector<int>{1});
    app.RunFrame(FRAME);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(TimerManagerTest, ACancelledTimerNeverRunsAndIsDroppedWhenDue) {
    int fired = 0;
    const auto timer = GoodTimer::Create(0.5f, [&fired] { ++fired; });
    // Cancelling leaves the entry registered; it goes only when the clock reaches 0.75.
    timer->Cancel();
    app.RunFrame(FRAME);
    EXPECT_EQ(manager->TimerCount(), 1u);
    app.RunFrame(FRAME);
    EXPECT_EQ(manager->TimerCount(), 0u);
    EXPECT_EQ(fired, 0);
}

TEST_F(TimerManagerTest, AFailingCallbackIsLoggedAndTheOtherDueTimersStillFire) {
    int fired = 0;
    GoodTimer::Create(0.0f, [&fired] { ++fired; });
    // The failing timers sit between two counting ones, so whichever way the pass runs, a counting
    // timer comes after them. The null callback is logged with the same prefix, hence two
    // warnings.
    GoodTimer::Create(0.0f, [] { throw std::runtime_error("kaput"); });
    GoodTimer::Create(0.0f, nullptr);
    GoodTimer::Create(0.0f, [&fired] { ++fired; });
    app.RunFrame(FRAME);
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(log.Count(spdlog::level::warn, "Timer had an exception when executing. Ignoring. $kaput"), 1u);
    EXPECT_EQ(log.CountContaining(spdlog::level::warn, "Timer had an exception when executing. Ignoring. $"), 2u);
    EXPECT_EQ(manager->TimerCount(), 0u);
}

TEST_F(TimerManagerTest, NothingFallsDueWhileTheTimeScaleIsZero) {
    int fired = 0;
    GoodTimer::Create(0.25f, [&fired] { ++fired; });
    // The clock stays at 0.25 for four frames, so the timer due at 0.5 fires on the first frame at
    // normal scale.
    app.GetClock().SetTimeScale(0.0f);
    for (int i = 0; i < 4; ++i) app.RunFrame(FRAME);
    EXPECT_EQ(fired, 0);
    app.GetClock().SetTimeScale(1.0f);
    app.RunFrame(FRAME);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimerManagerTest, RegisteringTwiceKeepsOneEntry) {
    int fired = 0;
    const auto timer = GoodTimer::Create(0.0f, [&fired] { ++fired; });
    TimerManager::RegisterTimer(timer);
    EXPECT_EQ(manager->TimerCount(), 1u);
    app.RunFrame(FRAME);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimerManagerTest, ADestroyedManagerIsNeverReachedAndDropsItsTimers) {
    auto held = std::make_shared<int>(0);
    const std::weak_ptr<int> watch = held;
    GoodTimer::Create(0.5f, [held] { ++*held; });
    // The callback now holds the last reference, so the weak pointer expires only once the manager
    // has let go of the timer.
    held.reset();

    manager->GetGameObject()->Destroy();
    EXPECT_EQ(TimerManager::GetInstance(), nullptr);
    app.RunFrame(FRAME);
    EXPECT_TRUE(watch.expired());

    // Timers made while no manager exists are returned unregistered and never fire.
    int fired = 0;
    const auto orphan = GoodTimer::Create(0.0f, [&fired] { ++fired; });
    app.RunFrame(FRAME);
    EXPECT_EQ(fired, 0);

    // A new manager in the scene starts empty and takes new timers.
    TimerManager* next = engine::GameObject::Create("timers")->AddComponent<TimerManager>();
    EXPECT_EQ(TimerManager::GetInstance(), next);
    EXPECT_EQ(next->TimerCount(), 0u);
    GoodTimer::Create(0.0f, [&fired] { ++fired; });
    app.RunFrame(FRAME);
    EXPECT_EQ(fired, 1);
}

}  // namespace
