#pragma once

#include "Engine/core/Component.h"
#include "Engine/core/Event.h"
#include "Engine/core/Ref.h"
#include "Engine/ui/Label.h"
#include "Source/data/CurrencyType.h"

// One balance of the HUD bar: poker chips or runes (or coins) in the short number format with the
// currency's icon, shown again at each announcement of its currency, when the saved game is
// replaced and when the locale (and so the number format) changes.
class CurrencyController : public engine::Component {
public:
    engine::Ref<engine::Label> currencyText;
    CurrencyType currencyType = CurrencyType::Coins;

    void UpdateText();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::EventToken currencyChanged = 0;
    engine::EventToken dataStoreChanged = 0;
    engine::EventToken localeChanged = 0;
};
