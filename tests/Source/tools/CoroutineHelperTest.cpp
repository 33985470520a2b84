/*
 * Checks the static CoroutineHelper, which runs delayed actions and routines on a host object it
 * makes on demand and files them in lists by place. Tests start work, advance the Application by
 * fixed frames, and watch three things: when the action ran, whether its handle still runs, and
 * how many entries the list holds. A recurring rule is that an entry leaves its list however it
 * ends, be it by finishing, stopping, throwing, or losing its host.
 */
#include "Source/tools/CoroutineHelper.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/LogCapture.h"
#include "Engine/core/Waits.h"

namespace {

// A quarter second is exact in binary, so sums of frames hit delays such as 0.75 without rounding
// error.
constexpr float FRAME = 0.25f;

class CoroutineHelperTest : public ::testing::Test {
protected:
    // Counts the entries filed under Undefined, the place used by calls that name none.
    std::size_t Filed() const { return CoroutineHelper::GetCoroutinesByPlace(CoroutinePlace::Undefined).size(); }

    // Declared before app and so destroyed after it, which keeps the capture alive while the
    // application shuts down.
    engine::LogCapture log;
    engine::Application app;
};

// Counts before it waits, so the first step happens inside the call that starts the routine. The
// counter is held by pointer and must outlive the routine.
engine::Routine CountFrames(int* steps, int frames) {
    for (int i = 0; i < frames; ++i) {
        ++*steps;
        co_await engine::WaitForNextFrame{};
    }
}

TEST_F(CoroutineHelperTest, TheFirstDelayedActionMakesASurvivingHostAndStillRuns) {
    ASSERT_FALSE(CoroutineHelper::HasInstance());
    int runs = 0;
    CoroutineHelper::After(0.5f, [&runs] { ++runs; }, CoroutinePlace::Undefined);

    CoroutineHelper* host = CoroutineHelper::Instance();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->GetGameObject()->GetName(), "CoroutineHelper");
    EXPECT_EQ(host->GetGameObject()->GetScene(), &app.GetSceneManager().GetDontDestroyOnLoadScene());

    // The first frame brings the time to 0.25, short of 0.5; the second reaches it. The third
    // frame shows that the action does not repeat.
    app.RunFrame(FRAME);
    EXPECT_EQ(runs, 0);
    app.RunFrame(FRAME);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Filed(), 0u);
    app.RunFrame(FRAME);
    EXPECT_EQ(runs, 1);
}

TEST_F(CoroutineHelperTest, WaitsRunTheirActionAtTheRightFrame) {
    struct Case {
        const char* name;
        std::function<void(CoroutineHelper::Action)> start;
        int frameOfRun;  // 0: inside the call
    };
    const Case cases[] = {
        {"After 0", [](auto a) { CoroutineHelper::After(0.0f, a); }, 1},
        {"After 0.75", [](auto a) { CoroutineHelper::After(0.75f, a); }, 3},
        {"AfterUnscaled 0.5", [](auto a) { CoroutineHelper::AfterUnscaled(0.5f, a); }, 2},
        {"NextUpdate", [](auto a) { CoroutineHelper::NextUpdate(a); }, 1},
        {"NextUpdate 0", [](auto a) { CoroutineHelper::NextUpdate(a, 0); }, 0},
        {"NextUpdate -2", [](auto a) { CoroutineHelper::NextUpdate(a, -2); }, 0},
        {"NextUpdate 3", [](auto a) { CoroutineHelper::NextUpdate(a, 3); }, 3},
        {"NextFixedUpdate", [](auto a) { CoroutineHelper::NextFixedUpdate(a); }, 1},
    };
    for (const Case& c : cases) {
        int ranAt = -1;
        int frame = 0;
        // The lambda reads frame when it runs. It is 0 during the start call and goes up before a
        // RunFrame, so 0 means the action ran at once, 3 means in the third frame, and -1 that it
        // never ran.
        c.start([&] { ranAt = frame; });
        for (frame = 1; frame <= 4; ++frame) app.RunFrame(FRAME);
        EXPECT_EQ(ranAt, c.frameOfRun) << c.name;
        EXPECT_EQ(Filed(), 0u) << c.name;
    }
}

TEST_F(CoroutineHelperTest, ScaledDelaysStandStillAtTimeScaleZero) {
    int scaled = 0;
    int unscaled = 0;
    app.GetClock().SetTimeScale(0.0f);
    CoroutineHelper::After(0.25f, [&scaled] { ++scaled; });
    CoroutineHelper::AfterUnscaled(0.25f, [&unscaled] { ++unscaled; });
    // Four frames make one second of real time, four times the delay, but add nothing to the
    // scaled clock. After the scale returns to 1, a single frame is enough for the scaled action.
    for (int i = 0; i < 4; ++i) app.RunFrame(FRAME);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
    app.GetClock().SetTimeScale(1.0f);
    app.RunFrame(FRAME);
    EXPECT_EQ(scaled, 1);
}

TEST_F(CoroutineHelperTest, AnUnsetActionEndsQuietly) {
    // The empty action is accepted and still waits its frame, which is why the handle runs at
    // first; it then ends without a warning.
    const engine::RoutineHandle handle = CoroutineHelper::NextUpdate(nullptr);
    EXPECT_TRUE(handle.IsRunning());
    app.RunFrame(FRAME);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(Filed(), 0u);
    EXPECT_EQ(log.CountAtLeast(spdlog::level::warn), 0u);
}

