#pragma once

#include <memory>

#include "Engine/core/Component.h"

namespace engine {

class RectTransform;

// Sizes its object to what it asks for (its text, or its layout group's children) on the axes
// chosen, as a scroll view's content grows with its rows.
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, PreferredSize };

    std::unique_ptr<Component> Clone() const override { return std::make_unique<ContentSizeFitter>(*this); }

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Fit(RectTransform& rect) const;
};

}  // namespace engine
