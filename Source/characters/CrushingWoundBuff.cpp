#include "Source/characters/CrushingWoundBuff.h"

#include <cstdint>

#include "Source/characters/JokerCharacterManager.h"
#include "Source/localization/LocalizationHelper.h"

float CrushingWoundBuff::GetBonusPercent(DamageType damageType) const
{
    if (damageType != DamageType::Ranged && damageType != DamageType::Magic) return 0;
    return static_cast<float>(JokerCharacterManager::GetCurrentRuneMeleeDebuffPowerPercent());
}

float CrushingWoundBuff::GetDuration() const
{
    return JokerCharacterManager::GetCurrentRuneMeleeDebuffDurationSeconds();
}

std::string CrushingWoundBuff::GetTooltipDescription(const std::string& localizationKey, int numStacks) const
{
    return LocalizationHelper::GetLocalizedString(
        localizationKey, {{"amount", static_cast<std::int64_t>(numStacks) *
                                         JokerCharacterManager::GetCurrentRuneMeleeDebuffPowerPercent()}});
}
