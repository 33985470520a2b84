/*
 * Walks from an object up to the root: the first disabled group refuses interaction, and an
 * enabled group that ignores its parents ends the walk.
 */
#include "Engine/ui/CanvasGroup.h"

#include "Engine/core/GameObject.h"

namespace engine {

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->GetParent()) {
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (!group->IsActiveAndEnabled()) continue;
            if (!group->interactable) return false;
            if (group->ignoreParentGroups) return true;
        }
    }
    return true;
}

}  // namespace engine
