/*
 * Supplies the ranged debuff's power and duration from the runes, asked for again at each use
 * rather than stored.
 */
#include "Source/characters/BallisticMarkBuff.h"

#include "Source/characters/JokerCharacterManager.h"

int BallisticMarkBuff::GetPowerPercent() const
{
    return JokerCharacterManager::GetCurrentRuneRangedDebuffPowerPercent();
}

float BallisticMarkBuff::GetDurationSeconds() const
{
    return JokerCharacterManager::GetCurrentRuneRangedDebuffDurationSeconds();
}
