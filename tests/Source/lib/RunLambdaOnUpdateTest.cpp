/*
 * Checks when registered lambdas run, in which order, and what removes them, by stepping an
 * application frame by frame. AddLambda hands an entry to the controller component, whose pass in
 * each frame runs the entries that are due, the last added first. An entry leaves through expiry,
 * removal, a failure or the loss of its owner. Entries added or removed during a pass take effect
 * in the next one. The controller has to exist before AddLambda is called; otherwise the entry is
 * returned but not registered.
 */
#include "Source/lib/RunLambdaOnUpdate.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/Component.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/LogCapture.h"
#include "Source/lib/RunLambdaOnUpdateController.h"

namespace {

// One eighth is exact in binary, so clock times add up without rounding and the tests can compare
// floats for equality.
constexpr float FRAME = 0.125f;
const char* const FAILURE = "Encountered exception in a lambda method. Deleting the lambda. $";

RunLambdaOnUpdateController* PlaceController() {
    return engine::GameObject::Create("lambdas")->AddComponent<RunLambdaOnUpdateController>();
}

// Running at once still needs tickRate to have passed on the clock: added at time 0 with rate 0.2,
// the first run comes at 0.25, but added at 0.25 it comes at 0.375. An entry told to wait counts
// from the time it was added, so 0.25 gives 0.5. A destroyTimer of -1 keeps the entry for good,
// while -0.5 ends it after one pass.
TEST(RunLambdaOnUpdateSchedule, FollowsTickRateAndExpiry) {
    struct Case {
        const char* name;
        int startFrame;
        float tickRate;
        bool runImmediately;
        float destroyTimer;
        std::vector<float> want;
    };
    const Case cases[] = {
        {"every frame", 0, -1.0f, true, -1.0f, {0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f}},
        // A run needs more than 0.2 s since the last one, so runs come every second frame.
        {"ticking", 0, 0.2f, true, -1.0f, {0.25f, 0.5f, 0.75f}},
        {"ticking, runs at once", 2, 0.2f, true, -1.0f, {0.375f, 0.625f}},
        {"ticking, first run waits", 2, 0.2f, false, -1.0f, {0.5f, 0.75f}},
        {"ticking, expiring", 0, 0.2f, true, 0.5f, {0.25f, 0.5f}},
        {"expires after one pass", 0, -1.0f, true, 0.0f, {0.125f}},
        {"expires after one pass, not due", 0, 0.2f, true, -0.5f, {}},
        // Exactly tickRate past the last run is not enough.
        {"tick equal to two frames", 0, 0.25f, true, -1.0f, {0.375f, 0.75f}},
    };
    for (const Case& c : cases) {
        // A new application for each case starts the clock at 0 and leaves no entries behind from
        // the case before.
        engine::Application app;
        PlaceController();
        for (int i = 0; i < c.startFrame; ++i) app.RunFrame(FRAME);
        std::vector<float> times;
        RunLambdaOnUpdate::AddLambda(nullptr, [&] { times.push_back(app.GetClock().Time()); }, c.tickRate,
                                     c.runImmediately, c.destroyTimer);
        // Frames before and after the registration add up to six, so the last possible run is at
        // 0.75 s in each case.
        for (int i = c.startFrame; i < 6; ++i) app.RunFrame(FRAME);
        EXPECT_EQ(times, c.want) << c.name;
    }
}

class RunLambdaOnUpdateTest : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse: the log capture spans the
    // application's whole life, and the controller can only be placed once the application exists.
    engine::LogCapture log;
    engine::Application app;
    RunLambdaOnUpdateController* controller = PlaceController();
};

TEST_F(RunLambdaOnUpdateTest, AtTimeScaleZeroOnlyEveryFrameEntriesRun) {
    int everyFrame = 0;
    int ticking = 0;
    app.GetClock().SetTimeScale(0.0f);
    // Scaled time stands still, so the 0.1 s expiry is never reached and the entry is still
    // registered after four runs.
    RunLambdaOnUpdate::AddLambda(nullptr, [&] { ++everyFrame; }, -1.0f, true, 0.1f);
    // A rate of 0 still needs more than 0 s since the last run. With the clock stopped the
    // difference stays 0, so the entry never becomes due, unlike one with a negative rate.
    RunLambdaOnUpdate::AddLambda(nullptr, [&] { ++ticking; }, 0.0f, true, -1.0f);
    for (int i = 0; i < 4; ++i) app.RunFrame(FRAME);
    EXPECT_EQ(everyFrame, 4);
    EXPECT_EQ(ticking, 0);
    EXPECT_EQ(controller->GetLambdas().size(), 2u);
}

