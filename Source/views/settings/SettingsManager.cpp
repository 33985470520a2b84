#include "Source/views/settings/SettingsManager.h"

#include "Engine/core/GameObject.h"
#include "Engine/core/Input.h"
#include "Engine/core/Time.h"
#include "Source/views/upgrades/UpgradeStorePanel.h"

void SettingsManager::Toggle() {
    SettingsController* controller = settingsController.Get();
    if (!controller) return;
    engine::GameObject* panel = controller->GetGameObject();
    panel->SetActive(!panel->IsActiveInHierarchy());
}

void SettingsManager::Update() {
    // One press of Escape does one thing: it closes an open store panel before it touches the settings.
    if (engine::Input::GetKeyDown(engine::Input::KEY_ESCAPE)) {
        if (UpgradeStorePanel* store = UpgradeStorePanel::OpenPanel())
            store->Close();
        else
            Toggle();
    }
    if (SettingsController* controller = settingsController.Get()) controller->TickReset(engine::Time::UnscaledDeltaTime());
}
