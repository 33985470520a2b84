#pragma once

#include "Source/characters/BaseRuneDebuff.h"

// The magic debuff: each stack raises melee and ranged hits by the magic debuff's power.
class ArcaneHexBuff : public BaseRuneDebuff {
public:
    explicit ArcaneHexBuff(double startTime)
        : BaseRuneDebuff(BuffType::ArcaneHex, startTime, DamageType::Melee, DamageType::Ranged)
    {
    }

protected:
    int GetPowerPercent() const override;
    float GetDurationSeconds() const override;
};
