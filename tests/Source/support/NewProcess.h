#pragma once

#include "Engine/platform/CloudSaveService.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/data/Milestones.h"
#include "Source/data/GameTimeManager.h"

// Puts back what a new process of the game starts with, for tests that play several sessions in
// one process: the store with its save counters and listeners, the milestone cache, the time scale
// and the cloud stand-in. The save file on disk is left as it is.
inline void ResetToNewProcess()
{
    GlobalDataStore::ds = DataStore();
    GlobalDataStore::hasLoaded = false;
    GlobalDataStore::saveCounter = 0;
    GlobalDataStore::lastWrittenSequence = -1;
    GlobalDataStore::isWebPlayer = false;
    GlobalDataStore::OnDataStoreChanged.Clear();
    MilestonesManager::defeatJesterHandled = false;
    MilestonesManager::hasDefeatedJesterCached.reset();
    GameTimeManager::slowTimeStack.clear();
    GameTimeManager::targetTimeScale = 1;
    engine::CloudSaveService::Get().Reset();
}
