/*
 * Carries out upgrade purchases against a container of levels, with prices and limits taken from
 * the upgrade's row. A purchase runs through permission, clamping to the maximum, pricing and a
 * balance check before anything changes; then the levels are added, the currency is taken,
 * subscribers are told and a sound plays. Run prices are kept in a cache shared by all callers of
 * the single instance. Forced grants skip the checks and the payment but share the step that adds
 * levels and undoes them on failure.
 */
#include "Source/HandsManager.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>

#include "Source/CurrencyManager.h"
#include "Source/core/AudioConfig.h"
#include "Source/core/AudioManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/upgrades/Upgrades.h"

namespace {

int MaxLevel(const Upgrade& row)
{
    return row.maxLevel(GlobalDataStore::ds.globalUpgrades);
}

}  // namespace

std::size_t HandsManager::CostKeyHash::operator()(const CostKey& key) const
{
    // Multiplying before each XOR makes the position of a part count, so hand 1 from level 2 and
    // hand 2 from level 1 do not simply cancel into the same hash. A field added to CostKey
    // belongs here as well, to spread keys that differ in it.
    std::size_t hash = std::hash<int>()(static_cast<int>(key.upgradeKey));
    for (const int part : {key.handIndex, key.from, key.to}) hash = hash * 1000003u ^ std::hash<int>()(part);
    return hash;
}

HandsManager& HandsManager::Get()
{
    // Constructed on the first call, so code that calls Get() during static initialisation still
    // receives a finished object.
    static HandsManager instance;
    return instance;
}

bool HandsManager::CanBuyUpgrade(UpgradeKey upgradeKey, const IUpgradeContainer& upgradeContainer) const
{
    const Upgrade& row = Upgrades::Get(upgradeKey);
    if (row.type == UpgradeType::Ascension && !GlobalDataStore::ds.isAscending) return false;
    if (upgradeContainer.GetUpgradeLevel(upgradeKey) >= MaxLevel(row)) return false;
    // A row without dependencies passes, as all_of is true for an empty range.
    return std::all_of(row.dependencies.begin(), row.dependencies.end(), [&](const UpgradeDependency& dependency) {
        return IsDependencyMet(dependency, upgradeContainer);
    });
}

int HandsManager::GetUpgradeLevel(UpgradeKey upgradeKey, const IUpgradeContainer& hand, int amountToBuy) const
{
    // Summed wide: a saved level near the int limit plus a large request must not wrap around.
    const std::int64_t wanted = static_cast<std::int64_t>(hand.GetUpgradeLevel(upgradeKey)) + amountToBuy;
    // At level 48 with a maximum of 50, asking for 5 gives 50. The lower clamp on the next line
    // matters for a negative amount, which could take the sum below what an int holds.
    const std::int64_t target = std::min<std::int64_t>(MaxLevel(Upgrades::Get(upgradeKey)), wanted);
    return static_cast<int>(std::max<std::int64_t>(target, std::numeric_limits<int>::min()));
}

std::pair<int, int> HandsManager::GetPricedLevels(UpgradeKey upgradeKey, const IUpgradeContainer& hand,
                                                  int amount) const
{
    // A level below 0 (only a damaged save holds one) prices as 0: no level costs less than the
    // first, and no cost function is asked for a level below 1.
    const int from = std::max(GetUpgradeLevel(upgradeKey, hand, 1), 1);
    // At level 3 with a maximum of 6, an amount of 5 gives levels 4 to 6. An amount of 0 gives 4
    // to 4, and at the maximum itself the pair is 6 to 6, so the run always has at least one
    // level.
    return {from, std::max(GetUpgradeLevel(upgradeKey, hand, amount), from)};
}

CurrencyAndValue HandsManager::GetNewUpgradeCost(UpgradeKey upgradeKey, const IUpgradeContainer& hand, int amount)
{
    const auto [from, to] = GetPricedLevels(upgradeKey, hand, amount);
    // The key holds the clamped levels, not the amount, so requests for 5 and for 10 that both
    // stop at the maximum share one entry.
    const CostKey key{upgradeKey, Upgrades::GetHandIndex(hand), from, to};
    if (const auto it = costCache.find(key); it != costCache.end()) return it->second;

    const Upgrade& row = Upgrades::Get(upgradeKey);
    BigDecimal total = row.cost(from, hand);
    for (int level = from + 1; level <= to; ++level) total = total + row.cost(level, hand);
    const CurrencyAndValue price{row.costCurrency, total};
    // Nothing is stored when a cost function throws, because the run is summed in full before the
    // cache is touched. Clearing is harmless to callers, who receive prices by value.
    if (costCache.size() >= COST_CACHE_CAPACITY) costCache.clear();
    costCache.emplace(key, price);
    return price;
}

std::optional<CurrencyAndValue> HandsManager::TryGetNewUpgradeCost(UpgradeKey upgradeKey,
                                                                  const IUpgradeContainer& hand, int amount)
{
    try {
        return GetNewUpgradeCost(upgradeKey, hand, amount);
    } catch (const std::overflow_error&) {
        // Only an overflow becomes "no price"; other exceptions pass through to the caller.
        return std::nullopt;
    }
}

