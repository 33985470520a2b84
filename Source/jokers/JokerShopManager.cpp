/*
 * Runs the joker shop as a cycle over the global data store: Tick starts the first refresh, and
 * once its time is up rolls the offers and opens the shop, which stays open until another refresh
 * is paid for. Buying moves an offer into an empty hand slot, selling clears a slot, and swapping
 * exchanges two. Each change is written to the store before OnShopStatusChanged is invoked, so
 * listeners see the finished state. Tick has to run regularly, as it is what ends a refresh.
 */
#include "Source/jokers/JokerShopManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "Engine/core/Random.h"
#include "Source/CardRarity.h"
#include "Source/CurrencyManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/jokers/Jokers.h"
#include "Source/upgrades/Upgrade.h"

namespace {

constexpr std::int32_t COUNT_MAX = std::numeric_limits<std::int32_t>::max();

int AscensionLevel(UpgradeKey key) { return GlobalDataStore::ds.ascensionUpgrades.GetUpgradeLevel(key); }

// Counters from a damaged save may already stand at the top of their range.
void CountUp(std::int32_t& counter)
{
    if (counter < COUNT_MAX)
        ++counter;
}

// A price whose factor leaves the float range is shown at the largest factor the shop can name,
// and refused when asked to be paid.
BigDecimal PriceOrCap(const BigDecimal& base, float multiplier, std::int32_t count)
{
    BigDecimal price;
    if (JokerShopManager::TryGetPrice(base, multiplier, count, price))
        return price;
    // GetJokerSellPrice builds on this value too, so a sale still pays out when buying is already
    // refused.
    return base * BigDecimal(static_cast<double>(std::numeric_limits<float>::max()));
}

}  // namespace

const BigDecimal JokerShopManager::BASE_REFRESH_COST = BigDecimal(500000000);
const BigDecimal JokerShopManager::BASE_BUY_COST = BigDecimal(1000000000);

JokerShopManager& JokerShopManager::Get()
{
    static JokerShopManager shop;
    return shop;
}

bool JokerShopManager::IsJokerShopUnlocked() const
{
    return GlobalDataStore::ds.ascensionUpgrades.HasUpgrade(UpgradeKey::UnlockJokers);
}

void JokerShopManager::Tick()
{
    if (!IsJokerShopUnlocked())
        return;
    const DataStoreJokerShop& shop = GlobalDataStore::ds.jokerShop;
    switch (shop.status) {
    case JokerShopStatus::Uninitialized:
        // This first refresh is free but still raises refreshCount to 1, so the first paid one
        // already carries the multiplier once.
        BeginRefresh();
        break;
    case JokerShopStatus::ShopRefreshing:
        if (shop.GetRemainingRefreshSec() <= 0)
            PopulateShop();
        break;
    case JokerShopStatus::ShopReady:
        break;
    }
}

std::vector<JokerType> JokerShopManager::GetCurrentShop() const
{
    if (!IsJokerShopUnlocked())
        return {};
    return GlobalDataStore::ds.jokerShop.currentShop;
}

JokerShopStatus JokerShopManager::GetStatus() const
{
    return IsJokerShopUnlocked() ? GlobalDataStore::ds.jokerShop.status : JokerShopStatus::Uninitialized;
}

CurrencyAndValue JokerShopManager::GetRefreshCost() const
{
    if (!IsJokerShopUnlocked())
        return {REFRESH_CURRENCY, BigDecimal(0)};
    return {REFRESH_CURRENCY,
            PriceOrCap(BASE_REFRESH_COST, REFRESH_MULTIPLIER, GlobalDataStore::ds.jokerShop.refreshCount)};
}

bool JokerShopManager::TryRefreshShop()
{
    const DataStoreJokerShop& shop = GlobalDataStore::ds.jokerShop;
    if (!IsJokerShopUnlocked() || shop.status == JokerShopStatus::ShopRefreshing)
        return false;
    BigDecimal price;
    // Payment is the last test, so a refusal above it costs nothing. BeginRefresh must follow,
    // because it raises the count this price is based on.
    if (!TryGetPrice(BASE_REFRESH_COST, REFRESH_MULTIPLIER, shop.refreshCount, price) ||
        !CurrencyManager::Get().MaybeSubtractCurrency(price, REFRESH_CURRENCY))
        return false;
    BeginRefresh();
    return true;
}

