#pragma once

#include "Source/characters/BaseRuneBuff.h"

// One whirlwind tick's stack: no bonus of its own, but 25 stacks within its five seconds crack
// into a cyclone empowerment.
class FracturingGaleBuff : public BaseRuneBuff {
public:
    explicit FracturingGaleBuff(double startTime) : BaseRuneBuff(BuffType::FracturingGale, startTime) {}

    float GetBonusPercent(DamageType damageType) const override;
    float GetDuration() const override;
    std::string GetTooltipDescription(const std::string& localizationKey, int numStacks) const override;
    int GetCrackStackThreshold() const override;
    // Clears the gale stacks and adds one empowerment, up to the resonance level's cap.
    void OnCrack(JokerCharacterManager& owner, BuffLinkedList& stacks) override;
};
