/*
 * Turns the power and duration a subclass supplies into hit bonuses, a lifetime and the tooltip's
 * total.
 */
#include "Source/characters/BaseRuneDebuff.h"

#include <cstdint>

#include "Source/localization/LocalizationHelper.h"

float BaseRuneDebuff::GetBonusPercent(DamageType damageType) const
{
    if (damageType != firstBoosted && damageType != secondBoosted) return 0;
    return static_cast<float>(GetPowerPercent());
}

float BaseRuneDebuff::GetDuration() const { return GetDurationSeconds(); }

std::string BaseRuneDebuff::GetTooltipDescription(const std::string& localizationKey, int numStacks) const
{
    // Widened before multiplying, so a large stack count times the power cannot overflow an int.
    return LocalizationHelper::GetLocalizedString(
        localizationKey, {{"amount", static_cast<std::int64_t>(numStacks) * GetPowerPercent()}});
}
