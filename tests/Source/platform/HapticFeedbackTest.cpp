/*
 * Follows one haptic request through its fallbacks: first a tick from a view on the UI thread,
 * then a short vibration if no view gives one. Tests set up the simulated device by its fields,
 * call HapticVibrate, and read the device's counters and the captured log. The device and the
 * enable switch are static, so both are restored before and after each test.
 */
#include "Source/lib/Vibro/VibrationManager.h"

#include <chrono>

#include <gtest/gtest.h>

#include "Engine/core/LogCapture.h"
#include "Engine/platform/HapticDevice.h"

namespace {

using Managers::VibrationManager;

class HapticFeedbackTest : public testing::Test {
protected:
    void SetUp() override {
        engine::HapticDevice::Reset();
        VibrationManager::IsVibrationEnable = true;
    }
    void TearDown() override {
        engine::HapticDevice::Reset();
        VibrationManager::IsVibrationEnable = true;
    }
    static engine::HapticDevice& Device() { return engine::HapticDevice::Current(); }

    engine::LogCapture log;
};

TEST_F(HapticFeedbackTest, SwitchedOffMakesNoDeviceCall) {
    VibrationManager::IsVibrationEnable = false;
    VibrationManager::HapticVibrate();
    EXPECT_EQ(Device().feedbackRequests, 0);
    EXPECT_EQ(Device().vibrations, 0);
}

TEST_F(HapticFeedbackTest, TheViewsOwnTickComesFirst) {
    VibrationManager::HapticVibrate();
    EXPECT_EQ(Device().feedbackRequests, 1);
    EXPECT_EQ(Device().lastHapticConstant, 4) << "CLOCK_TICK";
    EXPECT_EQ(Device().vibrations, 0);
}

TEST_F(HapticFeedbackTest, DeclinedTickFallsBackToAShortVibration) {
    struct Case {
        const char* name;
        int sdkInt;
        bool amplitudeControl;
        int wantAmplitude;
    };
    // Android has VibrationEffect from API level 26 on. Level 33 therefore passes an amplitude, 40
    // when it can be controlled and -1 for the default, while level 25 has none to pass and is
    // expected to show -2.
    const Case cases[] = {
        {"with amplitude control", 33, true, 40},
        {"without amplitude control", 33, false, -1},
        {"old system, no effect object", 25, true, -2},
    };
    for (const Case& c : cases) {
        // Resets the counters for each case, and the settings too, so the refusal of feedback has
        // to be set again after it.
        engine::HapticDevice::Reset();
        Device().viewAcceptsFeedback = false;
        Device().sdkInt = c.sdkInt;
        Device().hasAmplitudeControl = c.amplitudeControl;
        VibrationManager::HapticVibrate();
        EXPECT_EQ(Device().vibrations, 1) << c.name;
        EXPECT_EQ(Device().lastVibrationMs, 20) << c.name;
        EXPECT_EQ(Device().lastAmplitude, c.wantAmplitude) << c.name;
    }
}

TEST_F(HapticFeedbackTest, TheTickReachesAViewOnTheUiThread) {
    Device().hasWindow = false;
    VibrationManager::HapticVibrate();
    EXPECT_EQ(Device().feedbackOnContentView, 1) << "without a window, the content view gives the tick";
    EXPECT_EQ(Device().vibrations, 0);

    // Counters carry over from the first call: one feedback request in total means that this
    // second call made none.
    Device().hasContentView = false;
    VibrationManager::HapticVibrate();
    EXPECT_EQ(Device().feedbackRequests, 1) << "no view at all: straight to the vibrator";
    EXPECT_EQ(Device().vibrations, 1);

    engine::HapticDevice::Reset();
    Device().viewFeedbackThrows = true;
    VibrationManager::HapticVibrate();
    EXPECT_EQ(Device().vibrations, 1) << "a view that throws answers no";
}

TEST_F(HapticFeedbackTest, ABusyUiThreadCostsAtMostTheWaitThenVibrates) {
    // The UI thread is held for 400 ms, longer than the caller waits. The limit of 390 ms proves
    // that the caller did not sit out the whole delay, and leaves 140 ms beyond the 250 ms wait
    // for a slow machine.
    Device().uiThreadBusy = std::chrono::milliseconds(400);
    const auto start = std::chrono::steady_clock::now();
    VibrationManager::HapticVibrate();
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(Device().vibrations, 1);
    EXPECT_LT(waited, std::chrono::milliseconds(390)) << "the game thread stops waiting at 250 ms";
    // The late tick runs on the UI thread, so its counter can be read only after that thread has
    // caught up.
    engine::HapticDevice::WaitForUiThread();
    EXPECT_EQ(Device().feedbackRequests, 1) << "the late answer still runs, safely, and is ignored";
}

TEST_F(HapticFeedbackTest, FailingVibratorIsTriedTwiceThenGivenUp) {
    Device().viewAcceptsFeedback = false;
    // More failures than attempts, so no try can succeed; the total of two warnings shows that a
    // third is not made.
    Device().failingVibrateCalls = 5;
    VibrationManager::HapticVibrate();
    EXPECT_EQ(log.CountContaining(spdlog::level::warn, "Vibrator call attempt 1 failed: "), 1u);
    EXPECT_EQ(log.CountContaining(spdlog::level::warn, "Vibrator call attempt 2 failed: "), 1u);
    EXPECT_EQ(log.CountContaining(spdlog::level::warn, "Vibrator call attempt"), 2u);
    EXPECT_TRUE(log.Contains(spdlog::level::warn, "Vibrator calls exhausted — may be HAL/driver issue on device"));
    EXPECT_EQ(Device().vibrations, 0);
}

// The steps share one device without a reset, so their order matters: the first two calls each
// vibrate, and the total still being 2 after the third shows that a missing vibrator is not
// driven.
TEST_F(HapticFeedbackTest, VibratorChecks) {
    Device().viewAcceptsFeedback = false;
    Device().hasVibratorThrows = true;
    VibrationManager::HapticVibrate();
    EXPECT_EQ(Device().vibrations, 1) << "a vibrator check that throws does not stop the fallback";

    Device().hasVibratorThrows = false;
    Device().hasAmplitudeControlThrows = true;
    VibrationManager::HapticVibrate();
    EXPECT_EQ(Device().lastAmplitude, -1) << "an amplitude check that throws counts as none";

    Device().hasVibrator = false;
    VibrationManager::HapticVibrate();
    EXPECT_TRUE(log.Contains(spdlog::level::warn, "Device reports no vibrator"));
    EXPECT_EQ(Device().vibrations, 2);

    Device().hasVibratorService = false;
    VibrationManager::HapticVibrate();
    EXPECT_TRUE(log.Contains(spdlog::level::warn, "Vibrator service is null"));
}

}  // namespace
