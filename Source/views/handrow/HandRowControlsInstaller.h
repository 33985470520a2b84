#pragma once

#include "Engine/core/Component.h"

// Gives every hand row its joker slot, expedition and deck buttons once the scene has started and
// the hand list has made its rows.
class HandRowControlsInstaller : public engine::Component {
protected:
    void Start() override;
};
