/*
 * Keeps pending timers in a set, and each frame fires the due ones from a snapshot and then erases
 * them. The set has no order, so timers due in the same frame fire in no fixed sequence.
 */
#include "Source/lib/timers/TimerManager.h"

#include <exception>

#include <spdlog/spdlog.h>

#include "Engine/core/ExceptionText.h"

void TimerManager::RegisterTimer(const std::shared_ptr<GoodTimer>& timer) {
    if (TimerManager* manager = GetInstance(); manager && timer) manager->timers.insert(timer);
}

TimerManager* TimerManager::GetInstance() {
    TimerManager* manager = instance.Get();
    return manager && !manager->IsDestroying() ? manager : nullptr;
}

void TimerManager::Awake() { instance = this; }

void TimerManager::Update() {
    toRemove.clear();
    copy.clear();
    // A callback may register a new timer, and inserting into the set being walked could
    // invalidate its iterators.
    copy.insert(timers.begin(), timers.end());
    for (const auto& timer : copy) {
        if (!timer->IsFinished()) continue;
        try {
            timer->InvokeCallback();
        } catch (...) {
            spdlog::warn("Timer had an exception when executing. Ignoring. ${}",
                         engine::ExceptionText(std::current_exception()));
        }
        // Reached after an exception too, so a throwing timer is not fired again.
        toRemove.insert(timer);
    }
    for (const auto& timer : toRemove) timers.erase(timer);
    // Fired timers let go of their callbacks now rather than at the next pass.
    toRemove.clear();
    copy.clear();
}
