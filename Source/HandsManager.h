#pragma once

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <utility>

#include "Engine/core/Event.h"
#include "Source/CurrencyAndValue.h"
#include "Source/lib/BigDecimal.h"
#include "Source/upgrades/IUpgradeContainer.h"
#include "Source/upgrades/Upgrade.h"

// Buys upgrade levels: decides whether a level may be bought, prices runs of levels, takes the
// currency, adds the levels, runs the row's purchase action and announces the change.
//
// For a hand row the container is the hand itself; for other rows it is the store's container.
// Maxima are always read on the live global store, whatever the container.
class HandsManager {
public:
    // Remembered run prices at most; when full the memory starts afresh.
    static constexpr std::size_t COST_CACHE_CAPACITY = 4096;

    // Raised once after every purchase, after the levels were added and the purchase action ran.
    engine::Event<> OnUpgradesChanged;

    static HandsManager& Get();
    // The process-wide service, the same object as Get().
    static inline HandsManager& instance = Get();

    // Whether one more level may be bought now, price aside: ascension rows only during an
    // ascension, never at the maximum, and only with every dependency met.
    bool CanBuyUpgrade(UpgradeKey upgradeKey, const IUpgradeContainer& upgradeContainer) const;
    // The level that buying amountToBuy more would reach: min(maximum, current + amountToBuy).
    int GetUpgradeLevel(UpgradeKey upgradeKey, const IUpgradeContainer& hand, int amountToBuy) const;
    // The row's currency and the price of the levels from the next one up to
    // GetUpgradeLevel(amount); the next level's price alone when that is not above it. A price too
    // large for the decimal type (a level far beyond the table, from a damaged save) throws
    // std::overflow_error.
    CurrencyAndValue GetNewUpgradeCost(UpgradeKey upgradeKey, const IUpgradeContainer& hand, int amount);
    // The same, or none when the price is too large to compute: such levels can never be bought.
    std::optional<CurrencyAndValue> TryGetNewUpgradeCost(UpgradeKey upgradeKey, const IUpgradeContainer& hand,
                                                         int amount);
    // How many levels, from the next one on, money pays for, at most notEnoughAmount. A sum equal
    // to money counts as paid for; a level whose price cannot be computed is never paid for.
    int GetMaxUpgradeCount(UpgradeKey upgradeKey, const IUpgradeContainer& hand, const BigDecimal& money,
                           int notEnoughAmount) const;
    // Buys up to amount levels (clamped at the maximum). When the balance cannot pay them all and
    // buyAsMuchAsPossible is set, buys as many as it can pay. Returns whether anything was bought;
    // a refused purchase (also one whose price cannot be computed) changes nothing.
    bool MaybeBuyUpgrade(UpgradeKey upgradeKey, IUpgradeContainer& upgradeContainer, int amount,
                         bool buyAsMuchAsPossible);
    // Adds levels without any check or payment, runs the purchase action and announces the change.
    void ForceGetUpgrade(UpgradeKey upgradeKey, IUpgradeContainer& upgradeContainer, int amount);

    // Whether the dependency's key has its level in the store the dependency names; the buying
    // store is baseContainer.
    static bool IsDependencyMet(const UpgradeDependency& dependency, const IUpgradeContainer& baseContainer);

    std::size_t GetCostCacheSize() const { return costCache.size(); }

private:
    // A run price depends only on the row, the levels and, for hand-level prices, the hand's place
    // among the hands, so that place is remembered rather than the container: a container's
    // address can be taken by another object once it is gone.
    struct CostKey {
        UpgradeKey upgradeKey;
        int handIndex;
        int from;
        int to;

        bool operator==(const CostKey&) const = default;
    };
    struct CostKeyHash {
        std::size_t operator()(const CostKey& key) const;
    };

    static const IUpgradeContainer& GetDependencyContainer(const UpgradeDependency& dependency,
                                                           const IUpgradeContainer& baseContainer);
    // The first and last level a run of amount levels is priced at, never below level 1.
    std::pair<int, int> GetPricedLevels(UpgradeKey upgradeKey, const IUpgradeContainer& hand, int amount) const;
    // Adds the levels and runs the purchase action; if the action fails, the levels are taken
    // back before the failure travels on.
    static void AddLevels(const Upgrade& row, IUpgradeContainer& upgradeContainer, int amount);
    void AnnounceUpgradesChanged() const;
    // The 2D purchase sound, when the scene has an audio manager.
    static void PlayPurchaseSound();

    std::unordered_map<CostKey, CurrencyAndValue, CostKeyHash> costCache;
};
