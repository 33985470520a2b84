/*
 * Checks how tasks pass results, faults and abandonment between coroutines, worker threads and the
 * game thread. Completing a task only queues its waiting continuations, and RunFrame pumps that
 * queue on the calling thread, so tests must run frames before they look at the effects. Awaiting
 * a task that is already complete continues without a frame. The last tests cover work given to a
 * stopped pool and coroutines still suspended when the application goes away.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/Task.h"
#include "Engine/core/TaskCompletionSource.h"
#include "Engine/core/Waits.h"

namespace {

using engine::Application;
using engine::Task;
using engine::TaskCompletionSource;

// Taking the task by value keeps a handle to it in the coroutine frame while it is suspended.
Task<int> AddOne(Task<int> input) {
    const int value = co_await input;
    co_return value + 1;
}

Task<void> WaitThenFail() {
    co_await engine::WaitForNextFrame();
    throw std::runtime_error("late failure");
}

TEST(Task, CoroutinesChainResultsAndFaults) {
    Application app;
    TaskCompletionSource<int> source;
    Task<int> chained = AddOne(AddOne(source.GetTask()));
    EXPECT_FALSE(chained.IsCompleted());
    EXPECT_THROW(chained.Result(), std::logic_error);
    source.SetResult(1);
    EXPECT_FALSE(source.SetResult(2)) << "a task completes once";
    // The inner coroutine's completion queues the resumption of the outer one, so a second frame
    // leaves room for both links: 1 becomes 2, then 3.
    app.RunFrame(0.01f);
    app.RunFrame(0.01f);
    ASSERT_TRUE(chained.IsCompletedSuccessfully());
    EXPECT_EQ(chained.Result(), 3);

    Task<void> failing = WaitThenFail();
    app.RunFrame(0.01f);
    ASSERT_TRUE(failing.IsFaulted());
    EXPECT_THROW(failing.Result(), std::runtime_error);
    // No frame runs between the call and Result, so this only works if the await never suspends.
    EXPECT_EQ(AddOne(Task<int>::FromResult(4)).Result(), 5) << "a completed task is awaited without suspending";
}

TEST(Task, ContinuationsRunOnTheGameThreadAtThePump) {
    Application app;
    const auto gameThread = std::this_thread::get_id();
    std::vector<std::thread::id> ranOn;
    Task<std::string> work = engine::RunOnWorker([] { return std::string("written"); });
    work.ContinueWith([&](const Task<std::string>& t) {
        ranOn.push_back(std::this_thread::get_id());
        EXPECT_EQ(t.Result(), "written");
    });
    Task<int> failing = engine::RunOnWorker([]() -> int { throw std::runtime_error("disk full"); });
    // Draining waits until the workers have finished, so the empty list below shows that a
    // finished job still leaves its continuation to the pump.
    app.GetWorkers().Drain();
    EXPECT_TRUE(ranOn.empty()) << "nothing runs before the game thread pumps its queue";
    app.RunFrame(0.01f);
    EXPECT_EQ(ranOn, (std::vector<std::thread::id>{gameThread}));
    EXPECT_THROW(failing.Result(), std::runtime_error);
}

Task<int> AwaitDoubled(Task<int> work, std::vector<std::thread::id>& resumedOn) {
    const int value = co_await work;
    resumedOn.push_back(std::this_thread::get_id());
    co_return value * 2;
}

TEST(Task, WorkerResultsReachTheGameThreadHoweverTheyInterleave) {
    Application app;
    std::vector<std::thread::id> resumedOn;
    std::vector<Task<int>> awaited;
    std::vector<Task<int>> continued;
    int continuations = 0;
    for (int i = 0; i < 200; ++i) {
        awaited.push_back(AwaitDoubled(engine::RunOnWorker([i] { return i; }), resumedOn));
        // Some of these are already complete when the continuation is added, some not.
        continued.push_back(engine::RunOnWorker([i] { return i; }));
        // A plain int is enough because continuations run on the game thread only.
        continued.back().ContinueWith([&continuations](const Task<int>&) { ++continuations; });
    }
    for (int frame = 0; frame < 1000 && continuations < 200; ++frame) app.RunFrame(0.01f);
    // The loop stops as soon as the continuations are counted, when some awaited jobs may still be
    // pending. Draining and pumping once more lets those coroutines finish.
    app.GetWorkers().Drain();
    app.RunFrame(0.01f);
    EXPECT_EQ(continuations, 200);
    ASSERT_EQ(resumedOn.size(), 200u);
    for (const auto& id : resumedOn) EXPECT_EQ(id, std::this_thread::get_id());
    for (int i = 0; i < 200; ++i) EXPECT_EQ(awaited[static_cast<std::size_t>(i)].Result(), 2 * i);
}

TEST(Task, WorkHandedToAStoppedPoolRunsAtOnce) {
    Application app;
    app.Shutdown();
    const auto caller = std::this_thread::get_id();
    // No frame runs after the shutdown, so the job has to complete inside this call, on the
    // calling thread.
    Task<std::thread::id> late = engine::RunOnWorker([] { return std::this_thread::get_id(); });
    ASSERT_TRUE(late.IsCompletedSuccessfully()) << "a save asked for during shutdown is still written";
    EXPECT_EQ(late.Result(), caller);
}

Task<void> AwaitThenCount(Task<void> awaited, std::shared_ptr<int> witness) {
    // If the awaited task is faulted, this throws and the increment is skipped. Destroying the
    // frame then releases its share of the witness.
    co_await awaited;
    ++*witness;
}

Task<void> ParkThenCount(std::shared_ptr<int> witness) {
    co_await engine::WaitForSeconds(100.0f);
    ++*witness;
}

TEST(Task, DroppedProducerFaultsItsTaskAndShutdownFreesParkedFrames) {
    auto witness = std::make_shared<int>(0);
    // Both tasks are declared outside the application's scope, so their state can be examined
    // after it is destroyed.
    Task<void> orphaned;
    Task<void> parked;
    {
        Application app;
        {
            // The source is destroyed at the end of this block without setting a result, which
            // faults the task it handed out.
            TaskCompletionSource<void> source;
            orphaned = AwaitThenCount(source.GetTask(), witness);
        }
        app.RunFrame(0.01f);
        ASSERT_TRUE(orphaned.IsFaulted());
        EXPECT_THROW(orphaned.Result(), engine::TaskAbandoned);

        parked = ParkThenCount(witness);
        app.RunFrame(0.01f);
        EXPECT_FALSE(parked.IsCompleted());
    }
    EXPECT_EQ(*witness, 0);
    // Only the local pointer is left, so neither coroutine frame leaked.
    EXPECT_EQ(witness.use_count(), 1) << "every suspended frame released what it held";
    EXPECT_THROW(parked.Result(), engine::TaskAbandoned);
}

}  // namespace
