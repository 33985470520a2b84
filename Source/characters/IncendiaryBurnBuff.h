#pragma once

#include "Source/characters/BaseRuneBuff.h"
#include "Source/characters/IDoTBuff.h"
#include "Source/lib/BigDecimal.h"

// A burn left by a ranged hit: five ticks of ranged damage, one every three game seconds.
class IncendiaryBurnBuff : public BaseRuneBuff, public IDoTBuff {
public:
    IncendiaryBurnBuff(double startTime, BigDecimal damagePerTick, int totalTickCount);

    BigDecimal damagePerTick;
    int totalTickCount;
    int ticksApplied = 0;
    // Game seconds at which the next tick falls due.
    double nextTickTime;

    float GetBonusPercent(DamageType damageType) const override;
    float GetDuration() const override;
    std::string GetTooltipDescription(const std::string& localizationKey, int numStacks) const override;
    // Deals every tick that has fallen due, catching up ticks missed between passes.
    bool TryApplyTick(JokerCharacterManager& target) override;
};
