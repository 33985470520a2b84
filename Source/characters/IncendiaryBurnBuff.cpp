/*
 * Deals a ranged hit's burn in equal ticks on a fixed schedule, each sent back to the jester as
 * ranged damage.
 */
#include "Source/characters/IncendiaryBurnBuff.h"

#include <cstdint>
#include <utility>

#include "Source/characters/JokerCharacterManager.h"
#include "Source/localization/LocalizationHelper.h"
#include "Source/upgrades/NumberPattern.h"

IncendiaryBurnBuff::IncendiaryBurnBuff(double startTime, BigDecimal damagePerTickIn, int totalTickCountIn)
    : BaseRuneBuff(BuffType::IncendiaryBurn, startTime),
      damagePerTick(std::move(damagePerTickIn)),
      totalTickCount(totalTickCountIn),
      nextTickTime(startTime + JokerCharacterManager::RANGED_DOT_TICK_INTERVAL_SECONDS)
{
}

float IncendiaryBurnBuff::GetBonusPercent(DamageType damageType) const
{
    (void)damageType;
    return 0;
}

float IncendiaryBurnBuff::GetDuration() const { return JokerCharacterManager::RANGED_DOT_DURATION_SECONDS; }

std::string IncendiaryBurnBuff::GetTooltipDescription(const std::string& localizationKey, int numStacks) const
{
    // The percent is the rune's current one, while each burn keeps the tick damage it was created
    // with.
    return LocalizationHelper::GetLocalizedString(
        localizationKey,
        {{"amount",
          static_cast<std::int64_t>(numStacks) * JokerCharacterManager::GetCurrentRuneRangedDamageOverTimePercent()},
         {"tickRate", NumberPattern::Format(JokerCharacterManager::RANGED_DOT_TICK_INTERVAL_SECONDS, "#.#")},
         {"duration", NumberPattern::Format(JokerCharacterManager::RANGED_DOT_DURATION_SECONDS, "#.#")}});
}

bool IncendiaryBurnBuff::TryApplyTick(JokerCharacterManager& target)
{
    if (totalTickCount < 1 || ticksApplied >= totalTickCount) return false;
    if (Now() < nextTickTime) return false;
    do {
        // Passed as inactive damage: an active ranged hit would leave a new burn at each tick, and
        // burns would breed burns.
        target.TakeDamage(damagePerTick, DamageType::Ranged, false);
        ++ticksApplied;
        // Stepped from the due time, not from now, so late passes cause no drift. With a 3 second
        // interval and a start at 100, a pass at 107 deals the ticks of 103 and 106 and leaves 109
        // as next.
        nextTickTime += JokerCharacterManager::RANGED_DOT_TICK_INTERVAL_SECONDS;
    } while (ticksApplied < totalTickCount && Now() >= nextTickTime);
    return true;
}
