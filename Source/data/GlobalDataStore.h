#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <span>
#include <string>

#include "Engine/core/Event.h"
#include "Engine/core/Task.h"
#include "Source/data/DataStore.h"

// Holds the live saved game of the process: loads it from the save file, installs and migrates
// stores, writes the save safely (also from a worker) and resets the game.
class GlobalDataStore {
public:
    static constexpr const char* SAVES_FOLDER = "saves";
    static constexpr const char* SAVE_FILE_NAME = "1.save";
    // The web build's preference key of the save.
    static constexpr const char* PREFERENCE_KEY = "1.save";
    // An unreadable save is copied to its name with this ending before anything can overwrite it;
    // earlier copies move on to ".bad.1", ".bad.2", ... (engine::KeptAside).
    static constexpr const char* UNREADABLE_SUFFIX = ".bad";

    // The live store; every subsystem reads and changes it in place on the main thread.
    static DataStore ds;
    // True once MaybeLoad has run, whether or not it found a save.
    static bool hasLoaded;
    // Guards the save files and lastWrittenSequence during every file write.
    static std::mutex fileSaveLock;
    // The number of the last save started; main thread only.
    static std::int64_t saveCounter;
    // The number of the last save whose file write completed.
    static std::int64_t lastWrittenSequence;
    // The web build keeps the save in the preference store instead of a file.
    static bool isWebPlayer;

    // Raised after a store has been installed.
    static engine::Event<> OnDataStoreChanged;

    // Loads the save, if there is one, and installs it; whether a store was installed.
    static bool MaybeLoad();
    // The save file: the persistent data folder, "saves", "1.save".
    static std::string GetFilePath();
    // Reads a save (falling back to its ".tmp" copy) without installing it; nothing when neither
    // exists or can be read.
    static std::optional<DataStore> JustLoadData(const std::string& file);
    // Installs a store: migrates old saves' balances, then tells the listeners.
    static void SetDataStore(DataStore dataStore);
    // Saves the live store; a failed synchronous write is thrown to the caller.
    static void Save(bool isManual, bool isCallSynchronize, bool checkAchievements, bool writeAsync);
    // Replaces the game with newStore (a new game when none), reloading the game scene: the store is
    // written to the save file before the reload, so the reloaded scene loads it and not the old game.
    static engine::Task<void> ResetAll(std::optional<DataStore> newStore);
    // A new game's store, its deck built without the live store's ascension unlocks.
    static DataStore NewGameStore();

    // The file write of a save numbered sequence: skips itself when a later save has been written.
    static void WriteSaveFile(const std::filesystem::path& folder, std::span<const std::uint8_t> bytes,
                              std::int64_t sequence);
};
