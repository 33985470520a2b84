#pragma once

// An animated value: retarget it, jump it, push it, and advance it once per frame.
template <typename T>
class ISpring {
public:
    virtual ~ISpring() = default;
    // Advances by deltaTime seconds; true when the spring moved in this call.
    virtual bool Tick(float deltaTime) = 0;
    // A new target, approached once delay seconds of game time have passed.
    virtual ISpring& To(T value, float delay) = 0;
    // Jumps to value and stops.
    virtual ISpring& Instant(T value) = 0;
    virtual T Get() const = 0;
    virtual T GetVelocity() const = 0;
    virtual ISpring& AddImpulse(T impulse) = 0;
};
