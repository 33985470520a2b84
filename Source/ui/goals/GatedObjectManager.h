#pragma once

#include "Engine/core/Component.h"
#include "Engine/core/Event.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Ref.h"
#include "Engine/core/Scene.h"
#include "Source/dialogs/DialogController.h"

// A part of the scene that switches between a locked and an unlocked look as the game advances:
// it follows the dialogs seen and the upgrades owned at every change.
class GatedObjectManager : public engine::Component {
public:
    // Either may be unset.
    engine::Ref<engine::GameObject> unlockedObject;
    engine::Ref<engine::GameObject> lockedObject;
    // Tells the object when a dialog has been seen.
    engine::Ref<DialogController> dialogController;

    virtual bool IsUnlocked() const = 0;
    void UpdateVisibility();

    // A gate on holder that shows object while unlocked, told of dialogs by the scene's controller;
    // holder must stay active, so it is never the object it shows.
    template <typename Gate>
    static Gate* Attach(engine::GameObject& holder, engine::GameObject& object)
    {
        auto* gate = holder.AddComponent<Gate>();
        gate->dialogController = holder.GetScene()->template FindComponentInChildren<DialogController>(true);
        gate->unlockedObject = &object;
        return gate;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

    // Whether the live store has seen a dialog.
    static bool HasSeen(CharacterDialogKey dialogKey);

private:
    engine::Ref<DialogController> subscribedController;
    engine::EventToken dialogSeenToken = 0;
    engine::EventToken dataStoreChangedToken = 0;
    engine::EventToken upgradesChangedToken = 0;
};
