#pragma once

#include "Engine/core/Component.h"
#include "Engine/core/Event.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Ref.h"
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
