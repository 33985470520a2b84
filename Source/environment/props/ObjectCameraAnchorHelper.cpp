#include "Source/environment/props/ObjectCameraAnchorHelper.h"

void ObjectCameraAnchorHelper::OnInteract(const glm::vec3& hitPoint) {
    (void)hitPoint;
    SetAnchored(!isAnchored);
}

void ObjectCameraAnchorHelper::SetAnchored(bool anchored) {
    isAnchored = anchored;
    CameraMover* mover = cameraMover.Get();
    if (!mover) return;
    if (!anchored) {
        mover->Unlock();
        return;
    }
    if (const engine::GameObject* target = anchor.Get()) mover->SetLockedToTransform(target->GetTransform());
}
