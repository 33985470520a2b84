/*
 * Reads and changes the balances and lifetime totals held in GlobalDataStore::ds, and turns
 * changes into delayed announcements. A credit or debit writes the saved game at once but only
 * sets the currency's dirty flag. CurrencyUpdater later calls ForceCurrencyUpdate, which raises
 * one event per flagged currency, however many changes came in between. The object itself keeps
 * just the flags and events.
 */
#include "Source/CurrencyManager.h"

#include "Engine/core/Waits.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/helpers/NumberFormatter.h"

namespace {

// Uses find because operator[] would insert an entry into the saved game on a mere read.
template <typename Map>
BigDecimal ReadEntry(const Map& map, CurrencyType currencyType)
{
    const auto it = map.find(currencyType);
    return it == map.end() ? BigDecimal(0) : it->second;
}

}  // namespace

CurrencyManager& CurrencyManager::Get()
{
    // Built on the first call, so the header's inline reference can bind to it during static
    // initialisation, whatever the order of the translation units.
    static CurrencyManager instance;
    return instance;
}

BigDecimal CurrencyManager::GetValue(CurrencyType currencyType) const
{
    return ReadEntry(GlobalDataStore::ds.currencies, currencyType);
}

BigDecimal CurrencyManager::GetTotalEarnedValue(CurrencyType currencyType) const
{
    return ReadEntry(GlobalDataStore::ds.totalCurrencyEarnings, currencyType);
}

bool CurrencyManager::HasGte(const BigDecimal& amount, CurrencyType currencyType) const
{
    return GetValue(currencyType) >= amount;
}

bool CurrencyManager::HasGte(const CurrencyAndValue& currencyAndValue) const
{
    return HasGte(currencyAndValue.value, currencyAndValue.currencyType);
}

bool CurrencyManager::HasTotalEarnedGte(const BigDecimal& amount, CurrencyType currencyType) const
{
    return GetTotalEarnedValue(currencyType) >= amount;
}

bool CurrencyManager::HasTotalEarnedGte(const CurrencyAndValue& currencyAndValue) const
{
    return HasTotalEarnedGte(currencyAndValue.value, currencyAndValue.currencyType);
}

void CurrencyManager::AddCurrency(const BigDecimal& amount, CurrencyType currencyType)
{
    DataStore& ds = GlobalDataStore::ds;
    // operator[] adds the entry on a currency's first credit. The two references point into
    // different maps, so inserting the total cannot invalidate the balance.
    BigDecimal& balance = ds.currencies[currencyType];
    BigDecimal& total = ds.totalCurrencyEarnings[currencyType];
    balance = balance + amount;
    total = total + amount;
    InvokeEventOnCurrencyChange(currencyType);
}

void CurrencyManager::AddCurrency(const CurrencyAndValue& currencyAndValue)
{
    AddCurrency(currencyAndValue.value, currencyAndValue.currencyType);
}

bool CurrencyManager::MaybeSubtractCurrency(const BigDecimal& amount, CurrencyType currencyType)
{
    // Taking a negative amount would pay the player for a purchase.
    if (amount < BigDecimal(0) || !HasGte(amount, currencyType)) return false;
    // The check is inclusive: a balance of 50 pays a price of 50 and drops to 0, while 51 is
    // refused. The lifetime total stays untouched.
    BigDecimal& balance = GlobalDataStore::ds.currencies[currencyType];
    balance = balance - amount;
    InvokeEventOnCurrencyChange(currencyType);
    return true;
}

bool CurrencyManager::MaybeSubtractCurrency(const CurrencyAndValue& currencyAndValue)
{
    return MaybeSubtractCurrency(currencyAndValue.value, currencyAndValue.currencyType);
}

engine::Event<>* CurrencyManager::GetCurrencyChangeEvent(CurrencyType currencyType)
{
    switch (currencyType) {
    case CurrencyType::Coins: return &OnCoinsChanged;
    case CurrencyType::PokerChips: return &OnChipsChanged;
    case CurrencyType::Runes: return &OnRunesChanged;
    }
    return nullptr;
}

// Only marks the change, so ten credits within one interval lead to one event.
void CurrencyManager::InvokeEventOnCurrencyChange(CurrencyType currencyType)
{
    switch (currencyType) {
    case CurrencyType::Coins: OnCoinsChangedDirty = true; break;
    case CurrencyType::PokerChips: OnChipsChangedDirty = true; break;
    case CurrencyType::Runes: OnRunesChangedDirty = true; break;
    }
}

engine::Routine CurrencyManager::CurrencyUpdater()
{
    for (;;) {
        co_await engine::WaitForSeconds(UPDATE_INTERVAL_SEC);
        ForceCurrencyUpdate();
    }
}

void CurrencyManager::ForceCurrencyUpdate()
{
    if (OnCoinsChangedDirty) {
        // Cleared before the event so that a listener that changes coins sets the flag again and
        // is announced on the next pass; clearing it afterwards would lose that change.
        OnCoinsChangedDirty = false;
        OnCoinsChanged.Invoke();
    }
    if (OnChipsChangedDirty) {
        OnChipsChangedDirty = false;
        OnChipsChanged.Invoke();
    }
    if (OnRunesChangedDirty) {
        OnRunesChangedDirty = false;
        OnRunesChanged.Invoke();
    }
}

std::string CurrencyManager::FormatCurrencyWithSprite(const BigDecimal& amount, CurrencyType currencyType)
{
    // The no-break space keeps the amount and its icon on one line when the text wraps.
    return NumberFormatter::FormatBigInteger(amount) + "\u00A0" + GetSprite(currencyType);
}

std::string CurrencyManager::FormatCurrencyWithSprite(const CurrencyAndValue& currencyAndValue)
{
    return FormatCurrencyWithSprite(currencyAndValue.value, currencyAndValue.currencyType);
}

std::string CurrencyManager::GetSprite(CurrencyType currencyType)
{
    switch (currencyType) {
    case CurrencyType::Runes: return "<sprite name=\"rune\">";
    case CurrencyType::PokerChips: return "<sprite name=\"chip\">";
    case CurrencyType::Coins: break;
    }
    return "<sprite name=\"gold\">";
}
