/*
 * Starts the listed animators together on a tap; one still running ignores the new start.
 */
#include "Source/environment/props/SpringAnimatorInteractable.h"

void SpringAnimatorInteractable::OnInteract(const glm::vec3& hitPoint) {
    (void)hitPoint;
    Trigger();
}

void SpringAnimatorInteractable::Trigger() {
    for (const auto& animator : springAnimators)
        if (SpringAnimator* a = animator.Get()) a->DoAnimation();
}
