#pragma once

#include <cstddef>
#include <memory>

#include "Engine/core/Component.h"

// A passing effect's trigger: puffs out the particles of its object's system each time the object
// is shown, so a copied effect template bursts where it is placed.
class BurstOnEnable : public engine::Component {
public:
    std::size_t count = 12;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<BurstOnEnable>(*this); }

protected:
    void OnEnable() override;
};
