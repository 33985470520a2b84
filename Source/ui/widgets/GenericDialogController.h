#pragma once

#include <optional>

#include "Engine/core/Component.h"
#include "Engine/core/Ref.h"
#include "Source/ui/widgets/GenericDialogConfig.h"

// The scene's single modal dialog: a title, a body and up to three buttons. Showing it again
// replaces what it showed; a button press hides it before the button's action runs, so the action
// may show it again.
class GenericDialogController : public engine::Component {
public:
    // The scene's dialog, set when it is created.
    static inline engine::Ref<GenericDialogController> instance;

    // Shows the dialog with config; logs a warning and does nothing for no config or while the
    // scene has no dialog.
    static void Show(const GenericDialogConfig* config);

    bool IsShown() const { return shown.has_value(); }
    // The configuration on show; nullptr while hidden.
    const GenericDialogConfig* GetShownConfig() const { return shown ? &*shown : nullptr; }

    // The player's presses; each does nothing unless the dialog shows that button.
    void PressPrimary();
    void PressSecondary();
    void PressClose();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::optional<GenericDialogConfig> shown;
};