CurrencyAndValue JokerShopManager::GetBuyJokerCost() const
{
    return {BUY_CURRENCY, PriceOrCap(BASE_BUY_COST, BUY_MULTIPLIER, GlobalDataStore::ds.jokerShop.numJokersBought)};
}

// The tests run before the payment and the payment before the first write to hand or offers, so a
// refused purchase leaves both as they were.
BuyJokerResult JokerShopManager::MaybeBuyJoker(int shopIndex)
{
    DataStore& ds = GlobalDataStore::ds;
    std::vector<JokerType>& offers = ds.jokerShop.currentShop;
    if (shopIndex < 0 || static_cast<std::size_t>(shopIndex) >= offers.size())
        return BuyJokerResult::FailInternal;
    const JokerType offered = offers[static_cast<std::size_t>(shopIndex)];
    // A bought slot (None) or an unknown number from a damaged save would sell an empty joker.
    const IJoker& joker = Jokers::GetJoker(offered);
    if (&joker == &Jokers::NoopJoker())
        return BuyJokerResult::FailInternal;

    // Takes the first empty hand in store order and skips null entries. A player who lacks both
    // room and money is told about the room.
    const auto hand = std::find_if(ds.hands.begin(), ds.hands.end(), [](const auto& candidate) {
        return candidate && candidate->joker.jokerType == JokerType::None;
    });
    if (hand == ds.hands.end())
        return BuyJokerResult::FailHandsFull;

    BigDecimal price;
    if (!TryGetPrice(BASE_BUY_COST, BUY_MULTIPLIER, ds.jokerShop.numJokersBought, price))
        return BuyJokerResult::FailInternal;
    if (!CurrencyManager::Get().MaybeSubtractCurrency(price, BUY_CURRENCY))
        return BuyJokerResult::FailNotEnoughMoney;

    DataStoreJoker bought;
    bought.jokerType = offered;
    bought.jokerData = joker.CreateData();
    (*hand)->joker = std::move(bought);
    // The slot is blanked rather than erased, so the remaining offers keep the index that callers
    // pass in.
    offers[static_cast<std::size_t>(shopIndex)] = JokerType::None;
    // Raises the price of the next joker and, with it, the sell price of those already held.
    CountUp(ds.jokerShop.numJokersBought);
    OnShopStatusChanged.Invoke();
    return BuyJokerResult::Success;
}

// A quarter of the next purchase's price, whatever the joker's rarity or original cost:
// 250,000,000 while none has been bought. Selling does not lower the count.
CurrencyAndValue JokerShopManager::GetJokerSellPrice() const
{
    const CurrencyAndValue buyCost = GetBuyJokerCost();
    return {buyCost.currencyType, buyCost.value / BigDecimal(4)};
}

void JokerShopManager::SellJoker(DataStoreHand& from)
{
    // Without this test an empty slot would be paid for.
    if (from.joker.jokerType == JokerType::None)
        return;
    CurrencyManager::Get().AddCurrency(GetJokerSellPrice());
    from.joker = DataStoreJoker();
    OnShopStatusChanged.Invoke();
}

// Type and record must travel together, because a joker that finds another kind's record starts
// afresh. If one slot is empty, the swap amounts to a move.
void JokerShopManager::SwapJokers(DataStoreHand& from, DataStoreHand& to)
{
    std::swap(from.joker.jokerType, to.joker.jokerType);
    from.joker.jokerData.swap(to.joker.jokerData);
    OnShopStatusChanged.Invoke();
}

float JokerShopManager::GetRefreshProgressPct() const
{
    // The lock is tested here because GetRemainingRefreshPct answers 1 for a locked shop that is
    // not refreshing.
    return IsJokerShopUnlocked() ? GlobalDataStore::ds.jokerShop.GetRemainingRefreshPct() : 0.0f;
}

float JokerShopManager::GetRefreshRemainingSec() const
{
    return IsJokerShopUnlocked() ? GlobalDataStore::ds.jokerShop.GetRemainingRefreshSec() : 0.0f;
}

int JokerShopManager::GetCurrentJokerCount() const
{
    return GetJokerCountForLevel(AscensionLevel(UpgradeKey::JokerShopMoreChoices));
}

int JokerShopManager::GetJokerCountForLevel(int level)
{
    // Levels 0, 1 and 2 give 1, 3 and 5 offers. The 64-bit product keeps an extreme level from
    // overflowing before the clamp.
    const std::int64_t count = 2 * static_cast<std::int64_t>(level) + 1;
    return static_cast<int>(std::clamp<std::int64_t>(count, std::numeric_limits<int>::min(), COUNT_MAX));
}

