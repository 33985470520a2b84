#pragma once

#include <functional>
#include <optional>

#include "Engine/core/Component.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Ref.h"
#include "Engine/ui/Label.h"
#include "Source/ui/widgets/GenericDialogConfig.h"
#include "Source/ui/widgets/MButton.h"

// The scene's single modal dialog: a title, a body and up to three buttons. Showing it again
// replaces its texts and its buttons' actions. An answer button hides the dialog before its action
// runs, so an action may show the dialog again with a follow-up.
class GenericDialogController : public engine::Component {
public:
    // The scene's dialog, set when it is created.
    static inline engine::Ref<GenericDialogController> instance;

    // What is shown and hidden; the controller's own object when unset.
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Label> titleText;
    engine::Ref<engine::Label> bodyText;
    engine::Ref<MButton> primaryButton;
    engine::Ref<MButton> secondaryButton;
    engine::Ref<MButton> closeButton;

    // Shows the dialog with config; logs a warning and does nothing for no config or while the
    // scene has no dialog.
    static void Show(const GenericDialogConfig* config);

    bool IsShown() const;
    // The configuration on show; nullptr while hidden.
    const GenericDialogConfig* GetShownConfig() const { return IsShown() && shown ? &*shown : nullptr; }

    // The player's presses: through the button when the dialog has one, else by the shown
    // configuration; each does nothing unless the dialog offers that button.
    void PressPrimary();
    void PressSecondary();
    void PressClose();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::GameObject* Root() const;
    void ShowConfig(const GenericDialogConfig& config);
    void Hide();
    // Shows or hides button by enabled; when shown, a click hides the dialog and then runs action.
    void ConfigureButton(const engine::Ref<MButton>& button, bool enabled, std::function<void()> action);
    void Press(const engine::Ref<MButton>& button, bool enabled, const std::function<void()>& action);

    std::optional<GenericDialogConfig> shown;
};
