/*
 * Shows one of two objects depending on the subclass's IsUnlocked, asking again after each dialog
 * seen, store change and upgrade change while enabled. Nothing is remembered between checks, so a
 * store that undoes the progress also locks the object again.
 */
#include "Source/ui/goals/GatedObjectManager.h"

#include <spdlog/spdlog.h>

#include "Source/HandsManager.h"
#include "Source/data/GlobalDataStore.h"

void GatedObjectManager::OnEnable()
{
    const engine::Ref<GatedObjectManager> self(this);
    const auto refresh = [self] {
        if (GatedObjectManager* gate = self.Get()) gate->UpdateVisibility();
    };
    // dialogController is public and may be reassigned while enabled, so the controller actually
    // subscribed to is kept for OnDisable, where the token is valid.
    subscribedController = dialogController;
    if (DialogController* dialogs = subscribedController.Get())
        dialogSeenToken = dialogs->OnDialogSeen.Subscribe([refresh](CharacterDialogKey) { refresh(); });
    else
        spdlog::warn("The gated object '{0}' has no dialog controller", GetName());
    dataStoreChangedToken = GlobalDataStore::OnDataStoreChanged.Subscribe(refresh);
    upgradesChangedToken = HandsManager::Get().OnUpgradesChanged.Subscribe(refresh);
    // Sets the right look at once, without waiting for the first event.
    UpdateVisibility();
}

void GatedObjectManager::OnDisable()
{
    if (DialogController* dialogs = subscribedController.Get()) dialogs->OnDialogSeen.Unsubscribe(dialogSeenToken);
    subscribedController.Reset();
    GlobalDataStore::OnDataStoreChanged.Unsubscribe(dataStoreChangedToken);
    HandsManager::Get().OnUpgradesChanged.Unsubscribe(upgradesChangedToken);
}

void GatedObjectManager::UpdateVisibility()
{
    // Asked once, so both objects act on the same answer.
    const bool unlocked = IsUnlocked();
    if (engine::GameObject* shown = unlockedObject.Get()) shown->SetActive(unlocked);
    if (engine::GameObject* shown = lockedObject.Get()) shown->SetActive(!unlocked);
}

bool GatedObjectManager::HasSeen(CharacterDialogKey dialogKey)
{
    return GlobalDataStore::ds.seenDialogs.count(dialogKey) > 0;
}
