/*
 * Toggles the camera between a close view and its earlier one. A tap decides by comparing the
 * rig's zoom with zoomLevel, not by a flag, so after the zoom has changed by other means the next
 * tap focuses again.
 */
#include "Source/environment/props/ObjectZoomHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/core/Scene.h"

bool ObjectZoomHelper::Approximately(float a, float b) {
    // The tolerance grows with the values: near -150 it is about 0.00015. The second term keeps it
    // above 0 when both are 0.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min() * 8.0f);
}

void ObjectZoomHelper::OnInteract(const glm::vec3& hitPoint) {
    (void)hitPoint;
    const CameraMover* mover = Mover();
    if (!mover) return;
    SetFocused(!Approximately(mover->GetZoomLevel(), zoomLevel));
}

void ObjectZoomHelper::SetFocused(bool isFocused) {
    CameraMover* mover = Mover();
    if (!mover) return;
    if (!isFocused) {
        mover->SetPositionAndZoomLevel(previousPosition, previousZoomLevel);
        return;
    }
    // Saved before the move, since the way back needs the old view.
    previousPosition = mover->GetTransform().GetPosition();
    previousZoomLevel = mover->GetZoomLevel();
    const glm::vec3 view = zoomedCamPosition ? zoomedCamPosition->GetTransform().GetPosition() : previousPosition;
    mover->SetPositionAndZoomLevel({view.x, view.y, previousPosition.z}, zoomLevel);
}

CameraMover* ObjectZoomHelper::Mover() {
    if (!cameraMover)
        if (const engine::Scene* scene = GetGameObject()->GetScene()) cameraMover = scene->FindComponentInChildren<CameraMover>();
    return cameraMover.Get();
}
