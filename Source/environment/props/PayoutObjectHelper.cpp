/*
 * Works out what props pay and how fast they run on their own. The overloads taking a type look up
 * its table row and hand it to those taking PayoutData, which do the arithmetic. Upgrade levels
 * are read from GlobalDataStore at each call, so a new level counts from the next call on. A type
 * without a row gives 0 or no payout.
 */
#include "Source/environment/props/PayoutObjectHelper.h"

#include "Engine/core/Transform.h"
#include "Source/VfxManager.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/ui/goals/AscensionManager.h"
#include "Source/upgrades/Upgrade.h"

namespace {

constexpr float PAYOUT_SCALE = 0.1f;
constexpr float AUTO_SPEED_PER_LEVEL = 0.05f;

// Each row holds base payout, base speed and change per level. A negative change shortens a
// timer's period as levels rise, while a positive one raises the speed figure.
std::map<PayoutObjectType, PayoutData> BuildRows() {
    using T = PayoutObjectType;
    return {
        {T::Globe, {BigDecimal(2500), 72.0f, 1.0f}},
        {T::Mask, {BigDecimal(52000), 10.0f, -0.02f}},
        {T::JackInABox, {BigDecimal(240000), 9.0f, 1.0f}},
        {T::Birdhouse, {BigDecimal(60000), 12.0f, -0.025f}},
        {T::Horn, {BigDecimal(10000), 5.0f, -0.04f}},
        {T::Planetarium, {BigDecimal(13333), 13.5f, 1.0f}},
        {T::Monkey, {BigDecimal(110000), 18.0f, -0.02f}},
        {T::Darts, {BigDecimal(60000), 12.0f, -0.025f}},
        {T::Confetti, {BigDecimal(20000), 5.0f, -0.03f}},
        {T::CrystalBall, {BigDecimal(10000), 18.0f, 1.0f}},
    };
}

// The pointer stays valid, because the table is never changed once built.
const PayoutData* Find(PayoutObjectType type) {
    const auto& rows = PayoutObjectHelper::PAYOUT_DATA();
    const auto it = rows.find(type);
    return it == rows.end() ? nullptr : &it->second;
}

}  // namespace

const std::map<PayoutObjectType, PayoutData>& PayoutObjectHelper::PAYOUT_DATA() {
    // Built on the first call, so users do not depend on the order in which static objects are set
    // up.
    static const std::map<PayoutObjectType, PayoutData> rows = BuildRows();
    return rows;
}

float PayoutObjectHelper::GetPayoutMultiplier(int upgradeLevel) {
    // At level 0 the multiplier is 0 without the unlock, so props pay nothing, and 1 with it.
    // Level 3 gives 3 or 4.
    const bool unlocked = GlobalDataStore::ds.ascensionUpgrades.HasUpgrade(UpgradeKey::ObjectPayoutUnlock);
    return static_cast<float>(unlocked ? upgradeLevel + 1 : upgradeLevel);
}

float PayoutObjectHelper::GetPayoutMultiplier() {
    return GetPayoutMultiplier(GlobalDataStore::ds.globalUpgrades.GetUpgradeLevel(UpgradeKey::ObjectPayout));
}

BigDecimal PayoutObjectHelper::GetPayoutAmount(const PayoutData& payoutData) {
    // For Globe at payout multiplier 2 and coin multiplier 1 this is 2500 * 2 * 1 * 0.1 = 500.
    return payoutData.basePayoutAmount * BigDecimal(static_cast<double>(GetPayoutMultiplier())) *
           AscensionManager::GetCurrentAscensionCoinMultiplier() * BigDecimal(static_cast<double>(PAYOUT_SCALE));
}

BigDecimal PayoutObjectHelper::GetPayoutAmount(PayoutObjectType payoutObjectType) {
    const PayoutData* data = Find(payoutObjectType);
    return data ? GetPayoutAmount(*data) : BigDecimal(0);
}

float PayoutObjectHelper::GetAutoInteractSpeed(const PayoutData& payoutData) {
    return GetAutoInteractSpeed(payoutData, GlobalDataStore::ds.globalUpgrades.GetUpgradeLevel(UpgradeKey::ObjectAutoSpeed));
}

float PayoutObjectHelper::GetAutoInteractSpeed(PayoutObjectType payoutObjectType) {
    const PayoutData* data = Find(payoutObjectType);
    return data ? GetAutoInteractSpeed(*data) : 0.0f;
}

float PayoutObjectHelper::GetAutoInteractSpeed(const PayoutData& payoutData, int upgradeLevel) {
    // Level 0 means no automatic triggering, which callers detect by the 0.
    if (upgradeLevel == 0) return 0.0f;
    // Level 1 gives the plain base, as the change counts from the level after it. At level 3 Horn
    // gets 5 * (1 - 0.08) = 4.6 seconds and Globe 72 * (2 + 1) = 216 degrees per second.
    return payoutData.baseAutoInteractSpeed *
           (payoutData.autoInteractLinearPercentPerUpgradeLevel * static_cast<float>(upgradeLevel - 1) + 1.0f);
}

float PayoutObjectHelper::GetAutoInteractSpeed(PayoutObjectType payoutObjectType, int upgradeLevel) {
    const PayoutData* data = Find(payoutObjectType);
    return data ? GetAutoInteractSpeed(*data, upgradeLevel) : 0.0f;
}

float PayoutObjectHelper::GetAutoSpeedMultiplier(int upgradeLevel) {
    // Level 4 gives 0.2.
    return static_cast<float>(upgradeLevel) * AUTO_SPEED_PER_LEVEL;
}

void PayoutObjectHelper::MaybeTriggerPayout(const PayoutObject& payoutObject, float multiplier) {
    MaybeTriggerPayout(payoutObject.payoutObjectType, payoutObject.payoutLocation.Get(), multiplier);
}

void PayoutObjectHelper::MaybeTriggerPayout(PayoutObjectType objectType, const engine::GameObject* spawnLocation,
                                            float multiplier) {
    if (const PayoutData* data = Find(objectType)) MaybeTriggerPayout(*data, spawnLocation, multiplier);
}

void PayoutObjectHelper::MaybeTriggerPayout(const PayoutData& data, const engine::GameObject* spawnLocation,
                                            float multiplier) {
    const BigDecimal amount = GetPayoutAmount(data);
    // Without a payout level or the unlock the amount is 0, and no coins are spawned.
    if (amount == BigDecimal(0)) return;
    VfxManager* vfx = VfxManager::instance.Get();
    if (!vfx) return;
    // Without a location the coins start at the world origin.
    const glm::vec3 at = spawnLocation ? spawnLocation->GetTransform().GetPosition() : glm::vec3(0.0f);
    vfx->SpawnCoinBlastVfxWithPayout(at, amount * BigDecimal(static_cast<double>(multiplier)), true);
}
