#pragma once

#include <map>

#include <glm/vec3.hpp>

#include "Source/environment/props/PayoutData.h"
#include "Source/environment/props/PayoutObject.h"

// The props' payout table and the rules for what a prop pays, how fast it fires on its own and
// how its coins are carried to the player.
class PayoutObjectHelper {
public:
    static const std::map<PayoutObjectType, PayoutData>& PAYOUT_DATA();

    // The payout level, one higher once the ascension store's unlock is owned.
    static float GetPayoutMultiplier(int upgradeLevel);
    static float GetPayoutMultiplier();

    static BigDecimal GetPayoutAmount(const PayoutData& payoutData);
    // 0 for a kind without a table entry.
    static BigDecimal GetPayoutAmount(PayoutObjectType payoutObjectType);

    // Spinning props read it as degrees per second, timer-driven props as seconds between
    // triggers; 0 means no automatic triggering.
    static float GetAutoInteractSpeed(const PayoutData& payoutData);
    static float GetAutoInteractSpeed(PayoutObjectType payoutObjectType);
    static float GetAutoInteractSpeed(const PayoutData& payoutData, int upgradeLevel);
    static float GetAutoInteractSpeed(PayoutObjectType payoutObjectType, int upgradeLevel);
    static float GetAutoSpeedMultiplier(int upgradeLevel);

    // Spawns the coin blast that carries the payout; the coins reach the balance as they land.
    static void MaybeTriggerPayout(const PayoutObject& payoutObject, float multiplier);
    static void MaybeTriggerPayout(PayoutObjectType objectType, const engine::GameObject* spawnLocation, float multiplier);
    static void MaybeTriggerPayout(const PayoutData& data, const engine::GameObject* spawnLocation, float multiplier);
};
