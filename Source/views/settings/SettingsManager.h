#pragma once

#include "Engine/core/Component.h"
#include "Engine/core/Ref.h"
#include "Source/views/settings/SettingsController.h"

// Opens and closes the settings panel with Escape (the back key) once no store panel is open to
// take the press, and keeps the panel's reset window counting while the panel is closed.
class SettingsManager : public engine::Component {
public:
    engine::Ref<SettingsController> settingsController;

    // Opens the panel when it is closed and closes it when it is open.
    void Toggle();

protected:
    void Update() override;
};
