#include "Source/ui/widgets/GenericDialogController.h"

#include <utility>

#include <spdlog/spdlog.h>

void GenericDialogController::Show(const GenericDialogConfig* config)
{
    if (!config) {
        spdlog::warn("Cannot show the dialog without a configuration");
        return;
    }
    GenericDialogController* dialog = instance.Get();
    if (!dialog) {
        spdlog::warn("Cannot show the dialog before it exists");
        return;
    }
    dialog->shown = *config;
}

void GenericDialogController::PressPrimary()
{
    if (!shown || !shown->enablePrimaryButton) return;
    const auto action = std::exchange(shown, std::nullopt)->onPrimaryButtonPressed;
    if (action) action();
}

void GenericDialogController::PressSecondary()
{
    if (!shown || !shown->enableSecondaryButton) return;
    const auto action = std::exchange(shown, std::nullopt)->onSecondaryButtonPressed;
    if (action) action();
}

void GenericDialogController::PressClose()
{
    if (shown && shown->enableCloseButton) shown.reset();
}

void GenericDialogController::Awake() { instance = this; }

void GenericDialogController::OnDestroy()
{
    if (instance == engine::Ref<GenericDialogController>(this)) instance.Reset();
}
