/*
 * Collects whirlwind ticks as stacks without a bonus and trades a full set for one cyclone
 * empowerment.
 */
#include "Source/characters/FracturingGaleBuff.h"

#include <memory>

#include "Source/characters/BuffLinkedList.h"
#include "Source/characters/CycloneEmpowermentBuff.h"
#include "Source/characters/JokerCharacterManager.h"
#include "Source/localization/LocalizationHelper.h"

float FracturingGaleBuff::GetBonusPercent(DamageType damageType) const
{
    (void)damageType;
    return 0;
}

float FracturingGaleBuff::GetDuration() const
{
    return JokerCharacterManager::RUNE_MELEE_WHIRLWIND_STACKING_BUFF_DURATION;
}

std::string FracturingGaleBuff::GetTooltipDescription(const std::string& localizationKey, int numStacks) const
{
    return LocalizationHelper::GetLocalizedString(
        localizationKey,
        {{"stacks", numStacks}, {"threshold", JokerCharacterManager::RUNE_MELEE_WHIRLWIND_CRACK_STACK_THRESHOLD}});
}

int FracturingGaleBuff::GetCrackStackThreshold() const
{
    // OnWhirlwindDamageTick passes the same constant as the stack cap, so the stack that fills the
    // list also cracks it.
    return JokerCharacterManager::RUNE_MELEE_WHIRLWIND_CRACK_STACK_THRESHOLD;
}

void FracturingGaleBuff::OnCrack(JokerCharacterManager& owner, BuffLinkedList& stacks)
{
    // Cleared before the cap is looked at, so counting restarts from zero even when no empowerment
    // is granted. The caller must hold a reference to this buff, as the list drops its own here.
    stacks.Clear();
    const int cap = JokerCharacterManager::GetCurrentRuneMeleeWhirlwindEmpowermentStackCap();
    if (cap <= 0) return;
    owner.AddBuffStack(BuffType::CycloneEmpowerment, cap, std::make_shared<CycloneEmpowermentBuff>(Now()));
}