float JokerShopManager::GetRefreshDurationForLevel(int level)
{
    // The factor is 1, 0.55 and 0.1 for levels 0 to 2 and turns negative from level 3; the
    // remaining time is then floored at 0, so the refresh ends on the next tick.
    return (static_cast<float>(level) * -0.45f + 1.0f) * REFRESH_DURATION_SEC;
}

float JokerShopManager::GetCurrentRefreshDuration() const
{
    return GetRefreshDurationForLevel(AscensionLevel(UpgradeKey::JokerShopRefreshSpeed));
}

bool JokerShopManager::TryGetPrice(const BigDecimal& base, float multiplier, std::int32_t count, BigDecimal& price)
{
    // A negative count is priced like zero, with factor 1. With a multiplier of 2, a count of 127
    // still fits a float while 128 becomes infinite and fails, leaving price untouched.
    const float factor = std::pow(multiplier, static_cast<float>(std::max<std::int32_t>(count, 0)));
    if (!std::isfinite(factor))
        return false;
    price = base * BigDecimal(static_cast<double>(factor));
    return true;
}

void JokerShopManager::BeginRefresh()
{
    DataStore& ds = GlobalDataStore::ds;
    CountUp(ds.jokerShop.refreshCount);
    ds.jokerShop.status = JokerShopStatus::ShopRefreshing;
    ds.jokerShop.refreshStartTime = ds.elapsedGameTime;
    // With no offers left, any index passed to MaybeBuyJoker fails its range test until the shop
    // is filled again.
    ds.jokerShop.currentShop.clear();
    OnShopStatusChanged.Invoke();
}

std::vector<JokerType> JokerShopManager::RollNewShop() const
{
    const int count = std::min(GetCurrentJokerCount(), MAX_OFFERS);
    std::vector<JokerType> offers;
    // Slots are rolled independently, so the same joker can be offered twice. A count of zero or
    // less yields an empty shop.
    for (int slot = 0; slot < count; ++slot)
        offers.push_back(RollJoker(RollRarity()));
    return offers;
}

void JokerShopManager::PopulateShop()
{
    DataStoreJokerShop& shop = GlobalDataStore::ds.jokerShop;
    // The roll finishes before anything is stored, so if it throws, the shop simply stays in its
    // refreshing state.
    shop.currentShop = RollNewShop();
    shop.status = JokerShopStatus::ShopReady;
    OnShopStatusChanged.Invoke();
}

CardRarity JokerShopManager::RollRarity()
{
    const float roll = engine::Random::Value();
    // The thresholds are cumulative and must be tested in rising order: for an even roll over 0..1
    // they give 10% Legendary, 20% Epic and 70% Rare.
    if (roll < 0.1f)
        return CardRarity::Legendary;
    if (roll < 0.3f)
        return CardRarity::Epic;
    return CardRarity::Rare;
}

JokerType JokerShopManager::RollJoker(CardRarity rarity)
{
    // Every general type of the rarity is equally likely, however many jokers it has.
    std::vector<const IJoker*> ofRarity;
    std::vector<JokerGeneralType> generalTypes;
    for (const auto& [jokerType, joker] : Jokers::JOKERS()) {
        if (joker->Rarity() != rarity)
            continue;
        ofRarity.push_back(joker.get());
        // Listing a general type once per joker would weight the draw by size. As it is, with two
        // types of one and four jokers, the lone joker comes up half the time and each of the four
        // an eighth.
        if (std::find(generalTypes.begin(), generalTypes.end(), joker->GeneralType()) == generalTypes.end())
            generalTypes.push_back(joker->GeneralType());
    }
    if (generalTypes.empty())
        throw std::logic_error("JokerShopManager: the joker table has no joker of a rarity the shop offers");
    const JokerGeneralType generalType = generalTypes[static_cast<std::size_t>(
        engine::Random::Range(static_cast<int>(generalTypes.size())))];

    // Never ends up empty, since the drawn general type came from a joker in ofRarity.
    std::vector<JokerType> candidates;
    for (const IJoker* joker : ofRarity)
        if (joker->GeneralType() == generalType)
            candidates.push_back(joker->JokerType());
    return candidates[static_cast<std::size_t>(engine::Random::Range(static_cast<int>(candidates.size())))];
}
