#pragma once

#include <memory>

#include "Engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

// Lines its children up left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<HorizontalLayoutGroup>(*this); }
};

}  // namespace engine
