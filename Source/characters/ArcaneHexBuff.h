#pragma once

#include "Source/characters/BaseRuneBuff.h"

// The magic debuff: each stack raises melee and ranged hits by the magic debuff's power.
class ArcaneHexBuff : public BaseRuneBuff {
public:
    explicit ArcaneHexBuff(double startTime) : BaseRuneBuff(BuffType::ArcaneHex, startTime) {}

    float GetBonusPercent(DamageType damageType) const override;
    float GetDuration() const override;
    std::string GetTooltipDescription(const std::string& localizationKey, int numStacks) const override;
};
