#pragma once

#include <deque>
#include <memory>
#include <utility>

#include "Source/Springs/ISpring.h"

// A spring that queues its targets: each starts once the wrapped spring has come to rest.
template <typename T>
class ChainableSpring : public ISpring<T> {
public:
    explicit ChainableSpring(std::shared_ptr<ISpring<T>> internalSpring) : internalSpring(std::move(internalSpring)) {}

    bool Tick(float deltaTime) override
    {
        if (internalSpring->Tick(deltaTime)) return true;
        if (destinationQueue.empty()) return false;
        const auto [value, delay] = destinationQueue.front();
        destinationQueue.pop_front();
        internalSpring->To(value, delay);
        return true;
    }

    // Queued even when the wrapped spring is idle: it takes effect at the next Tick.
    ChainableSpring& To(T value, float delay) override
    {
        destinationQueue.emplace_back(value, delay);
        return *this;
    }

    ChainableSpring& Instant(T value) override
    {
        internalSpring->Instant(value);
        destinationQueue.clear();
        return *this;
    }

    T Get() const override { return internalSpring->Get(); }
    T GetVelocity() const override { return internalSpring->GetVelocity(); }
    // Returns the wrapped spring, not the chain.
    ISpring<T>& AddImpulse(T impulse) override { return internalSpring->AddImpulse(impulse); }

    std::shared_ptr<ISpring<T>> internalSpring;
    std::deque<std::pair<T, float>> destinationQueue;
};
