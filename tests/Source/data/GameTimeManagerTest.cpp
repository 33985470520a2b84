/*
 * Runs an engine application frame by frame with chosen frame lengths and checks how
 * GameTimeManager advances the game clocks, picks the time scale and times delays. Pauses and
 * slow-downs are entries on a static stack; with the stack empty, the target scale chosen from the
 * frame rate applies. That stack, the target and the live store outlive a test, so the fixture
 * resets them before and after.
 */
#include <coroutine>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/LogCapture.h"
#include "Engine/core/Routine.h"
#include "Engine/core/Shader.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/data/GameTimeManager.h"

namespace {

// StartRoutine needs a component to run on; this one adds no behaviour of its own that could
// disturb the timing.
class Host : public engine::Component {};

class GameTimeManagerTest : public testing::Test {
protected:
    GameTimeManagerTest()
    {
        GlobalDataStore::ds = DataStore();
        GameTimeManager::slowTimeStack.clear();
        GameTimeManager::targetTimeScale = 1;
        manager = engine::GameObject::Create("GameTimeManager")->AddComponent<GameTimeManager>();
        host = engine::GameObject::Create("host")->AddComponent<Host>();
    }
    ~GameTimeManagerTest() override
    {
        GameTimeManager::slowTimeStack.clear();
        GameTimeManager::targetTimeScale = 1;
        GlobalDataStore::ds = DataStore();
    }

    // The delta is the real length of a frame. The scaled time that passes also depends on the
    // time scale then in force.
    void RunFrames(int count, float delta)
    {
        for (int i = 0; i < count; ++i) app.RunFrame(delta);
    }
    float EngineScale() { return app.GetClock().TimeScale(); }

