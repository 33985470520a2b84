/*
 * Gives melee hits a bonus for a fixed time and describes it for the tooltip.
 */
#include "Source/characters/CycloneEmpowermentBuff.h"

#include "Source/characters/JokerCharacterManager.h"
#include "Source/localization/LocalizationHelper.h"
#include "Source/upgrades/NumberPattern.h"

float CycloneEmpowermentBuff::GetBonusPercent(DamageType damageType) const
{
    // The percent joins the sum in JokerCharacterManager::GetBuffBonusMultiplier, so several
    // empowerments add up instead of multiplying one another.
    return damageType == DamageType::Melee ? JokerCharacterManager::GetRuneMeleeWhirlwindEmpowermentBonusPercent() : 0;
}

float CycloneEmpowermentBuff::GetDuration() const
{
    return JokerCharacterManager::RUNE_MELEE_WHIRLWIND_EMPOWERMENT_DURATION_SECONDS;
}

std::string CycloneEmpowermentBuff::GetTooltipDescription(const std::string& localizationKey, int numStacks) const
{
    (void)numStacks;
    // The text gives one stack's multiplier, whatever the number of stacks.
    return LocalizationHelper::GetLocalizedString(
        localizationKey,
        {{"amount", NumberPattern::Format(JokerCharacterManager::RUNE_MELEE_WHIRLWIND_EMPOWER_DAMAGE_MULTIPLIER, "#")},
         {"duration",
          NumberPattern::Format(JokerCharacterManager::RUNE_MELEE_WHIRLWIND_EMPOWERMENT_DURATION_SECONDS, "#.#")}});
}
