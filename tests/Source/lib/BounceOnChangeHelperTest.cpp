/*
 * Checks how a value change turns into a scale pop, using real timers driven by hand-run frames. A
 * change passed to OnUpdate moves the spring's target away from 1, and a timer later brings it
 * back; helpers of the same value type queue their pops 0.05 s apart. The tests read the spring's
 * target and animation flag rather than the scale, except where Tick is called to move the
 * container.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/core/Application.h"
#include "Engine/core/GameObject.h"
#include "Source/lib/BounceOnChangeHelper.h"
#include "Source/lib/timers/TimerManager.h"

namespace {

class BounceOnChangeHelperTest : public testing::Test {
protected:
    // The delayed pops and the return to 1 are checked as frames pass, so the timer component has
    // to be placed before a test creates its helpers.
    void SetUp() override { engine::GameObject::Create("timers")->AddComponent<TimerManager>(); }

    engine::GameObject* Container(const char* name) { return engine::GameObject::Create(name); }

    void Frames(int count, float deltaTime = 0.01f)
    {
        for (int i = 0; i < count; ++i) app.RunFrame(deltaTime);
    }

    engine::Application app;
    std::shared_ptr<SpringConfig> config = std::make_shared<SpringConfig>();
};

TEST_F(BounceOnChangeHelperTest, OnlyChangesFromTheLastValueBounce)
{
    BounceOnChangeHelper<int> helper(config, Container("badge")->GetTransform());
    helper.OnUpdate(0);
    EXPECT_FALSE(helper.GetSpring().isAnimating) << "the type's default is no change";
    helper.OnUpdate(5);
    EXPECT_EQ(helper.GetSpring().to, 1.2f) << "a positive pop targets 1.2 by default";
    Frames(10);
    helper.OnUpdate(5);
    EXPECT_EQ(helper.GetSpring().to, 1.2f);
    // Together with the 10 frames above this makes 0.35 s. Had the repeated 5 started a new pop at
    // 0.1 s, its return would be due at 0.4 s and the target would still be 1.2 here.
    Frames(25);
    EXPECT_EQ(helper.GetSpring().to, 1.0f) << "0.3 s after the pop, the target returns to 1";
}

TEST_F(BounceOnChangeHelperTest, PopsOfOneTypeTakeTurnsAndOtherTypesDoNot)
{
    engine::GameObject* a = Container("a");
    auto shrink = std::make_shared<BounceConfig<int>>();
    // With this rule 0 to 5 is a positive pop with target 1.2, and 5 to 3 is a shrink with target
    // 0.95.
    shrink->doPositiveBounce = [](const int& now, const int& before) { return now > before; };
    BounceOnChangeHelper<int> first(config, a->GetTransform(), shrink);
    BounceOnChangeHelper<int> second(config, Container("b")->GetTransform());
    BounceOnChangeHelper<float> other(config, Container("c")->GetTransform());

    first.OnUpdate(5);
    first.OnUpdate(3);
    second.OnUpdate(1);
    other.OnUpdate(2.0f);
    EXPECT_EQ(first.GetSpring().to, 1.2f);
    EXPECT_FALSE(second.GetSpring().isAnimating) << "waits its turn";
    EXPECT_TRUE(other.GetSpring().isAnimating) << "a float never waits for an int";

    Frames(4);
    EXPECT_EQ(first.GetSpring().to, 1.2f) << "not before 0.05 s";
    Frames(2);  // just past 0.05 s: the second pop of the first helper, a shrink
    EXPECT_EQ(first.GetSpring().to, 0.95f);
    EXPECT_FALSE(second.GetSpring().isAnimating);
    Frames(5);
    EXPECT_TRUE(second.GetSpring().isAnimating) << "third in line, 0.1 s after the first";

    first.Tick();
    EXPECT_NE(a->GetTransform().localScale.x, 1.0f) << "the container follows the spring";
}

TEST_F(BounceOnChangeHelperTest, PausedGameHoldsQueuedPopsAndTheReturn)
{
    BounceOnChangeHelper<bool> one(config, Container("a")->GetTransform());
    BounceOnChangeHelper<bool> two(config, Container("b")->GetTransform());
    one.OnUpdate(true);
    two.OnUpdate(true);
    app.GetClock().SetTimeScale(0.0f);
    // 100 frames are a full second of unscaled time, far past both the 0.05 s turn and the 0.3 s
    // return, so only scaled time can be holding them back.
    Frames(100);
    EXPECT_FALSE(two.GetSpring().isAnimating);
    EXPECT_EQ(one.GetSpring().to, 1.2f);
    app.GetClock().SetTimeScale(1.0f);
    Frames(6);
    EXPECT_TRUE(two.GetSpring().isAnimating);
}

}  // namespace
