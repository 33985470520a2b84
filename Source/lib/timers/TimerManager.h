#pragma once

#include <memory>
#include <unordered_set>

#include "Engine/core/Component.h"
#include "Engine/core/Ref.h"
#include "Source/lib/timers/GoodTimer.h"

// Fires the one-shot game timers once a frame, each in the first frame at which it is due; one is
// placed in the game scene. Timers made during a pass are first tested in the next one. Its pending
// timers go with it when its scene is unloaded.
class TimerManager : public engine::Component {
public:
    // Adds the timer to the current manager (a timer already there stays once); nothing without one.
    static void RegisterTimer(const std::shared_ptr<GoodTimer>& timer);

    // The manager made last, or nullptr once it is destroyed.
    static TimerManager* GetInstance();

    std::size_t TimerCount() const { return timers.size(); }

protected:
    void Awake() override;
    void Update() override;

private:
    static inline engine::Ref<TimerManager> instance;

    std::unordered_set<std::shared_ptr<GoodTimer>> timers;
    std::unordered_set<std::shared_ptr<GoodTimer>> toRemove;
    std::unordered_set<std::shared_ptr<GoodTimer>> copy;
};
