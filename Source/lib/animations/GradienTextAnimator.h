#pragma once

#include "Engine/core/Component.h"
#include "Engine/core/Gradient.h"
#include "Engine/core/Ref.h"
#include "Engine/ui/TextLabel.h"

// Cycles a label's colour through a gradient on unscaled time, so it keeps moving while the game
// is paused.
class GradienTextAnimator : public engine::Component {
public:
    engine::Gradient gradient;
    // Gradient cycles per second.
    float animateSpeed = 1.0f;
    engine::Ref<engine::TextLabel> text;
    // Where in the gradient the colour is now; its starting value is the phase.
    float animateAmt = 0.0f;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<GradienTextAnimator>(*this); }

protected:
    void Update() override;
};
