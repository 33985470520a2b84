#pragma once

#include <optional>
#include <string>

#include "Engine/core/Event.h"
#include "Engine/core/LoadSceneMode.h"
#include "Engine/core/Routine.h"
#include "Source/data/DataStore.h"
#include "Source/tools/MonoSingleton.h"

namespace engine {
class CloudSaveService;
class Scene;
}  // namespace engine

// Keeps a copy of the save in the cloud. At boot it waits for the cloud service's first answer,
// settles between the cloud copy and the local save, then loads the game scene and later removes
// the boot scene; afterwards every synchronising save settles the two copies again and uploads.
class CloudSaveLogic : public MonoSingleton<CloudSaveLogic> {
public:
    static constexpr const char* MAIN_SAVE_DATA = "MainSaveData";
    static constexpr const char* MILESTONES_KEY = "MilestonesKey";
    static constexpr const char* BOOT_SCENE = "Loading";
    static constexpr const char* GAME_SCENE = "SampleScene";
    // The boot scene shows at least this long after this object was created ...
    static constexpr float MIN_BOOT_SECONDS = 2.0f;
    // ... and at least this long after the game scene has loaded, unless MIN_BOOT_SECONDS is over.
    static constexpr float MIN_BOOT_SECONDS_AFTER_LOAD = 1.0f;

    // Asks the cloud service to load; its answer reconciles and uploads.
    static void Synchronize();
    // Empties the cloud copy and clears the milestone flag; the reset's save uploads them.
    static void ResetAll();
    // Whether the cloud copy wins: the higher ascension count, then the strictly longer run.
    static bool ShouldUseCloudData(const DataStore* cloudData, const DataStore* localData);

    // The game scene has been asked for; set by the first load answer.
    bool isGameLoaded = false;
    // Real time since app start at which this object was created.
    float _awakeTime = 0;

protected:
    void Init() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static engine::CloudSaveService& Service();
    // The cloud copy, or nothing when it is empty or unreadable.
    static std::optional<DataStore> ParseCloudData();

    void OnLoadComplete(bool success);
    void Reconcile();
    void MergeMilestone();
    void OnUserChanged(bool signedIn);
    void OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode);
    engine::Routine UnloadBootSceneAfter(float seconds);

    engine::EventToken loadToken = 0;
    engine::EventToken userToken = 0;
    engine::EventToken sceneToken = 0;
};
