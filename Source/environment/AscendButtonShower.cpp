/*
 * Polls the ascension state late in each frame and touches the button only when its visibility
 * must change.
 */
#include "Source/environment/AscendButtonShower.h"

#include "Source/ui/goals/AscensionManager.h"

void AscendButtonShower::LateUpdate() {
    const bool shown = !AscensionManager::IsAscending();
    if (engine::GameObject* object = button.Get(); object && object->IsActiveSelf() != shown) object->SetActive(shown);
}
