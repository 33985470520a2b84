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
    app.RunFrame(0.01f);
    app.RunFrame(0.01f);
    ASSERT_TRUE(chained.IsCompletedSuccessfully());
    EXPECT_EQ(chained.Result(), 3);

    Task<void> failing = WaitThenFail();
    app.RunFrame(0.01f);
    ASSERT_TRUE(failing.IsFaulted());
    EXPECT_THROW(failing.Result(), std::runtime_error);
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
    app.GetWorkers().Drain();
    EXPECT_TRUE(ranOn.empty()) << "nothing runs before the game thread pumps its queue";
    app.RunFrame(0.01f);
    EXPECT_EQ(ranOn, (std::vector<std::thread::id>{gameThread}));
    EXPECT_THROW(failing.Result(), std::runtime_error);
}

Task<void> AwaitThenCount(Task<void> awaited, std::shared_ptr<int> witness) {
    co_await awaited;
    ++*witness;
}

Task<void> ParkThenCount(std::shared_ptr<int> witness) {
    co_await engine::WaitForSeconds(100.0f);
    ++*witness;
}

TEST(Task, DroppedProducerFaultsItsTaskAndShutdownFreesParkedFrames) {
    auto witness = std::make_shared<int>(0);
    Task<void> orphaned;
    Task<void> parked;
    {
        Application app;
        {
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
    EXPECT_EQ(witness.use_count(), 1) << "every suspended frame released what it held";
    EXPECT_THROW(parked.Result(), engine::TaskAbandoned);
}

}  // namespace
