#pragma once

#include "Source/characters/BaseRuneBuff.h"

// The melee debuff: each stack raises ranged and magic hits by the melee debuff's power.
class CrushingWoundBuff : public BaseRuneBuff {
public:
    explicit CrushingWoundBuff(double startTime) : BaseRuneBuff(BuffType::CrushingWound, startTime) {}

    float GetBonusPercent(DamageType damageType) const override;
    float GetDuration() const override;
    std::string GetTooltipDescription(const std::string& localizationKey, int numStacks) const override;
};
