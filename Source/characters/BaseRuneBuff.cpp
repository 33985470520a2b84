/*
 * Times stacks by the game clock: one is expired from the very moment start plus duration is
 * reached.
 */
#include "Source/characters/BaseRuneBuff.h"

#include "Source/data/GlobalDataStore.h"

bool BaseRuneBuff::IsExpired() const { return Now() >= startTime + GetDuration(); }

void BaseRuneBuff::OnCrack(JokerCharacterManager& owner, BuffLinkedList& stacks)
{
    (void)owner;
    (void)stacks;
}

double BaseRuneBuff::Now() { return GlobalDataStore::ds.elapsedGameTime; }