TEST_F(CoroutineHelperTest, StopEndsTheRoutineAndUnfilesIt) {
    int steps = 0;
    const engine::RoutineHandle handle = CoroutineHelper::Coroutine(CountFrames(&steps, 10));
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(Filed(), 1u);
    app.RunFrame(FRAME);
    EXPECT_EQ(steps, 2);

    CoroutineHelper::Stop(handle);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(Filed(), 0u);
    app.RunFrame(FRAME);
    EXPECT_EQ(steps, 2);

    // A routine started on the host directly is stopped though no list holds it.
    int direct = 0;
    const engine::RoutineHandle unfiled = CoroutineHelper::Instance()->StartRoutine(CountFrames(&direct, 10));
    CoroutineHelper::Stop(unfiled);
    EXPECT_FALSE(unfiled.IsRunning());

    // A handle that never had a routine and one already stopped are both accepted without effect.
    CoroutineHelper::Stop(engine::RoutineHandle());
    CoroutineHelper::Stop(handle);
}

TEST_F(CoroutineHelperTest, StopBeforeAnyHostDoesNothing) {
    CoroutineHelper::Stop(engine::RoutineHandle());
    // Stopping must not create a host as a side effect, unlike starting something.
    EXPECT_FALSE(CoroutineHelper::HasInstance());
}

TEST_F(CoroutineHelperTest, StopAllByPlaceStopsOnlyWhatStillRuns) {
    int ran = 0;
    int steps = 0;
    CoroutineHelper::NextUpdate([&ran] { ++ran; });
    const engine::RoutineHandle a = CoroutineHelper::Coroutine(CountFrames(&steps, 10));
    const engine::RoutineHandle b = CoroutineHelper::Coroutine(CountFrames(&steps, 10));
    EXPECT_EQ(Filed(), 3u);
    app.RunFrame(FRAME);
    EXPECT_EQ(ran, 1);
    // The finished action has removed itself, which leaves the two counting routines.
    EXPECT_EQ(Filed(), 2u);

    CoroutineHelper::StopAllCoroutinesByPlace(CoroutinePlace::Undefined);
    EXPECT_EQ(Filed(), 0u);
    EXPECT_FALSE(a.IsRunning());
    EXPECT_FALSE(b.IsRunning());
}

TEST_F(CoroutineHelperTest, ARoutineStoppingAllFromItsOwnStepEmptiesTheList) {
    int ran = 0;
    CoroutineHelper::Coroutine([&ran]() -> engine::Routine {
        co_await engine::WaitForNextFrame{};
        // The routine stops itself here but is in the middle of a step, so it goes on to the next
        // co_await and ran becomes 1. It is not resumed after that, so the second increment never
        // comes.
        CoroutineHelper::StopAllCoroutinesByPlace(CoroutinePlace::Undefined);
        ++ran;
        co_await engine::WaitForNextFrame{};
        ++ran;
    });
    // Adds 100 so that a surviving delayed action could not be mistaken for a step of the routine
    // above.
    CoroutineHelper::After(10.0f, [&ran] { ran += 100; });
    app.RunFrame(FRAME);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(Filed(), 0u);
    app.RunFrame(FRAME);
    EXPECT_EQ(ran, 1);
}

TEST_F(CoroutineHelperTest, AnInactiveHostIsActivatedFirst) {
    CoroutineHelper::NextUpdate([] {});
    CoroutineHelper* host = CoroutineHelper::Instance();
    host->GetGameObject()->SetActive(false);
    // Switching the host off ends its routines and empties the list, so the pending empty action
    // is gone.
    EXPECT_EQ(Filed(), 0u);

    int ran = 0;
    CoroutineHelper::NextUpdate([&ran] { ++ran; });
    EXPECT_TRUE(host->GetGameObject()->IsActiveSelf());
    // The same host is switched on again; no second one is made.
    EXPECT_EQ(CoroutineHelper::Instance(), host);
    app.RunFrame(FRAME);
    EXPECT_EQ(ran, 1);
}

TEST_F(CoroutineHelperTest, AFailingActionEndsOnlyItsRoutine) {
    int ran = 0;
    // The exception is logged as an error and ends this routine alone; the action filed after it
    // still runs in the same frame.
    CoroutineHelper::NextUpdate([] { throw std::runtime_error("bad step"); });
    CoroutineHelper::NextUpdate([&ran] { ++ran; });
    app.RunFrame(FRAME);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(Filed(), 0u);
    EXPECT_EQ(log.CountContaining(spdlog::level::err, "bad step"), 1u);
}

TEST_F(CoroutineHelperTest, DestroyingTheHostDropsPendingActionsAndWhatTheyHold) {
    auto held = std::make_shared<int>(0);
    const std::weak_ptr<int> watch = held;
    CoroutineHelper::After(1.0f, [held] { ++*held; });
    // The lambda is passed uncalled. A coroutine lambda keeps its captures in the closure and not
    // in the coroutine frame, so the closure has to live as long as the routine does.
    CoroutineHelper::Coroutine([held]() -> engine::Routine {
        for (;;) {
            ++*held;
            co_await engine::WaitForNextFrame{};
        }
    });
    // Gives up the test's own reference, so from here on just the two closures keep the value
    // alive and watch tells when both are freed.
    held.reset();
    EXPECT_EQ(Filed(), 2u);

    CoroutineHelper::Instance()->GetGameObject()->Destroy();
    EXPECT_EQ(Filed(), 0u);
    EXPECT_TRUE(watch.expired());
    // Six frames make 1.5 seconds, past the one-second delay, so a pending action that had
    // survived would have run by now.
    for (int i = 0; i < 6; ++i) app.RunFrame(FRAME);
    EXPECT_FALSE(CoroutineHelper::HasInstance());

    // The next call makes a new host.
    int ran = 0;
    CoroutineHelper::NextUpdate([&ran] { ++ran; });
    app.RunFrame(FRAME);
    EXPECT_EQ(ran, 1);
}

}  // namespace