    // Being a member, the application exists before the constructor body creates game objects and
    // outlives the destructor body.
    engine::Application app;
    GameTimeManager* manager = nullptr;
    Host* host = nullptr;
};

TEST_F(GameTimeManagerTest, ClockAdvancesByScaledTimeAndStandsStillWhilePaused)
{
    GlobalDataStore::ds.elapsedGameTime = 10;
    GlobalDataStore::ds.totalElapsedGameTime = 100;
    // Four frames of 0.25 s at scale 1 add one second to both clocks.
    RunFrames(4, 0.25f);
    EXPECT_DOUBLE_EQ(GlobalDataStore::ds.elapsedGameTime, 11.0);
    EXPECT_DOUBLE_EQ(GlobalDataStore::ds.totalElapsedGameTime, 101.0);

    GameTimeManager::Pause();
    RunFrames(1, 0.25f);
    // Four running frames and one paused frame make 5 * 0.25 = 1.25 s of real time.
    EXPECT_EQ(engine::Shader::GetGlobalFloat("_UnscaledTime"), 1.25f) << "materials see real time, paused or not";
    RunFrames(10, 0.25f);
    EXPECT_DOUBLE_EQ(GlobalDataStore::ds.elapsedGameTime, 11.0);
    EXPECT_DOUBLE_EQ(GlobalDataStore::ds.totalElapsedGameTime, 101.0);

    // A store installed meanwhile is the one that advances from then on.
    GameTimeManager::Unpause();
    GlobalDataStore::ds = DataStore();
    RunFrames(2, 0.25f);
    EXPECT_DOUBLE_EQ(GlobalDataStore::ds.elapsedGameTime, 0.5);
}

// A rate of 38 lowers the target and 60 restores it, while 42 leaves it as it was, so a rate
// hovering near one limit does not flip the scale back and forth. Frame 50 falls at about 1.3 s,
// so the engine keeps its old scale until the 2 s start-up span is over; after 90 frames, about
// 2.4 s, it follows.
TEST_F(GameTimeManagerTest, SlowFrameRateLowersTheTargetAndOnlyAFastOneRaisesItAgain)
{
    RunFrames(49, 1.0f / 38);
    EXPECT_EQ(GameTimeManager::targetTimeScale, 1.0f) << "the first 50 frames are not judged";
    RunFrames(1, 1.0f / 38);
    EXPECT_EQ(manager->GetFps(), 38.0f);
    EXPECT_EQ(GameTimeManager::targetTimeScale, GameTimeManager::SLOW_TIME_SCALE);
    EXPECT_EQ(EngineScale(), 1.0f) << "no change in the first 2 s after start-up";
    RunFrames(40, 1.0f / 38);
    EXPECT_EQ(EngineScale(), GameTimeManager::SLOW_TIME_SCALE);

    // A hundred frames are enough to push the earlier ones out of the measured rate, which then
    // reads exactly 42.
    RunFrames(100, 1.0f / 42);
    EXPECT_EQ(manager->GetFps(), 42.0f);
    EXPECT_EQ(GameTimeManager::targetTimeScale, GameTimeManager::SLOW_TIME_SCALE) << "40..45 keeps the target";

    RunFrames(100, 1.0f / 60);
    EXPECT_EQ(GameTimeManager::targetTimeScale, 1.0f);
    EXPECT_EQ(EngineScale(), 1.0f);
}

// While an entry is on the stack, a new target is only remembered. After 61 frames the target has
// dropped but the slow-down scale still holds; the target takes effect when the stack runs empty.
TEST_F(GameTimeManagerTest, TargetChangeWaitsForTheSlowDownToEnd)
{
    RunFrames(130, 1.0f / 60);  // past the start-up interval
    GameTimeManager::SlowDownTime(3);
    RunFrames(1, 1.0f / 30);
    EXPECT_EQ(EngineScale(), GameTimeManager::SLOW_DOWN_TIME_SCALE);
    RunFrames(60, 1.0f / 30);
    EXPECT_EQ(GameTimeManager::targetTimeScale, GameTimeManager::SLOW_TIME_SCALE);
    EXPECT_EQ(EngineScale(), GameTimeManager::SLOW_DOWN_TIME_SCALE);
    // 3 s of scaled time at 0.5 last 6 real seconds.
    RunFrames(120, 1.0f / 30);
    EXPECT_TRUE(GameTimeManager::slowTimeStack.empty());
    EXPECT_EQ(EngineScale(), GameTimeManager::SLOW_TIME_SCALE);
}

// Two slow-downs do not multiply to quarter speed. At half speed a 0.125 s frame adds 0.0625 s:
// after 4 + 14 frames the first has had 1.125 s and is over, while the second stands at 0.875 s.
// Eight more frames bring the second to 1.375 s.
TEST_F(GameTimeManagerTest, OverlappingSlowDownsHoldHalfSpeedUntilBothEnd)
{
    GameTimeManager::SlowDownTime(1);
    RunFrames(4, 0.125f);  // 0.25 s scaled
    GameTimeManager::SlowDownTime(1);
    RunFrames(14, 0.125f);  // the first ends after 1 s scaled
    EXPECT_EQ(GameTimeManager::slowTimeStack.size(), 1u);
    EXPECT_EQ(EngineScale(), GameTimeManager::SLOW_DOWN_TIME_SCALE);
    RunFrames(8, 0.125f);
    EXPECT_TRUE(GameTimeManager::slowTimeStack.empty());
    EXPECT_EQ(EngineScale(), 1.0f);
}

TEST_F(GameTimeManagerTest, UnpauseWithoutAPauseWarnsAndChangesNothing)
{
    engine::LogCapture log;
    GameTimeManager::Unpause();
    EXPECT_TRUE(log.Contains(spdlog::level::warn, "Unpause occured without a matching slow/pause event"));
    EXPECT_EQ(EngineScale(), 1.0f);

    // Pauses nest, so two of them take two calls of Unpause before time runs again.
    GameTimeManager::Pause();
    GameTimeManager::Pause();
    GameTimeManager::Unpause();
    EXPECT_EQ(EngineScale(), 0.0f) << "the next entry down is applied";
    GameTimeManager::Unpause();
    EXPECT_EQ(EngineScale(), 1.0f);
}

// The routine keeps a reference to the log, so the vector must outlive it. It notes the frame in
// which it resumes, which lets the test check the exact frame and not just that the delay ended.
engine::Routine AwaitDelay(std::vector<std::string>& log, float seconds, bool unscaled)
{
    log.push_back("start");
    co_await GameTimeManager::Delay(seconds, unscaled);
    log.push_back("done@" + std::to_string(engine::Application::Current().GetClock().FrameCount()));
}

TEST_F(GameTimeManagerTest, DelayCountsFrameDurationsFromTheCallingFrame)
{
    std::vector<std::string> log;
    RunFrames(1, 0.02f);
    // Started after frame 1, whose 0.02 s counts. Frames 1 to 3 add up to 0.06 s, the first total
    // above 0.05, and the routine goes on in frame 4.
    host->StartRoutine(AwaitDelay(log, 0.05f, false));
    RunFrames(2, 0.02f);
    EXPECT_EQ(log.size(), 1u);
    RunFrames(1, 0.02f);
    EXPECT_EQ(log.back(), "done@4") << "the calling frame and the next two add 0.06 s";

    log.clear();
    host->StartRoutine(AwaitDelay(log, 0, false));
    EXPECT_EQ(log.back(), "done@4") << "a zero delay is over at once";

    log.clear();
    // One paused frame is run before the routines start, because the calling frame counts: frame 4
    // ran at full speed and would give the scaled delay 0.02 s.
    GameTimeManager::Pause();
    RunFrames(1, 0.02f);
    host->StartRoutine(AwaitDelay(log, 0.05f, false));
    host->StartRoutine(AwaitDelay(log, 0.05f, true));
    RunFrames(20, 0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "start", "done@8"})) << "only the unscaled delay runs paused";
    GameTimeManager::Unpause();
    // Three running frames gather the 0.06 s the scaled delay needs, and it resumes in the fourth.
    // The log then holds two starts and two ends.
    RunFrames(4, 0.02f);
    EXPECT_EQ(log.size(), 4u);
}

}  // namespace
