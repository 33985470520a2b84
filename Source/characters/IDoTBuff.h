#pragma once

class JokerCharacterManager;

// A buff that deals damage over time to the jester.
class IDoTBuff {
public:
    virtual ~IDoTBuff() = default;

    // Deals the ticks that have fallen due; true when it dealt at least one.
    virtual bool TryApplyTick(JokerCharacterManager& target) = 0;
};
