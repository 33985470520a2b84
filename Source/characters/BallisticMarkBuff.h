#pragma once

#include "Source/characters/BaseRuneBuff.h"

// The ranged debuff: each stack raises melee and magic hits by the ranged debuff's power.
class BallisticMarkBuff : public BaseRuneBuff {
public:
    explicit BallisticMarkBuff(double startTime) : BaseRuneBuff(BuffType::BallisticMark, startTime) {}

    float GetBonusPercent(DamageType damageType) const override;
    float GetDuration() const override;
    std::string GetTooltipDescription(const std::string& localizationKey, int numStacks) const override;
};
