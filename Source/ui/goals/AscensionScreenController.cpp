/*
 * Puts a yes-or-no dialog between the screen's confirm button and the end of the ascension, and
 * ignores the button when no ascension is in progress.
 */
#include "Source/ui/goals/AscensionScreenController.h"

#include "Engine/core/Ref.h"
#include "Source/localization/LocalizationHelper.h"
#include "Source/ui/goals/AscensionManager.h"
#include "Source/ui/widgets/GenericDialogController.h"

void AscensionScreenController::FinishAscension()
{
    if (!AscensionManager::IsAscending()) return;
    const engine::Ref<AscensionScreenController> self(this);
    GenericDialogConfig config;
    config.title = LocalizationHelper::GetLocalizedString("ARE_YOU_SURE");
    config.body = LocalizationHelper::GetLocalizedString("ASCEND_CONFIRM_DIALOG_TEXT");
    config.enablePrimaryButton = true;
    config.enableSecondaryButton = true;
    // Without a close button the player has to pick one of the two answers.
    config.enableCloseButton = false;
    config.onPrimaryButtonPressed = [] { AscensionManager::FinishAscension(); };
    // Answering no leaves the ascension running and makes the screen active again, if it still
    // exists.
    config.onSecondaryButtonPressed = [self] {
        if (AscensionScreenController* screen = self.Get()) screen->GetGameObject()->SetActive(true);
    };
    GenericDialogController::Show(&config);
}
