/*
 * Raycasts at the pointer, then climbs from the interface element hit through its parents until it
 * finds an active, enabled RaycastBlocker with doesBlock set.
 */
#include "Source/environment/InputManager.h"

#include "Engine/core/Input.h"
#include "Engine/ui/EventSystem.h"
#include "Source/environment/RaycastBlocker.h"

bool InputManager::IsMouseOverUI()
{
    const engine::PointerRaycastResult hit = engine::EventSystem::Current().Raycast(engine::Input::GetPointerPosition());
    if (!hit.isInterface) return false;
    // A disabled or non-blocking blocker doesn't end the climb, so a parent can still block.
    for (engine::GameObject* object = hit.gameObject.Get(); object; object = object->GetParent())
        if (const RaycastBlocker* blocker = object->GetComponent<RaycastBlocker>();
            blocker && blocker->IsActiveAndEnabled() && blocker->doesBlock)
            return true;
    return false;
}
