#pragma once

#include "Source/characters/BaseRuneDebuff.h"

// The melee debuff: each stack raises ranged and magic hits by the melee debuff's power.
class CrushingWoundBuff : public BaseRuneDebuff {
public:
    explicit CrushingWoundBuff(double startTime)
        : BaseRuneDebuff(BuffType::CrushingWound, startTime, DamageType::Ranged, DamageType::Magic)
    {
    }

protected:
    int GetPowerPercent() const override;
    float GetDurationSeconds() const override;
};
