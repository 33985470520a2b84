/*
 * Keeps one label in step with the balance picked by currencyType, rereading it in UpdateText at
 * each notice and on enable.
 */
#include "Source/views/hud/CurrencyController.h"

#include "Engine/localization/Localization.h"
#include "Source/CurrencyManager.h"
#include "Source/data/GlobalDataStore.h"

void CurrencyController::OnEnable() {
    const engine::Ref<CurrencyController> self(this);
    const auto refresh = [self] {
        if (CurrencyController* counter = self.Get()) counter->UpdateText();
    };
    // A currency without a change event gives null; its label then follows only the data store and
    // the locale.
    if (engine::Event<>* changed = CurrencyManager::Get().GetCurrencyChangeEvent(currencyType))
        currencyChanged = changed->Subscribe(refresh);
    dataStoreChanged = GlobalDataStore::OnDataStoreChanged.Subscribe(refresh);
    localeChanged = engine::Localization::OnSelectedLocaleChanged().Subscribe(refresh);
    UpdateText();
}

void CurrencyController::OnDisable() {
    // The event is looked up again, so currencyType must stay the same while enabled, or the token
    // would go to another currency's event.
    if (engine::Event<>* changed = CurrencyManager::Get().GetCurrencyChangeEvent(currencyType))
        changed->Unsubscribe(currencyChanged);
    GlobalDataStore::OnDataStoreChanged.Unsubscribe(dataStoreChanged);
    engine::Localization::OnSelectedLocaleChanged().Unsubscribe(localeChanged);
}

void CurrencyController::UpdateText() {
    if (engine::Label* label = currencyText.Get())
        label->SetText(CurrencyManager::FormatCurrencyWithSprite(CurrencyManager::Get().GetValue(currencyType), currencyType));
}
