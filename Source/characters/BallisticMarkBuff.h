#pragma once

#include "Source/characters/BaseRuneDebuff.h"

// The ranged debuff: each stack raises melee and magic hits by the ranged debuff's power.
class BallisticMarkBuff : public BaseRuneDebuff {
public:
    explicit BallisticMarkBuff(double startTime)
        : BaseRuneDebuff(BuffType::BallisticMark, startTime, DamageType::Melee, DamageType::Magic)
    {
    }

protected:
    int GetPowerPercent() const override;
    float GetDurationSeconds() const override;
};
