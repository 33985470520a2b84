#include "Source/characters/ArcaneHexBuff.h"

#include <cstdint>

#include "Source/characters/JokerCharacterManager.h"
#include "Source/localization/LocalizationHelper.h"

float ArcaneHexBuff::GetBonusPercent(DamageType damageType) const
{
    if (damageType != DamageType::Melee && damageType != DamageType::Ranged) return 0;
    return static_cast<float>(JokerCharacterManager::GetCurrentRuneMagicDebuffPowerPercent());
}

float ArcaneHexBuff::GetDuration() const
{
    return JokerCharacterManager::GetCurrentRuneMagicDebuffDurationSeconds();
}

std::string ArcaneHexBuff::GetTooltipDescription(const std::string& localizationKey, int numStacks) const
{
    return LocalizationHelper::GetLocalizedString(
        localizationKey, {{"amount", static_cast<std::int64_t>(numStacks) *
                                         JokerCharacterManager::GetCurrentRuneMagicDebuffPowerPercent()}});
}
