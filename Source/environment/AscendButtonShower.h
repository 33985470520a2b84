#pragma once

#include <memory>

#include "Engine/core/Component.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Ref.h"

// The ascension sign's ascend button, shown only between ascensions: during one there is nothing
// to ascend from, and the ascension's own card ends it.
class AscendButtonShower : public engine::Component {
public:
    engine::Ref<engine::GameObject> button;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<AscendButtonShower>(*this); }

protected:
    void LateUpdate() override;
};
