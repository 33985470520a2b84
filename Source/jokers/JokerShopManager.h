#pragma once

#include <cstdint>
#include <vector>

#include "Engine/core/Event.h"
#include "Source/CurrencyAndValue.h"
#include "Source/data/CurrencyType.h"
#include "Source/jokers/BuyJokerResult.h"
#include "Source/jokers/JokerShopStatus.h"
#include "Source/jokers/JokerType.h"
#include "Source/lib/BigDecimal.h"

class DataStoreHand;
enum class CardRarity : std::int32_t;

// The joker shop: a few random offers from the joker table, refreshed for coins after a wait on
// the game clock; bought jokers go to the first hand without one, and can be sold or swapped.
// Its state is the saved record ds.jokerShop; the game loop calls Tick every frame.
class JokerShopManager {
public:
    static constexpr float REFRESH_DURATION_SEC = 120.0f;
    static constexpr CurrencyType REFRESH_CURRENCY = CurrencyType::Coins;
    static constexpr float REFRESH_MULTIPLIER = 1.5f;
    static constexpr CurrencyType BUY_CURRENCY = CurrencyType::Coins;
    static constexpr float BUY_MULTIPLIER = 2.0f;
    static const BigDecimal BASE_REFRESH_COST;
    static const BigDecimal BASE_BUY_COST;
    // The most offers one refresh rolls, whatever level a damaged save holds.
    static constexpr int MAX_OFFERS = 65;

    // Raised on every change of the offers or of a hand's joker: refresh begun, offers filled,
    // purchase, sale, swap.
    engine::Event<> OnShopStatusChanged;

    static JokerShopManager& Get();
    // The process-wide shop, the same object as Get().
    static inline JokerShopManager& instance = Get();

    // Whether the ascension upgrade UnlockJokers is owned.
    bool IsJokerShopUnlocked() const;

    // The per-frame step: starts the first refresh once the shop is unlocked, and rolls the offers
    // when a refresh has run its time.
    void Tick();

    // The offers (None for a slot already bought) while unlocked; no offers while locked.
    std::vector<JokerType> GetCurrentShop() const;
    // The saved status while unlocked; Uninitialized while locked.
    JokerShopStatus GetStatus() const;

    // 5e8 x 1.5^refreshCount coins; 0 while locked.
    CurrencyAndValue GetRefreshCost() const;
    // Pays for and starts a refresh; false (and nothing changes) while locked, while a refresh
    // runs, when the price cannot be paid or is past what the shop can name.
    bool TryRefreshShop();

    // 1e9 x 2^numJokersBought coins, whether or not the shop is unlocked.
    CurrencyAndValue GetBuyJokerCost() const;
    // Buys the offer of slot shopIndex for the first hand without a joker. A slot that is out of
    // range, already bought or holds no joker of the table, or a price past what the shop can
    // name, is refused with FailInternal before anything is paid.
    BuyJokerResult MaybeBuyJoker(int shopIndex);

    // The purchase price divided by 4, in the same currency.
    CurrencyAndValue GetJokerSellPrice() const;
    // Credits the sale price and empties the hand's joker slot; nothing for an empty slot.
    void SellJoker(DataStoreHand& from);
    // Exchanges the two hands' joker records, saved state included; either may be empty.
    void SwapJokers(DataStoreHand& from, DataStoreHand& to);

    // How far the running refresh has come, 0..1 (1 when none runs); 0 while locked.
    float GetRefreshProgressPct() const;
    // Game seconds left in the running refresh, never below 0; 0 when none runs or while locked.
    float GetRefreshRemainingSec() const;

    // 2 x level of JokerShopMoreChoices + 1.
    int GetCurrentJokerCount() const;
    static int GetJokerCountForLevel(int level);
    // (level x -0.45 + 1) x 120 seconds in single precision: 120, 66, 12.000003; 0 or less from
    // level 3 on.
    static float GetRefreshDurationForLevel(int level);
    float GetCurrentRefreshDuration() const;

    // base x multiplier^count, the power in single precision; false when it leaves the float range.
    // A negative count (a damaged save) counts as 0.
    static bool TryGetPrice(const BigDecimal& base, float multiplier, std::int32_t count, BigDecimal& price);

private:
    JokerShopManager() = default;

    void BeginRefresh();
    std::vector<JokerType> RollNewShop() const;
    void PopulateShop();
    static CardRarity RollRarity();
    static JokerType RollJoker(CardRarity rarity);
};
