#pragma once

#include "Engine/core/Component.h"

// Sits in the boot scene and starts the game: the cloud-save reconciliation, which loads the game
// scene once the cloud service has answered, and the cloud service itself.
class BootSceneLoader : public engine::Component {
protected:
    void Awake() override;
};
