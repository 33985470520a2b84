#pragma once

#include "Engine/core/Event.h"
#include "Source/data/DataStore.h"

// Holds the live saved game of the process, created with defaults before any load.
class GlobalDataStore {
public:
    // The live store; every subsystem reads and changes it in place on the main thread.
    static DataStore ds;

    // Raised after a store has been installed.
    static engine::Event<> OnDataStoreChanged;
};
