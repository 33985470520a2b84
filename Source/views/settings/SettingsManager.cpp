#include "Source/views/settings/SettingsManager.h"

#include "Engine/core/GameObject.h"
#include "Engine/core/Input.h"
#include "Engine/core/Time.h"

void SettingsManager::Toggle() {
    SettingsController* controller = settingsController.Get();
    if (!controller) return;
    engine::GameObject* panel = controller->GetGameObject();
    panel->SetActive(!panel->IsActiveInHierarchy());
}

void SettingsManager::Update() {
    if (engine::Input::GetKeyDown(engine::Input::KEY_ESCAPE)) Toggle();
    if (SettingsController* controller = settingsController.Get()) controller->TickReset(engine::Time::UnscaledDeltaTime());
}
