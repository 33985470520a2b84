/*
 * Works out from saved progress which HUD parts are active. Dialog, data store and locale notices
 * all lead to UpdateVisibility, which also runs on enable and reads the whole state again, so it
 * can run at any time and in any order.
 */
#include "Source/views/hud/StaticUIManager.h"

#include "Engine/localization/Localization.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/data/Milestones.h"
#include "Source/localization/LocalizationHelper.h"
#include "Source/ui/goals/AscensionManager.h"

namespace {

// An empty reference is ignored, so a part may be left unset.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void StaticUIManager::OnEnable() {
    const engine::Ref<StaticUIManager> self(this);
    const auto refresh = [self] {
        if (StaticUIManager* manager = self.Get()) manager->UpdateVisibility();
    };
    // Remembers the controller subscribed to, so OnDisable unsubscribes from that one even if
    // dialogController has been reassigned.
    subscribedDialogs = dialogController;
    if (DialogController* dialogs = subscribedDialogs.Get())
        dialogSeen = dialogs->OnDialogSeen.Subscribe([refresh](CharacterDialogKey) { refresh(); });
    dataStoreChanged = GlobalDataStore::OnDataStoreChanged.Subscribe(refresh);
    localeChanged = engine::Localization::OnSelectedLocaleChanged().Subscribe(refresh);
    UpdateVisibility();
}

void StaticUIManager::OnDisable() {
    if (DialogController* dialogs = subscribedDialogs.Get()) dialogs->OnDialogSeen.Unsubscribe(dialogSeen);
    GlobalDataStore::OnDataStoreChanged.Unsubscribe(dataStoreChanged);
    engine::Localization::OnSelectedLocaleChanged().Unsubscribe(localeChanged);
}

void StaticUIManager::UpdateVisibility() {
    const auto& seen = GlobalDataStore::ds.seenDialogs;
    // Parts are switched off as well as on: a replaced save without this dialog hides them again.
    const bool ascended = seen.contains(CharacterDialogKey::FirstGoal);
    if (engine::Label* bonus = bonusText.Get()) {
        // The text is built only when it will show; a locale change comes through here and
        // translates it anew.
        if (ascended)
            bonus->SetText(LocalizationHelper::GetLocalizedString(
                "ASCENSION_BONUS_PERCENT",
                {{"bonus", AscensionManager::AscensionCoinMultiplierToPercentBonusString(
                               AscensionManager::GetCurrentAscensionCoinMultiplier())}}));
        bonus->GetGameObject()->SetActive(ascended);
    }
    Show(chipContainer, ascended);
    const bool phase3 = seen.contains(CharacterDialogKey::Phase3Start);
    Show(runesContainer, phase3);
    Show(jesterHpContainer, phase3);
    Show(timerContainer, MilestonesManager::HasPreviouslyDefeatedJester());
}
