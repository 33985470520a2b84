#pragma once

#include <string>

#include "Engine/core/Event.h"
#include "Engine/core/Routine.h"
#include "Source/CurrencyAndValue.h"
#include "Source/data/CurrencyType.h"
#include "Source/lib/BigDecimal.h"

// The one way balances are read, credited and debited. Balances and lifetime totals live in the
// saved game; changes are announced at most once a second per currency, by the currency updater.
class CurrencyManager {
public:
    // How often the currency updater announces changes, in seconds of scaled time.
    static constexpr float UPDATE_INTERVAL_SEC = 1.0f;

    // A change of a currency not yet announced.
    bool OnCoinsChangedDirty = false;
    bool OnChipsChangedDirty = false;
    bool OnRunesChangedDirty = false;

    // Listeners read the new balance themselves.
    engine::Event<> OnCoinsChanged;
    engine::Event<> OnChipsChanged;
    engine::Event<> OnRunesChanged;

    static CurrencyManager& Get();
    // The process-wide service, the same object as Get().
    static inline CurrencyManager& instance = Get();

    // The balance; 0 without creating an entry when the currency was never credited.
    BigDecimal GetValue(CurrencyType currencyType) const;
    // Everything ever credited; spending never lowers it.
    BigDecimal GetTotalEarnedValue(CurrencyType currencyType) const;

    bool HasGte(const BigDecimal& amount, CurrencyType currencyType) const;
    bool HasGte(const CurrencyAndValue& currencyAndValue) const;
    bool HasTotalEarnedGte(const BigDecimal& amount, CurrencyType currencyType) const;
    bool HasTotalEarnedGte(const CurrencyAndValue& currencyAndValue) const;

    // Credits the balance and the lifetime total.
    void AddCurrency(const BigDecimal& amount, CurrencyType currencyType);
    void AddCurrency(const CurrencyAndValue& currencyAndValue);
    // Debits the balance when it covers the amount; otherwise changes nothing and returns false.
    bool MaybeSubtractCurrency(const BigDecimal& amount, CurrencyType currencyType);
    bool MaybeSubtractCurrency(const CurrencyAndValue& currencyAndValue);

    // The change event of a currency; nullptr for a number that is no currency.
    engine::Event<>* GetCurrencyChangeEvent(CurrencyType currencyType);

    // The once-a-second announcer: an endless routine that waits UPDATE_INTERVAL_SEC of scaled time,
    // then announces the pending changes, so its first announcement comes one interval after it
    // starts and none comes while the game is paused. The game-loop host starts it.
    engine::Routine CurrencyUpdater();
    // Announces pending changes now: coins, then poker chips, then runes, each flag cleared before
    // its event is raised.
    void ForceCurrencyUpdate();

    // The amount's short text, a no-break space and the currency's inline icon tag.
    static std::string FormatCurrencyWithSprite(const BigDecimal& amount, CurrencyType currencyType);
    static std::string FormatCurrencyWithSprite(const CurrencyAndValue& currencyAndValue);
    // The inline icon tag of a currency; coins for any number that is no currency.
    static std::string GetSprite(CurrencyType currencyType);

private:
    void InvokeEventOnCurrencyChange(CurrencyType currencyType);
};
