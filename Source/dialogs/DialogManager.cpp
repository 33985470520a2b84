/*
 * Polls the earnings totals and the jester's damage each frame and asks the dialog controller for
 * the matching dialog. It remembers nothing: a reached goal repeats its request every frame, and
 * the controller's own checks for seen and playing dialogs refuse the repeats. The request behind
 * the ascend button is forced, so it passes those checks.
 */
#include "Source/dialogs/DialogManager.h"

#include <exception>

#include <spdlog/spdlog.h>

#include "Engine/core/ExceptionText.h"
#include "Source/CurrencyManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/data/Milestones.h"
#include "Source/ui/goals/AscendGoalController.h"
#include "Source/ui/goals/AscensionManager.h"
#include "Source/ui/goals/JesterHealthGoalController.h"
#include "Source/ui/goals/MainGoalControllerCoinHolder.h"

void DialogManager::Start()
{
    if (DialogController* dialogs = dialogController.Get())
        dialogs->MaybeShowDialog(CharacterDialogKey::JokerIntro, false);
}

void DialogManager::Update()
{
    DialogController* dialogs = dialogController.Get();
    if (!dialogs) return;
    const CurrencyManager& currencies = CurrencyManager::Get();
    // When several goals are reached at once, the first unseen one in this order gets the panel.
    // The rest are refused while it plays and get through on a later frame.
    if (currencies.HasTotalEarnedGte(MainGoalControllerCoinHolder::GOAL, CurrencyType::Coins))
        dialogs->MaybeShowDialog(CharacterDialogKey::FirstGoal, false);
    if (currencies.HasTotalEarnedGte(AscendGoalController::ASCEND_CHIP_GOAL, CurrencyType::PokerChips))
        dialogs->MaybeShowDialog(CharacterDialogKey::Phase3Start, false);
    if (GlobalDataStore::ds.jokerDamageTaken >= JesterHealthGoalController::GOAL) {
        // A milestone that cannot be written must not hold back the dialog of the beaten jester.
        try {
            MilestonesManager::MaybeHandleJesterDefeated();
        } catch (...) {
            spdlog::error("Failure recording the jester's defeat: {0}",
                          engine::ExceptionText(std::current_exception()));
        }
        dialogs->MaybeShowDialog(CharacterDialogKey::JesterGameOver, false);
    }
}

void DialogManager::ShowAscendDialog()
{
    DialogController* dialogs = dialogController.Get();
    if (!dialogs) return;
    // An ascension worth exactly zero gets the refusal.
    const bool worthIt = AscensionManager::GetCurrentAscensionValue().value > BigDecimal(0);
    dialogs->MaybeShowDialog(worthIt ? CharacterDialogKey::MaybeAscend : CharacterDialogKey::CantAscend, true);
}
