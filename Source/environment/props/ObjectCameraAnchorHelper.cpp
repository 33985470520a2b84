/*
 * Flips isAnchored on each tap and passes the new state to the camera rig as a lock or an unlock.
 */
#include "Source/environment/props/ObjectCameraAnchorHelper.h"

#include "Engine/core/Scene.h"

void ObjectCameraAnchorHelper::OnInteract(const glm::vec3& hitPoint) {
    (void)hitPoint;
    SetAnchored(!isAnchored);
}

void ObjectCameraAnchorHelper::SetAnchored(bool anchored) {
    isAnchored = anchored;
    CameraMover* mover = Mover();
    if (!mover) return;
    if (!anchored) {
        mover->Unlock();
        return;
    }
    if (const engine::GameObject* target = anchor.Get()) mover->SetLockedToTransform(target->GetTransform());
}

CameraMover* ObjectCameraAnchorHelper::Mover() {
    // The rig found is kept, so the scene is searched again only while the reference is empty.
    if (!cameraMover)
        if (const engine::Scene* scene = GetGameObject()->GetScene()) cameraMover = scene->FindComponentInChildren<CameraMover>();
    return cameraMover.Get();
}
