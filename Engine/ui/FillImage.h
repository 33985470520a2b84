#pragma once

#include <algorithm>
#include <memory>

#include "Engine/core/Component.h"

namespace engine {

// An image drawn filled up to a fraction of its length, as progress and health bars are.
class FillImage : public Component {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<FillImage>(*this); }

    float GetFillAmount() const { return fillAmount; }
    // Kept within [0, 1], as the image can only be filled that far; a value that is no number empties it.
    void SetFillAmount(float value) { fillAmount = value >= 0.0f ? std::min(value, 1.0f) : 0.0f; }

private:
    float fillAmount = 1.0f;
};

}  // namespace engine
