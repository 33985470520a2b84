#pragma once

#include "Engine/core/GameObject.h"
#include "Engine/core/Ref.h"
#include "Source/environment/CameraMover.h"
#include "Source/environment/props/Interactable.h"

// A prop whose tap zooms the camera to a close view of it, and whose next tap goes back to where
// the camera was.
class ObjectZoomHelper : public Interactable {
public:
    // The rig; when unset, the scene's own rig, found at the first tap.
    engine::Ref<CameraMover> cameraMover;
    float zoomLevel = -150.0f;
    engine::Ref<engine::GameObject> zoomedCamPosition;
    glm::vec3 previousPosition{0.0f};
    float previousZoomLevel = -300.0f;

    // Equal within float precision, as the camera rig's zoom is compared.
    static bool Approximately(float a, float b);

    void OnInteract(const glm::vec3& hitPoint) override;
    void SetFocused(bool isFocused);

private:
    CameraMover* Mover();
};
