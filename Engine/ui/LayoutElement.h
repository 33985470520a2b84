#pragma once

#include <memory>

#include "Engine/core/Component.h"

namespace engine {

// Tells layout groups the size an object wants, or that they should leave it where it is.
class LayoutElement : public Component {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<LayoutElement>(*this); }

    // A negative value leaves the object's own preference (its text, its children, its size).
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    bool ignoreLayout = false;
};

}  // namespace engine
