#pragma once

#include "Source/characters/IBuff.h"

// The common part of the six rune buffs: the kind and the start time, expiry from the duration read
// anew at every check (so a duration upgrade lengthens stacks already on the jester), no crack.
class BaseRuneBuff : public IBuff {
public:
    BaseRuneBuff(::BuffType buffType, double startTime) : buffType(buffType), startTime(startTime) {}

    ::BuffType BuffType() const override { return buffType; }
    double StartTime() const override { return startTime; }
    bool IsExpired() const override;
    int GetCrackStackThreshold() const override { return 0; }
    void OnCrack(JokerCharacterManager& owner, BuffLinkedList& stacks) override;

    // The game clock the stacks are timed by.
    static double Now();

private:
    ::BuffType buffType;
    double startTime;
};
