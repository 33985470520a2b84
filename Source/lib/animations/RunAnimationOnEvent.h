#pragma once

#include <memory>

#include "Engine/core/Component.h"
#include "Engine/core/Time.h"
#include "Source/Springs/ISpring.h"
#include "Source/Springs/SpringConfig.h"
#include "Source/lib/animations/TimeMode.h"

// Drives one value with a spring between a from value and a to value on request; derived
// components say what the value is applied to. Members of a staggered group start trailDelay
// apart, by their delayIndex.
template <typename T>
class RunAnimationOnEvent : public engine::Component {
public:
    std::shared_ptr<SpringConfig> config = std::make_shared<SpringConfig>();
    int delayIndex = 0;
    TimeMode timeMode = TimeMode::Delta;
    std::unique_ptr<ISpring<T>> spring;

    void AnimateTo() { AnimateToward(GetToValue()); }
    void AnimateFrom() { AnimateToward(GetFromValue()); }
    void InstantTo() { InstantAt(GetToValue()); }
    void InstantFrom() { InstantAt(GetFromValue()); }

protected:
    RunAnimationOnEvent() = default;
    // A copy makes its own spring when it is created.
    RunAnimationOnEvent(const RunAnimationOnEvent& other)
        : engine::Component(other), config(other.config), delayIndex(other.delayIndex), timeMode(other.timeMode) {}

    virtual void Execute(T value) = 0;
    virtual T GetFromValue() const = 0;
    virtual T GetToValue() const = 0;
    virtual std::unique_ptr<ISpring<T>> CreateSpring() = 0;

    // Derived components that override it call it at their end.
    void Awake() override
    {
        spring = CreateSpring();
        Execute(spring->Get());
    }

    void OnDisable() override { InstantFrom(); }

    void Update() override
    {
        const float deltaTime =
            timeMode == TimeMode::UnscaledDelta ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
        if (spring && spring->Tick(deltaTime)) Execute(spring->Get());
    }

private:
    void AnimateToward(T value)
    {
        if (!spring) return;
        // The start delay always runs on the scaled game clock, whatever the time mode.
        spring->To(value, config->trailDelay * static_cast<float>(delayIndex));
        Execute(spring->Get());
    }

    void InstantAt(T value)
    {
        if (!spring) return;
        spring->Instant(value);
        Execute(spring->Get());
    }
};
