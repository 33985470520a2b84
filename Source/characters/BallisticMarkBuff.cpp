#include "Source/characters/BallisticMarkBuff.h"

#include <cstdint>

#include "Source/characters/JokerCharacterManager.h"
#include "Source/localization/LocalizationHelper.h"

float BallisticMarkBuff::GetBonusPercent(DamageType damageType) const
{
    if (damageType != DamageType::Melee && damageType != DamageType::Magic) return 0;
    return static_cast<float>(JokerCharacterManager::GetCurrentRuneRangedDebuffPowerPercent());
}

float BallisticMarkBuff::GetDuration() const
{
    return JokerCharacterManager::GetCurrentRuneRangedDebuffDurationSeconds();
}

std::string BallisticMarkBuff::GetTooltipDescription(const std::string& localizationKey, int numStacks) const
{
    return LocalizationHelper::GetLocalizedString(
        localizationKey, {{"amount", static_cast<std::int64_t>(numStacks) *
                                         JokerCharacterManager::GetCurrentRuneRangedDebuffPowerPercent()}});
}
