#pragma once

#include <memory>

#include "Engine/core/Component.h"

namespace engine {

// Clips everything drawn below its object to its rectangle (a scroll view's viewport); the pointer
// outside the rectangle does not reach what is clipped.
class RectMask : public Component {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RectMask>(*this); }
};

}  // namespace engine
