/*
 * Two sources set the engine's time scale: a stack of temporary scales and a target chosen from
 * the measured frame rate. The stack wins while it has entries. Update advances the saved clocks,
 * records the frame's real duration, then reconsiders the target. Every pause or slow-down needs
 * one matching Unpause.
 */
#include "Source/data/GameTimeManager.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "Engine/core/Shader.h"
#include "Engine/core/Time.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/tools/CoroutineHelper.h"

void GameTimeManager::Pause()
{
    SetTimeScale(0);
}

void GameTimeManager::Unpause()
{
    if (slowTimeStack.empty()) {
        spdlog::warn("Unpause occured without a matching slow/pause event");
        return;
    }
    // Removes the top entry, whoever pushed it: with 0.5 then 0 stacked, the first call restores
    // 0.5, the second the target.
    slowTimeStack.pop_back();
    ApplyTimeScale(slowTimeStack.empty() ? targetTimeScale : slowTimeStack.back());
}

void GameTimeManager::SlowDownTime(float durationSec)
{
    SetTimeScale(SLOW_DOWN_TIME_SCALE);
    CoroutineHelper::After(durationSec, Unpause);
}

GameTimeDelay GameTimeManager::Delay(float seconds, bool useUnscaledTime)
{
    return GameTimeDelay(seconds, useUnscaledTime);
}

void GameTimeManager::SetTimeScale(float scale)
{
    ApplyTimeScale(scale);
    slowTimeStack.push_back(scale);
}

void GameTimeManager::ApplyTimeScale(float scale)
{
    engine::Time::SetTimeScale(scale);
}

void GameTimeManager::Start()
{
    ApplyTimeScale(targetTimeScale);
    frameDeltaTimeArray.fill(0);
}

void GameTimeManager::Update()
{
    DataStore& ds = GlobalDataStore::ds;
    const double scaledDelta = engine::Time::DeltaTime();
    ds.elapsedGameTime += scaledDelta;
    ds.totalElapsedGameTime += scaledDelta;
    engine::Shader::SetGlobalFloat(UNSCALED_TIME_SHADER_VALUE, engine::Time::UnscaledTimeSinceStart());

    frameDeltaTimeArray[lastFrameIndex] = engine::Time::UnscaledDeltaTime();
    lastFrameIndex = (lastFrameIndex + 1) % FRAME_WINDOW;
    passedFrames = passedFrames + 1 >= PASSED_FRAMES_LIMIT ? FRAME_WINDOW : passedFrames + 1;
    // nearbyint rounds halves to the even neighbour under the default rounding mode.
    _fps = std::nearbyint(CalculateFPS());
    UpdateMaxTimeScale();
}

float GameTimeManager::CalculateFPS() const
{
    float sum = 0;
    // Unfilled entries are 0 and inflate the rate: ten frames of 0.02 s give 50 / 0.2 = 250, a
    // full window gives 50.
    for (const float delta : frameDeltaTimeArray) sum += delta;
    return static_cast<float>(FRAME_WINDOW) / sum;
}

void GameTimeManager::UpdateMaxTimeScale()
{
    if (passedFrames < FRAME_WINDOW) return;
    // Rates from 40 to 45 keep the current target, which prevents flicker between the two. The
    // 0.81 bound makes 0.8f count as already slowed.
    if (_fps > FAST_FPS && targetTimeScale != 1) {
        targetTimeScale = 1;
        targetPending = true;
    } else if (_fps < SLOW_FPS && static_cast<double>(targetTimeScale) > 0.81) {
        targetTimeScale = SLOW_TIME_SCALE;
        targetPending = true;
    }
    // While a slow-down or pause is in force the target waits for the stack to empty (Unpause).
    if (!targetPending || !slowTimeStack.empty()) return;
    const float now = engine::Time::UnscaledTimeSinceStart();
    // The pending flag stays set here, so the change is tried again next frame.
    if (now - _lastChangeTime <= MIN_CHANGE_INTERVAL_SEC) return;
    ApplyTimeScale(targetTimeScale);
    _lastChangeTime = now;
    targetPending = false;
}
