/*
 * Supplies the magic debuff's power and duration from the runes, asked for again at each use
 * rather than stored.
 */
#include "Source/characters/ArcaneHexBuff.h"

#include "Source/characters/JokerCharacterManager.h"

int ArcaneHexBuff::GetPowerPercent() const
{
    return JokerCharacterManager::GetCurrentRuneMagicDebuffPowerPercent();
}

float ArcaneHexBuff::GetDurationSeconds() const
{
    return JokerCharacterManager::GetCurrentRuneMagicDebuffDurationSeconds();
}
