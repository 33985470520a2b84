#pragma once

#include "Source/characters/BaseRuneBuff.h"

// The common part of the three damage-type debuffs: each stack raises hits of two damage types by
// the debuff's current power, for the debuff's current duration.
class BaseRuneDebuff : public BaseRuneBuff {
public:
    BaseRuneDebuff(::BuffType buffType, double startTime, DamageType firstBoosted, DamageType secondBoosted)
        : BaseRuneBuff(buffType, startTime), firstBoosted(firstBoosted), secondBoosted(secondBoosted)
    {
    }

    float GetBonusPercent(DamageType damageType) const override;
    float GetDuration() const override;
    // "amount" is the stacks times the power.
    std::string GetTooltipDescription(const std::string& localizationKey, int numStacks) const override;

protected:
    // The debuff's rune values at the current upgrade levels.
    virtual int GetPowerPercent() const = 0;
    virtual float GetDurationSeconds() const = 0;

private:
    DamageType firstBoosted;
    DamageType secondBoosted;
};
