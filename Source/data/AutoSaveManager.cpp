/*
 * Drives saving from the component's lifecycle: Awake publishes the instance and loads the store,
 * Update saves on a timer, and pause and quit first raise the crediting event so its results reach
 * the snapshot. Exceptions are logged rather than passed on, so a failing subscriber does not stop
 * the save that follows.
 */
#include "Source/data/AutoSaveManager.h"

#include <exception>

#include <spdlog/spdlog.h>

#include "Engine/core/ExceptionText.h"
#include "Engine/core/Time.h"
#include "Source/data/GlobalDataStore.h"

engine::Ref<AutoSaveManager> AutoSaveManager::instance;

void AutoSaveManager::Awake()
{
    instance = this;
    GlobalDataStore::MaybeLoad();
}

void AutoSaveManager::Update()
{
    if (engine::Time::TimeSinceStart() - lastSaveTime > AUTO_SAVE_INTERVAL) SaveStep(true);
}

void AutoSaveManager::OnApplicationPause(bool paused)
{
    if (!paused) return;
    CreditInFlight();
    try {
        GlobalDataStore::Save(false, false, false, true);
    } catch (...) {
        spdlog::error("Failure saving on pause: {0}", engine::ExceptionText(std::current_exception()));
    }
    lastSaveTime = engine::Time::TimeSinceStart();
}

void AutoSaveManager::OnApplicationQuit()
{
    // The order matters: amounts credited after the save would be missing from the written file.
    CreditInFlight();
    SaveStep(false);
}

void AutoSaveManager::CreditInFlight()
{
    try {
        OnSavingForExit.Invoke();
    } catch (...) {
        spdlog::error("Failure crediting before the exit save: {0}", engine::ExceptionText(std::current_exception()));
    }
}

void AutoSaveManager::AutoSave() { SaveStep(false); }

void AutoSaveManager::SaveStep(bool writeAsync)
{
    try {
        GlobalDataStore::Save(false, true, true, writeAsync);
    } catch (...) {
        spdlog::error("Failure saving: {0}", engine::ExceptionText(std::current_exception()));
    }
    // Also reached after a failure, so a failed save is retried after the interval, not every
    // frame.
    lastSaveTime = engine::Time::TimeSinceStart();
}
