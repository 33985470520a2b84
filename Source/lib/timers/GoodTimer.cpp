/*
 * Creates timers stamped with the current game time and registers them with the manager, which
 * polls them and invokes the callback.
 */
#include "Source/lib/timers/GoodTimer.h"

#include <utility>

#include "Engine/core/Time.h"
#include "Source/lib/timers/TimerManager.h"

GoodTimer::GoodTimer(Key, float waitTimeSec, std::function<void()> callback, float startTime)
    : waitTimeSec(waitTimeSec), callback(std::move(callback)), startTime(startTime) {}

std::shared_ptr<GoodTimer> GoodTimer::Create(float waitTimeSec, std::function<void()> callback) {
    auto timer = std::make_shared<GoodTimer>(Key{}, waitTimeSec, std::move(callback), engine::Time::TimeSinceStart());
    TimerManager::RegisterTimer(timer);
    return timer;
}

void GoodTimer::InvokeCallback() {
    // A cancelled timer stays registered until it is due, then is dropped without a call.
    if (!isCanceled) callback();
}

// Started at 10 with a wait of 2.5, it is due from 12.5 on.
bool GoodTimer::IsFinished() const { return startTime + waitTimeSec <= engine::Time::TimeSinceStart(); }