TEST_F(RunLambdaOnUpdateTest, EntriesRunLastAddedFirstAndChangesWaitForTheNextPass) {
    std::vector<char> order;
    std::shared_ptr<RunLambdaOnUpdate> a;
    a = RunLambdaOnUpdate::AddLambda(nullptr, [&] { order.push_back('a'); });
    RunLambdaOnUpdate::AddLambda(nullptr, [&] {
        order.push_back('b');
        // Removed by an entry visited earlier, a still runs in this pass.
        controller->RemoveLambda(a);
        // Removing the same entry a second time has no effect.
        controller->RemoveLambda(a);
    });
    bool added = false;
    RunLambdaOnUpdate::AddLambda(nullptr, [&] {
        order.push_back('c');
        if (!added) RunLambdaOnUpdate::AddLambda(nullptr, [&] { order.push_back('d'); });
        added = true;
    });
    app.RunFrame(FRAME);
    EXPECT_EQ(order, (std::vector<char>{'c', 'b', 'a'}));
    order.clear();
    app.RunFrame(FRAME);
    EXPECT_EQ(order, (std::vector<char>{'d', 'c', 'b'}));

    // Removing an unknown entry does nothing; one appended again after its removal runs again.
    controller->RemoveLambda(std::make_shared<RunLambdaOnUpdate>());
    // The entry goes to the end of the list again, and since the pass starts from the end, it now
    // runs first.
    controller->AddLambda(a);
    order.clear();
    app.RunFrame(FRAME);
    EXPECT_EQ(order, (std::vector<char>{'a', 'd', 'c', 'b'}));
}

TEST_F(RunLambdaOnUpdateTest, AFailingOrUnsetLambdaIsLoggedOnceAndDropped) {
    int failures = 0;
    int healthy = 0;
    RunLambdaOnUpdate::AddLambda(nullptr, [&] {
        ++failures;
        throw std::runtime_error("oops");
    });
    RunLambdaOnUpdate::AddLambda(nullptr, nullptr);
    // Added last, this entry runs before the two failing ones, and their removal must not cost it
    // a turn in later frames.
    RunLambdaOnUpdate::AddLambda(nullptr, [&] { ++healthy; });
    for (int i = 0; i < 3; ++i) app.RunFrame(FRAME);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(healthy, 3);
    EXPECT_EQ(log.Count(spdlog::level::info, std::string(FAILURE) + "oops"), 1u);
    // One message is for the thrown error and one for the unset lambda. Three frames give no more
    // than that because each is dropped at its first failure.
    EXPECT_EQ(log.CountContaining(spdlog::level::info, FAILURE), 2u);
    EXPECT_EQ(controller->GetLambdas().size(), 1u);
}

TEST_F(RunLambdaOnUpdateTest, AnEntryWhoseOwnerIsDestroyedIsDroppedUnrun) {
    // What the lambda touches lives on its owner: running it after the owner has gone would read
    // freed memory.
    struct Counter : engine::Component {
        int value = 0;
    };
    engine::GameObject* owner = engine::GameObject::Create("flash");
    Counter* counter = owner->AddComponent<Counter>();
    int runs = 0;
    RunLambdaOnUpdate::AddLambda(owner, [counter, &runs] {
        ++counter->value;
        ++runs;
    });
    app.RunFrame(FRAME);
    EXPECT_EQ(runs, 1);

    owner->Destroy();
    for (int i = 0; i < 3; ++i) app.RunFrame(FRAME);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(controller->GetLambdas().empty());
}

TEST_F(RunLambdaOnUpdateTest, WithoutAControllerTheEntryIsReturnedUnregistered) {
    controller->GetGameObject()->Destroy();
    // This frame lets the destruction take effect and moves the clock to 0.125, the time expected
    // in lastLambdaRun below.
    app.RunFrame(FRAME);
    int runs = 0;
    const auto entry = RunLambdaOnUpdate::AddLambda(nullptr, [&runs] { ++runs; }, 0.5f, false, 2.0f);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->tickRate, 0.5f);
    EXPECT_EQ(entry->destroyTimer, 2.0f);
    EXPECT_EQ(entry->lastLambdaRun, 0.125f);
    app.RunFrame(FRAME);
    EXPECT_EQ(runs, 0);
}

}  // namespace
