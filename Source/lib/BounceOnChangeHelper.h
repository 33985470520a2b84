#pragma once

#include <memory>
#include <utility>

#include "Engine/core/Ref.h"
#include "Engine/core/Time.h"
#include "Engine/core/Transform.h"
#include "Source/Springs/Spring.h"
#include "Source/lib/BounceConfig.h"
#include "Source/lib/timers/GoodTimer.h"
#include "Source/lib/timers/TimerManager.h"

// Pops a scale container on a spring whenever a watched value changes, and springs it back after
// BOUNCE_DELAY. Pops of every helper watching the same type take turns, debounceTime apart, so a
// burst of changes pops one after another instead of all at once.
template <typename T>
class BounceOnChangeHelper {
public:
    static constexpr float BOUNCE_DELAY = 0.3f;

    BounceOnChangeHelper(std::shared_ptr<SpringConfig> springConfig, engine::Transform& scaleContainer,
                         std::shared_ptr<BounceConfig<T>> bounceConfig = nullptr)
        : state(std::make_shared<State>(std::move(springConfig))),
          scaleContainer(&scaleContainer.GetGameObject()),
          bounceConfig(bounceConfig ? std::move(bounceConfig) : std::make_shared<BounceConfig<T>>())
    {
    }

    // Advances the spring on scaled time; writes the scale only on frames in which it moved.
    void Tick()
    {
        if (!state->spring.Tick(engine::Time::DeltaTime())) return;
        if (engine::GameObject* container = scaleContainer.Get())
            container->GetTransform().localScale = bounceConfig->baseScale * state->spring.Get();
    }

    void OnUpdate(const T& newValue)
    {
        if (!(newValue == lastValue)) {
            const bool positive = bounceConfig->doPositiveBounce ? bounceConfig->doPositiveBounce(newValue, lastValue) : true;
            DoBounce(positive);
        }
        lastValue = newValue;
    }

    const Spring& GetSpring() const { return state->spring; }
    const BounceConfig<T>& GetBounceConfig() const { return *bounceConfig; }

private:
    // What a queued pop touches; shared with it, so a pop still waiting its turn after the owner
    // has gone runs harmlessly.
    struct State {
        explicit State(std::shared_ptr<SpringConfig> config) : spring(1.0f, 1.0f, std::move(config)) {}
        Spring spring;
        std::shared_ptr<GoodTimer> timer;
    };

    // The turn-taking of all helpers of one type, on the scaled clock. Pops waiting their turn are
    // timers of one timer manager; when another manager runs the timers, those pops are gone and
    // the queue starts afresh.
    struct Queue {
        // Scaled time at which the next pop may start.
        float nextStart = 0.0f;
        engine::Ref<TimerManager> timers;
    };

    static Queue& DebounceQueue()
    {
        static Queue queue;
        return queue;
    }

    void DoBounce(bool positive)
    {
        Queue& queue = DebounceQueue();
        const float now = engine::Time::TimeSinceStart();
        const engine::Ref<TimerManager> timers(TimerManager::GetInstance());
        if (!(timers == queue.timers)) queue = Queue{now, timers};
        const float wait = queue.nextStart > now ? queue.nextStart - now : 0.0f;
        const float factor = positive ? bounceConfig->increaseScaleFactor : bounceConfig->decreaseScaleFactor;
        queue.nextStart = now + wait + bounceConfig->debounceTime;
        if (wait <= 0.0f) {
            Bounce(state, factor);
        } else {
            GoodTimer::Create(wait, [bouncing = state, factor] { Bounce(bouncing, factor); });
        }
    }

    static void Bounce(const std::shared_ptr<State>& bouncing, float factor)
    {
        if (bouncing->timer) bouncing->timer->Cancel();
        bouncing->spring.Instant(1.0f);
        bouncing->spring.To(factor, 0.0f);
        bouncing->timer = GoodTimer::Create(BOUNCE_DELAY, [back = std::weak_ptr<State>(bouncing)] {
            if (auto live = back.lock()) live->spring.To(1.0f, 0.0f);
        });
    }

    std::shared_ptr<State> state;
    engine::Ref<engine::GameObject> scaleContainer;
    std::shared_ptr<BounceConfig<T>> bounceConfig;
    T lastValue{};
};