int HandsManager::GetMaxUpgradeCount(UpgradeKey upgradeKey, const IUpgradeContainer& hand, const BigDecimal& money,
                                     int notEnoughAmount) const
{
    const Upgrade& row = Upgrades::Get(upgradeKey);
    const auto [from, to] = GetPricedLevels(upgradeKey, hand, notEnoughAmount);
    BigDecimal sum(0);
    // Adds level prices until the sum passes the money. With prices 10, 20 and 40 and money 35 the
    // sums are 10, 30 and 70, so the third level stops the loop and 2 is returned; money of
    // exactly 30 also gives 2.
    for (int level = from; level <= to; ++level) {
        try {
            sum = sum + row.cost(level, hand);
        } catch (const std::overflow_error&) {
            return level - from;
        }
        if (sum > money) return level - from;
    }
    return notEnoughAmount;
}

bool HandsManager::MaybeBuyUpgrade(UpgradeKey upgradeKey, IUpgradeContainer& upgradeContainer, int amount,
                                   bool buyAsMuchAsPossible)
{
    if (!CanBuyUpgrade(upgradeKey, upgradeContainer)) return false;
    // Counts the levels that fit under the maximum: at level 48 of 50 with amount 5 this is 50 -
    // 49 + 1 = 2. An amount of 0 gives 0 and is refused below, as is a negative one.
    const std::int64_t wanted = static_cast<std::int64_t>(GetUpgradeLevel(upgradeKey, upgradeContainer, amount)) -
                                GetUpgradeLevel(upgradeKey, upgradeContainer, 1) + 1;
    if (wanted < 1) return false;
    int count = static_cast<int>(wanted);

    CurrencyManager& currencies = CurrencyManager::Get();
    std::optional<CurrencyAndValue> price = TryGetNewUpgradeCost(upgradeKey, upgradeContainer, count);
    // A missing price is handled like an unaffordable one, because a shorter run may still have a
    // price that can be computed.
    if (!price || !currencies.HasGte(*price)) {
        if (!buyAsMuchAsPossible) return false;
        const CurrencyType currency = Upgrades::Get(upgradeKey).costCurrency;
        count = GetMaxUpgradeCount(upgradeKey, upgradeContainer, currencies.GetValue(currency), count);
        if (count < 1) return false;
        // Priced anew for the smaller count, since the amount subtracted later must belong to the
        // levels actually added.
        price = TryGetNewUpgradeCost(upgradeKey, upgradeContainer, count);
        if (!price || !currencies.HasGte(*price)) return false;
    }

    // The levels go in before the currency comes out, so that a failing purchase action leaves
    // both the store and the balance as they were. Purchase actions never touch balances, so the
    // price checked above is still covered.
    AddLevels(Upgrades::Get(upgradeKey), upgradeContainer, count);
    currencies.MaybeSubtractCurrency(*price);
    // Announced after both the levels and the balance have changed, so subscribers that read
    // either see the finished purchase.
    AnnounceUpgradesChanged();
    PlayPurchaseSound();
    return true;
}

void HandsManager::ForceGetUpgrade(UpgradeKey upgradeKey, IUpgradeContainer& upgradeContainer, int amount)
{
    // If the purchase action throws, the exception leaves from here and no change is announced.
    AddLevels(Upgrades::Get(upgradeKey), upgradeContainer, amount);
    AnnounceUpgradesChanged();
}

bool HandsManager::IsDependencyMet(const UpgradeDependency& dependency, const IUpgradeContainer& baseContainer)
{
    return GetDependencyContainer(dependency, baseContainer).GetUpgradeLevel(dependency.upgrade) >= dependency.level;
}

const IUpgradeContainer& HandsManager::GetDependencyContainer(const UpgradeDependency& dependency,
                                                              const IUpgradeContainer& baseContainer)
{
    switch (dependency.type) {
    case UpgradeDependencyType::GlobalUpgradeContainer: return GlobalDataStore::ds.globalUpgrades;
    case UpgradeDependencyType::AscensionUpgradeContainer: return GlobalDataStore::ds.ascensionUpgrades;
    // Leaves the switch for the buying container, which is also the answer for a type value not
    // listed here.
    case UpgradeDependencyType::CurrentUpgradeContainer: break;
    }
    return baseContainer;
}

void HandsManager::AddLevels(const Upgrade& row, IUpgradeContainer& upgradeContainer, int amount)
{
    // The levels are added before the action runs, so an action that reads this container sees the
    // new level.
    upgradeContainer.AddUpgrade(row.upgradeKey, amount);
    if (!row.onPurchased) return;
    try {
        row.onPurchased(amount);
    } catch (...) {
        // Adding the negative amount undoes the step above, and the bare throw passes the original
        // exception on unchanged.
        upgradeContainer.AddUpgrade(row.upgradeKey, -amount);
        throw;
    }
}

void HandsManager::PlayPurchaseSound()
{
    // Without an audio manager the purchase still succeeds, just silently.
    const AudioManager* audio = AudioManager::instance.Get();
    if (!audio) return;
    AudioConfig config;
    config.audioClip = audio->audioClips.earnUpgradeSound;
    config.twoD = true;
    config.volume = 0.2f;
    AudioManager::PlaySound(config, nullptr);
}

void HandsManager::AnnounceUpgradesChanged() const
{
    if (OnUpgradesChanged.HasSubscribers()) OnUpgradesChanged.Invoke();
}
