#pragma once

#include "Engine/core/Component.h"

// Sits in the boot scene and loads the game scene next to it when the game starts.
class BootSceneLoader : public engine::Component {
protected:
    void Start() override;
};
