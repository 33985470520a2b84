#pragma once

#include <optional>
#include <utility>

#include "Engine/core/AnimationCurve.h"
#include "Engine/core/Component.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Ref.h"
#include "Source/lib/animations/Interpolator.h"

// Swings an object back and forth between two marker objects forever, one leg per duration of game
// time, each leg shaped by the curve; it follows the markers if they move.
class BreatheUpAndDown : public engine::Component {
public:
    engine::AnimationCurve curve = engine::AnimationCurve{{0.0f, 0.0f}, {1.0f, 1.0f}};
    engine::Ref<engine::GameObject> toMove;
    engine::Ref<engine::GameObject> startPos;
    engine::Ref<engine::GameObject> endPos;
    // Seconds per leg.
    float duration = 1.0f;
    // Seconds before the first leg.
    float delay = 0.0f;
    bool useRotation = true;
    bool useLocal = false;
    std::optional<Interpolator> interpolator;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<BreatheUpAndDown>(*this); }

    void Go(engine::Ref<engine::GameObject> from, engine::Ref<engine::GameObject> to);

protected:
    // Begins before the first frame, so fields set in code after adding the component count.
    void Start() override;
    void Update() override;

private:
    void Blend(const engine::Ref<engine::GameObject>& from, const engine::Ref<engine::GameObject>& to, float amount);

    // The next leg, begun after the current interpolator has finished its call.
    std::optional<std::pair<engine::Ref<engine::GameObject>, engine::Ref<engine::GameObject>>> nextLeg;
};
