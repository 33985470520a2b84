#pragma once

#include "Source/characters/BaseRuneBuff.h"

// The prize of a cracked gale: a hundredfold melee hits for ten seconds.
class CycloneEmpowermentBuff : public BaseRuneBuff {
public:
    explicit CycloneEmpowermentBuff(double startTime) : BaseRuneBuff(BuffType::CycloneEmpowerment, startTime) {}

    float GetBonusPercent(DamageType damageType) const override;
    float GetDuration() const override;
    std::string GetTooltipDescription(const std::string& localizationKey, int numStacks) const override;
};
