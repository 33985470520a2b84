/*
 * Checks when routines start, resume and end relative to the frames of an Application. The fixture
 * owns a log, the application and a host component; routines append to the log, tests advance time
 * with RunFrame, and the order of entries shows when each step ran. A routine's first step runs
 * inside StartRoutine, so the log can already hold an entry before any frame. Later tests end
 * routines by handle, deactivation, destruction or exception.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/Clock.h"
#include "Engine/core/LogCapture.h"
#include "Engine/core/TaskCompletionSource.h"
#include "Engine/core/Waits.h"

namespace {

using engine::Application;
using engine::Component;
using engine::GameObject;
using engine::Routine;
using engine::RoutineHandle;
using Steps = std::vector<std::string>;

class Host : public Component {};

// Notes "start", then waits with the given awaiter and notes "done" at the frame it resumed.
template <typename Wait>
Routine NoteAround(Steps& log, const engine::Clock& clock, Wait wait) {
    // The log and clock are held by reference in the coroutine frame, so both must outlive the
    // routine, while the awaiter is copied into the frame.
    log.push_back("start");
    co_await wait;
    log.push_back("done@" + std::to_string(clock.FrameCount()));
}

struct RoutineTest : ::testing::Test {
    // Declaration order matters: the host can only be created once the application exists, and the
    // log is destroyed after the application, so routines torn down with it never refer to a dead
    // log.
    Steps log;
    Application app;
    Host* host = GameObject::Create("host")->AddComponent<Host>();
};

TEST_F(RoutineTest, FirstStepRunsInsideStartAndWaitsResumeOnLaterFrames) {
    host->StartRoutine(NoteAround(log, app.GetClock(), engine::WaitForNextFrame()));
    EXPECT_EQ(log, (Steps{"start"}));
    app.RunFrame(0.01f);
    EXPECT_EQ(log, (Steps{"start", "done@1"}));
}

TEST_F(RoutineTest, ScaledWaitStandsStillAtTimeScaleZeroAndZeroSecondsWaitsAFrame) {
    // Frames of 1/16 s keep every sum exact.
    host->StartRoutine(NoteAround(log, app.GetClock(), engine::WaitForSeconds(0.0f)));
    EXPECT_EQ(log.size(), 1u) << "a zero wait never ends inside the call";
    app.RunFrame(0.0625f);
    EXPECT_EQ(log.back(), "done@1");

    log.clear();
    app.GetClock().SetTimeScale(0.0f);
    host->StartRoutine(NoteAround(log, app.GetClock(), engine::WaitForSeconds(0.25f)));
    host->StartRoutine(NoteAround(log, app.GetClock(), engine::WaitForSecondsRealtime(0.25f)));
    for (int i = 0; i < 10; ++i) app.RunFrame(0.0625f);
    // The real-time wait starts after frame 1 and needs 0.25 / 0.0625 = 4 frames, so it ends at
    // frame 5.
    EXPECT_EQ(log, (Steps{"start", "start", "done@5"})) << "only the real-time wait ends while paused";
    app.GetClock().SetTimeScale(1.0f);
    for (int i = 0; i < 5; ++i) app.RunFrame(0.0625f);
    // Frames 2 to 11 add nothing to the scaled wait. Frames 12 to 15 add 4 * 0.0625 = 0.25 s, so
    // it ends at frame 15.
    EXPECT_EQ(log.back(), "done@15");
}

// Counts fixed steps and notes when a routine waiting for one resumes relative to them.
class FixedCounter : public Component {
public:
    explicit FixedCounter(Steps& log) : log(log) {}

protected:
    void FixedUpdate() override { log.push_back("fixed"); }

private:
    Steps& log;
};

TEST_F(RoutineTest, FixedStepWaitResumesAfterTheNextFixedStep) {
    host->GetGameObject()->AddComponent<FixedCounter>(log);
    app.RunFrame(0.001f);  // starts the counter, no fixed step due yet
    host->StartRoutine(NoteAround(log, app.GetClock(), engine::WaitForFixedUpdate()));
    // The frames so far add up to 0.011 s, too little for a fixed step; the next one brings 0.021
    // s and the step runs.
    app.RunFrame(0.01f);
    EXPECT_EQ(log, (Steps{"start"}));
    app.RunFrame(0.01f);
    EXPECT_EQ(log, (Steps{"start", "fixed", "done@3"}));
}

Routine AwaitTask(Steps& log, engine::Task<int> task) {
    const int value = co_await task;
    log.push_back("got " + std::to_string(value));
    co_await task;  // already complete: continues at once
    log.push_back("again");
}

TEST_F(RoutineTest, AwaitsATaskAndResumesOnTheGameThreadQueue) {
    engine::TaskCompletionSource<int> source;
    host->StartRoutine(AwaitTask(log, source.GetTask()));
    // A frame passing is not enough to resume the routine; only the task's completion is.
    app.RunFrame(0.01f);
    EXPECT_TRUE(log.empty());
    source.SetResult(7);
    EXPECT_TRUE(log.empty()) << "continuations wait for the queue";
    app.RunFrame(0.01f);
    EXPECT_EQ(log, (Steps{"got 7", "again"}));
}

Routine Forever(Steps& log) {
    for (;;) {
        log.push_back("tick");
        co_await engine::WaitForNextFrame();
    }
}

TEST_F(RoutineTest, StopsByHandleByDeactivationAndWithItsHost) {
    RoutineHandle handle = host->StartRoutine(Forever(log));
    app.RunFrame(0.01f);
    EXPECT_TRUE(handle.IsRunning());
    handle.Stop();
    // Stopping a routine that has already stopped has no effect.
    handle.Stop();
    EXPECT_FALSE(handle.IsRunning());
    app.RunFrame(0.01f);
    EXPECT_EQ(log.size(), 2u);

    log.clear();
    host->StartRoutine(Forever(log));
    host->GetGameObject()->SetActive(false);
    // Reactivating does not revive the old routine: the log keeps only the tick written by its
    // start.
    host->GetGameObject()->SetActive(true);
    app.RunFrame(0.01f);
    EXPECT_EQ(log.size(), 1u) << "deactivating the host's object stops its routines";
    EXPECT_TRUE(host->StartRoutine(Forever(log)).IsRunning());

    log.clear();
    host->GetGameObject()->Destroy();
    app.RunFrame(0.01f);
    app.RunFrame(0.01f);
    EXPECT_TRUE(log.empty()) << "a destroyed host's routine never resumes";
}

TEST_F(RoutineTest, RoutineThatStopsItselfOrDestroysItsHostFinishesTheStep) {
    // The handle is only known once StartRoutine returns, but the routine needs it. The shared
    // pointer gives both sides the same slot, and the first wait delays its use until the
    // assignment is done.
    auto shared = std::make_shared<RoutineHandle>();
    *shared = host->StartRoutine([&, shared]() -> Routine {
        co_await engine::WaitForNextFrame();
        // Neither Stop nor Destroy cuts the running step short. The routine goes on to its next
        // co_await and is not resumed from there.
        shared->Stop();
        log.push_back("after stop");
        host->GetGameObject()->Destroy();
        log.push_back("after destroy");
        co_await engine::WaitForNextFrame();
        log.push_back("never");
    });
    for (int i = 0; i < 3; ++i) app.RunFrame(0.01f);
    EXPECT_EQ(log, (Steps{"after stop", "after destroy"}));
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutineAndIsLogged) {
    engine::LogCapture capture;
    host->StartRoutine([&]() -> Routine {
        // Waiting first makes the exception surface inside a frame and not inside StartRoutine.
        co_await engine::WaitForNextFrame();
        throw std::runtime_error("bad step");
    });
    host->StartRoutine(Forever(log));
    app.RunFrame(0.01f);
    app.RunFrame(0.01f);
    EXPECT_EQ(capture.Count(spdlog::level::err, "Routine on 'host' ended by an exception: bad step"), 1u);
    // The other routine ticks once at its start and once in each of two frames, so the exception
    // did not disturb it.
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(RoutineTest, LambdaCapturesLiveAsLongAsTheRoutine) {
    auto text = std::make_shared<std::string>("kept");
    // A coroutine lambda reads its captures through the closure object, which is a temporary here.
    // The closure must therefore be kept for as long as the routine runs, or text would dangle
    // after the wait.
    host->StartRoutine([this, text]() -> Routine {
        co_await engine::WaitForSeconds(0.02f);
        log.push_back(*text);
    });
    text.reset();
    for (int i = 0; i < 4; ++i) app.RunFrame(0.01f);
    EXPECT_EQ(log, (Steps{"kept"}));
}

TEST_F(RoutineTest, CannotStartOnAnInactiveObject) {
    engine::LogCapture capture;
    host->GetGameObject()->SetActive(false);
    EXPECT_TRUE(host->StartRoutine(Forever(log)).IsEmpty());
    // Creating the coroutine runs none of its body, so a refused start leaves no tick behind.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(capture.CountAtLeast(spdlog::level::err), 1u);
}

}  // namespace
