/*
 * Checks a queue that runs asynchronous jobs one at a time in call order. Enqueue returns a task
 * at once; the job's generator is called when the single permit is free, and the permit returns
 * when the job's own task ends, whether by result or fault. Continuations run in the application's
 * frames, so the tests complete a job by hand and then step frames to see its effects. Jobs
 * supplies such hand-completed jobs; other tests use ready results, coroutines or worker threads.
 */
#include "Source/lib/TaskQueue.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/Task.h"
#include "Engine/core/TaskCompletionSource.h"

namespace {

constexpr float FRAME = 0.25f;

// Result rethrows the exception stored in a faulted task, and this turns it into text for
// comparison.
std::string FaultText(const engine::Task<int>& task) {
    try {
        task.Result();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

// Jobs whose tasks the test completes by hand, recording when each generator was called.
struct Jobs {
    std::vector<int> started;
    // Sources are indexed by the order in which jobs start, not by id, and a slot exists only
    // after its generator has run. A test must therefore see the job start before it completes
    // sources[n].
    std::vector<engine::TaskCompletionSource<int>> sources;

    std::function<engine::Task<int>()> Job(int id) {
        // The generator keeps a pointer to this Jobs object, which must stay in place until the
        // queue has made its last call.
        return [this, id] {
            started.push_back(id);
            sources.emplace_back();
            return sources.back().GetTask();
        };
    }
};

class TaskQueueTest : public ::testing::Test {
protected:
    engine::Application app;
    TaskQueue queue;
    Jobs jobs;
};

TEST_F(TaskQueueTest, AnIdleQueueStartsTheJobInsideTheCall) {
    const engine::Task<int> task = queue.Enqueue(jobs.Job(1));
    EXPECT_EQ(jobs.started, std::vector<int>{1});
    EXPECT_FALSE(queue.IsIdle());
    jobs.sources[0].SetResult(42);
    // The job's result reaches the queue's task through a continuation, which needs a frame to
    // run.
    app.RunFrame(FRAME);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), 42);
    EXPECT_TRUE(queue.IsIdle());
}

TEST_F(TaskQueueTest, JobsQueuedWhileOneRunsStartInCallOrderEachAfterThePrevious) {
    const engine::Task<int> first = queue.Enqueue(jobs.Job(1));
    std::vector<engine::Task<int>> later;
    for (int id = 2; id <= 4; ++id) later.push_back(queue.Enqueue(jobs.Job(id)));
    app.RunFrame(FRAME);
    EXPECT_EQ(jobs.started, std::vector<int>{1});

    // The finished job's continuation frees the permit in one frame's queue pass, and the next
    // waiter resumes in the next one.
    for (int id = 1; id <= 3; ++id) {
        jobs.sources[id - 1].SetResult(id * 10);
        app.RunFrame(FRAME);
        EXPECT_EQ(jobs.started.size(), static_cast<std::size_t>(id));
        app.RunFrame(FRAME);
        ASSERT_EQ(jobs.started.size(), static_cast<std::size_t>(id + 1));
    }
    EXPECT_EQ(jobs.started, (std::vector<int>{1, 2, 3, 4}));
    jobs.sources[3].SetResult(40);
    app.RunFrame(FRAME);
    EXPECT_EQ(first.Result(), 10);
    // later[0] belongs to job 2, so index i holds (i + 2) * 10; the last, i = 2, is job 4 with 40.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(later[i].Result(), (i + 2) * 10);
}

TEST_F(TaskQueueTest, FailuresFaultOnlyTheirOwnTaskAndFreeThePermit) {
    const engine::Task<int> running = queue.Enqueue(jobs.Job(1));
    // The body only throws, so the return type must be written out; it would otherwise be deduced
    // as void.
    const engine::Task<int> throwsAtOnce =
        queue.Enqueue<int>([]() -> engine::Task<int> { throw std::runtime_error("no start"); });
    const engine::Task<int> faultsLater = queue.Enqueue(jobs.Job(2));
    const engine::Task<int> missing = queue.Enqueue<int>(std::function<engine::Task<int>()>());
    const engine::Task<int> noTask = queue.Enqueue<int>([] { return engine::Task<int>(); });
    const engine::Task<int> last = queue.Enqueue(jobs.Job(3));

    jobs.sources[0].SetResult(1);
    // The first frame frees the permit, the next resumes the job that throws at once, and the
    // third starts job 2. The throw must hand the permit on, or job 2 would never start.
    for (int i = 0; i < 3; ++i) app.RunFrame(FRAME);
    EXPECT_EQ(FaultText(throwsAtOnce), "no start");
    ASSERT_EQ(jobs.started, (std::vector<int>{1, 2}));

    jobs.sources[1].SetException(std::make_exception_ptr(std::runtime_error("late fault")));
    // Five frames cover the release by job 2 and the three waiters behind it: the missing
    // generator, the one returning an empty task, and job 3. The first two fail without starting
    // anything, yet each must pass the permit on.
    for (int i = 0; i < 5; ++i) app.RunFrame(FRAME);
    EXPECT_EQ(FaultText(faultsLater), "late fault");
    EXPECT_EQ(FaultText(missing), "TaskQueue: the task generator is missing");
    EXPECT_EQ(FaultText(noTask), "TaskQueue: the task generator returned no task");
    EXPECT_EQ(jobs.started, (std::vector<int>{1, 2, 3}));

    jobs.sources[2].SetResult(3);
    app.RunFrame(FRAME);
    EXPECT_EQ(last.Result(), 3);
    EXPECT_TRUE(queue.IsIdle());
}

TEST_F(TaskQueueTest, ResultsPassThroughUnchanged) {
    const engine::Task<std::string> text =
        queue.Enqueue([] { return engine::Task<std::string>::FromResult("exact text"); });
    bool ran = false;
    const engine::Task<void> nothing = queue.Enqueue([&ran]() -> engine::Task<void> {
        ran = true;
        co_return;
    });
    for (int i = 0; i < 4; ++i) app.RunFrame(FRAME);
    EXPECT_EQ(text.Result(), "exact text");
    EXPECT_TRUE(ran);
    EXPECT_TRUE(nothing.IsCompletedSuccessfully());
}

TEST_F(TaskQueueTest, WaitingJobsGoOnAfterTheQueueIsDestroyed) {
    auto owned = std::make_unique<TaskQueue>();
    owned->Enqueue(jobs.Job(1));
    const engine::Task<int> second = owned->Enqueue(jobs.Job(2));
    // The second job is still waiting for the permit here, so what it waits on has to outlive the
    // queue object.
    owned.reset();
    jobs.sources[0].SetResult(1);
    for (int i = 0; i < 2; ++i) app.RunFrame(FRAME);
    ASSERT_EQ(jobs.started, (std::vector<int>{1, 2}));
    jobs.sources[1].SetResult(2);
    app.RunFrame(FRAME);
    EXPECT_EQ(second.Result(), 2);
}

TEST_F(TaskQueueTest, WorkerJobsRunOneAtATimeInOrder) {
    std::atomic<int> running{0};
    std::atomic<bool> overlapped{false};
    std::mutex orderLock;
    std::vector<int> order;
    std::vector<engine::Task<int>> results;
    for (int i = 0; i < 50; ++i)
        results.push_back(queue.Enqueue([&, i] {
            return engine::RunOnWorker([&, i] {
                // fetch_add returns the count before the addition, so anything but 0 means another
                // job is between this line and the matching fetch_sub.
                if (running.fetch_add(1) != 0) overlapped = true;
                {
                    // The vector is written on worker threads; the lock keeps it intact even if
                    // jobs did overlap, so the test can report that as a failed check.
                    std::lock_guard lock(orderLock);
                    order.push_back(i);
                }
                running.fetch_sub(1);
                return i;
            });
        }));
    // Drain lets the current job finish on its worker, and the frame then runs the continuations
    // that start the next. The limit makes a stuck queue fail the checks below rather than hang.
    for (int frame = 0; frame < 1000 && !queue.IsIdle(); ++frame) {
        app.GetWorkers().Drain();
        app.RunFrame(FRAME);
    }
    EXPECT_FALSE(overlapped);
    std::vector<int> expected(50);
    for (int i = 0; i < 50; ++i) expected[static_cast<std::size_t>(i)] = i;
    EXPECT_EQ(order, expected);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(results[static_cast<std::size_t>(i)].Result(), i);
}

TEST(TaskQueueAcrossApplications, AQueueOutlivingItsApplicationIsNotLeftStuck) {
    TaskQueue queue;
    Jobs jobs;
    // Declared outside the inner scope so that the task's state can be read after its application
    // has gone.
    std::optional<engine::Task<int>> waiting;
    {
        engine::Application first;
        queue.Enqueue(jobs.Job(1));
        waiting = queue.Enqueue(jobs.Job(2));
        first.RunFrame(FRAME);
    }
    // The running job is dropped with its application: nothing waits for it any more.
    jobs.sources.clear();
    // The waiter can no longer be resumed, so its task ends in a fault instead of staying pending,
    // and job 2's generator is never called.
    EXPECT_TRUE(waiting->IsFaulted());
    EXPECT_EQ(jobs.started, std::vector<int>{1});
    EXPECT_TRUE(queue.IsIdle());

    engine::Application second;
    const engine::Task<int> next = queue.Enqueue(jobs.Job(3));
    EXPECT_EQ(jobs.started, (std::vector<int>{1, 3}));
    // The sources were cleared above, so index 0 now belongs to job 3.
    jobs.sources[0].SetResult(3);
    second.RunFrame(FRAME);
    EXPECT_EQ(next.Result(), 3);
}

}  // namespace
