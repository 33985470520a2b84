/*
 * Answers a press with sounds and effects at the touch point. Each effect becomes a child of this
 * prop and gets its own routine that destroys it after its duration.
 */
#include "Source/environment/props/TappableObject.h"

#include "Engine/core/Transform.h"
#include "Engine/core/Waits.h"
#include "Source/core/AudioManager.h"

void TappableObject::OnInteractionDown(const glm::vec3& hitPoint) {
    for (AudioConfig& sound : audioToPlay) AudioManager::PlaySound(sound, hitPoint);
    for (const VfxData& data : vfx) {
        const engine::GameObject* prefab = data.prefab.Get();
        if (!prefab) continue;
        engine::GameObject* effect = engine::GameObject::Instantiate(*prefab, GetGameObject());
        effect->GetTransform().SetPosition(hitPoint + data.offset);
        // Takes the prefab's rotation, so the effect is not turned along with the prop it hangs
        // under.
        effect->GetTransform().SetRotation(prefab->GetTransform().GetRotation());
        // Placed before it is shown, so an effect that starts when shown starts at the touch.
        effect->SetActive(true);
        StartRoutine(DestroyLater(effect, data.duration));
    }
}

engine::Routine TappableObject::DestroyLater(engine::Ref<engine::GameObject> effect, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // The effect may already be gone after the wait, so it is held by Ref and looked up again.
    if (engine::GameObject* object = effect.Get()) object->Destroy();
}
