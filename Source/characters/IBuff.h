#pragma once

#include <string>

#include "Source/characters/BuffType.h"
#include "Source/characters/DamageType.h"

class BuffLinkedList;
class JokerCharacterManager;

// One stack of a rune buff on the jester: how long it lives, what it adds to hits, how its icon
// describes it and what happens when its kind cracks.
class IBuff {
public:
    virtual ~IBuff() = default;

    virtual ::BuffType BuffType() const = 0;
    // The game time (saved play seconds) at which the stack was added.
    virtual double StartTime() const = 0;
    virtual bool IsExpired() const = 0;
    // Lifetime in game seconds, read anew at every check.
    virtual float GetDuration() const = 0;
    // Percent added to hits of that type while the stack lives.
    virtual float GetBonusPercent(DamageType damageType) const = 0;
    virtual std::string GetTooltipDescription(const std::string& localizationKey, int numStacks) const = 0;
    // The stack count at which the kind cracks; 0 for never.
    virtual int GetCrackStackThreshold() const = 0;
    virtual void OnCrack(JokerCharacterManager& owner, BuffLinkedList& stacks) = 0;
};
