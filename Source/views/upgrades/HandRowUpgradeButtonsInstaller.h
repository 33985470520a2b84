#pragma once

#include <memory>

#include "Engine/core/Component.h"

// Gives every hand row of the scene its upgrade buttons once the rows exist, at the scene's start.
class HandRowUpgradeButtonsInstaller : public engine::Component {
public:
    std::unique_ptr<engine::Component> Clone() const override
    {
        return std::make_unique<HandRowUpgradeButtonsInstaller>();
    }

protected:
    void Start() override;
};
