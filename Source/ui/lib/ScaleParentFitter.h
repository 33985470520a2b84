#pragma once

#include <memory>

#include "Engine/core/Component.h"

// Scales its rectangle uniformly so that it fits inside its parent's rectangle, following both
// sizes every frame.
class ScaleParentFitter : public engine::Component {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ScaleParentFitter>(*this); }

    // Fits the rectangle now.
    void Fit();

protected:
    void OnEnable() override { Fit(); }
    void Update() override { Fit(); }
};
