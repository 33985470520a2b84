#pragma once

#include "Engine/core/GameObject.h"
#include "Engine/core/Ref.h"
#include "Source/environment/CameraMover.h"
#include "Source/environment/props/Interactable.h"

// A prop whose tap locks the camera to an anchor beside it, and whose next tap lets it go.
class ObjectCameraAnchorHelper : public Interactable {
public:
    // The rig; when unset, the scene's own rig, found at the first tap.
    engine::Ref<CameraMover> cameraMover;
    engine::Ref<engine::GameObject> anchor;
    bool isAnchored = false;

    void OnInteract(const glm::vec3& hitPoint) override;
    void SetAnchored(bool anchored);

private:
    CameraMover* Mover();
};
