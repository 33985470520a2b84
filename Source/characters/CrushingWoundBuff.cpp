/*
 * Supplies the melee debuff's power and duration from the runes, asked for again at each use,
 * never stored.
 */
#include "Source/characters/CrushingWoundBuff.h"

#include "Source/characters/JokerCharacterManager.h"

int CrushingWoundBuff::GetPowerPercent() const
{
    return JokerCharacterManager::GetCurrentRuneMeleeDebuffPowerPercent();
}

float CrushingWoundBuff::GetDurationSeconds() const
{
    return JokerCharacterManager::GetCurrentRuneMeleeDebuffDurationSeconds();
}
