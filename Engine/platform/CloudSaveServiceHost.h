#pragma once

#include "Engine/core/Component.h"

namespace engine {

// Runs the cloud-save service in the scenes: starts it when created and hands it the frame each
// update, which is when its answers arrive. The boot scene holds it on an object kept across loads.
class CloudSaveServiceHost : public Component {
protected:
    void Awake() override;
    void Update() override;
};

}  // namespace engine
