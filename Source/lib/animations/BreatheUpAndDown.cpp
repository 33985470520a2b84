/*
 * Moves an object along one leg at a time, with an Interpolator supplying the blend amount for
 * each frame. When a leg ends, its completion call stores the reversed pair of markers, and the
 * same update then starts a new interpolator from it. Until the start delay has passed there is no
 * interpolator and updates do nothing.
 */
#include "Source/lib/animations/BreatheUpAndDown.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Engine/core/Transform.h"
#include "Engine/core/Waits.h"

namespace {

// The normalised straight blend of two rotations, unclamped, the short way round.
glm::quat BlendRotation(const glm::quat& a, glm::quat b, float t)
{
    // A quaternion and its negative are the same rotation, so flipping one when the dot product is
    // negative makes the blend take the shorter arc.
    if (glm::dot(a, b) < 0.0f) b = -b;
    const glm::quat mixed = a + (b - a) * t;
    const float length = glm::length(mixed);
    // A blend of almost zero length has no usable direction, and dividing by it would blow up, so
    // the first rotation is kept.
    return length > 1e-8f ? mixed / length : a;
}

}  // namespace

void BreatheUpAndDown::Start()
{
    StartRoutine([this]() -> engine::Routine {
        if (delay > 0.0f) co_await engine::WaitForSeconds(delay);
        Go(startPos, endPos);
    });
}

void BreatheUpAndDown::Go(engine::Ref<engine::GameObject> from, engine::Ref<engine::GameObject> to)
{
    interpolator.emplace(
        curve, duration, [this, from, to](float amount) { Blend(from, to, amount); },
        [this, from, to] { nextLeg.emplace(to, from); });
}

void BreatheUpAndDown::Update()
{
    if (!interpolator) return;
    interpolator->Evaluate();
    // Replacing the interpolator from inside its own completion call would destroy it mid-call.
    if (nextLeg) {
        // Copied out before the reset, which destroys the stored pair.
        auto [from, to] = *nextLeg;
        nextLeg.reset();
        Go(from, to);
    }
}

void BreatheUpAndDown::Blend(const engine::Ref<engine::GameObject>& from, const engine::Ref<engine::GameObject>& to,
                             float amount)
{
    engine::GameObject* moving = toMove.Get();
    const engine::GameObject* start = from.Get();
    const engine::GameObject* end = to.Get();
    if (!moving || !start || !end) return;
    engine::Transform& target = moving->GetTransform();
    const engine::Transform& a = start->GetTransform();
    const engine::Transform& b = end->GetTransform();
    if (useLocal) {
        // The amount is not clamped, so a curve value of 1.2 between 0 and 10 gives 12, past the
        // end marker.
        target.localPosition = a.localPosition + (b.localPosition - a.localPosition) * amount;
        if (useRotation) target.localRotation = BlendRotation(a.localRotation, b.localRotation, amount);
    } else {
        target.SetPosition(a.GetPosition() + (b.GetPosition() - a.GetPosition()) * amount);
        if (useRotation) target.SetRotation(BlendRotation(a.GetRotation(), b.GetRotation(), amount));
    }
}
