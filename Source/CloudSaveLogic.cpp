/*
 * Reconciles the save on this device with the copy in the cloud, then brings up the game scene.
 * Synchronize asks the service to load, and its completion event reaches OnLoadComplete, which
 * after a successful load picks one copy and merges the milestone flag. It then saves to the
 * service and, the first time, loads the game scene whether or not the cloud load succeeded.
 * OnSceneLoaded finally removes the boot scene once it has been up long enough. The service
 * handlers are subscribed only between OnEnable and OnDisable.
 */
#include "Source/CloudSaveLogic.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include <spdlog/spdlog.h>

#include "Engine/core/Application.h"
#include "Engine/core/ExceptionText.h"
#include "Engine/core/Ref.h"
#include "Engine/core/Scene.h"
#include "Engine/core/Time.h"
#include "Engine/core/Waits.h"
#include "Engine/platform/CloudSaveService.h"
#include "Source/data/Base64.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/data/Milestones.h"
#include "Source/formatters/SaveSerializer.h"

namespace {

bool IsBlank(const std::string& text)
{
    // all_of is true for an empty range, so an empty text counts as blank too.
    return std::all_of(text.begin(), text.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
    });
}

// The log shows enough of the player id to tell two accounts apart, never the whole identifier.
std::string MaskedPlayerId(const std::string& id)
{
    constexpr std::size_t SHOWN = 4;
    // An id of up to four characters is masked completely; a longer one such as "abcdef" becomes
    // "**cdef".
    if (id.size() <= SHOWN) return std::string(id.size(), '*');
    return std::string(id.size() - SHOWN, '*') + id.substr(id.size() - SHOWN);
}

}  // namespace

// The code here reaches the service through this method, so both keys are declared before they are
// read or written. The declarations repeat on every call, which relies on them leaving existing
// values alone.
engine::CloudSaveService& CloudSaveLogic::Service()
{
    engine::CloudSaveService& service = engine::CloudSaveService::Get();
    service.DeclareString(MAIN_SAVE_DATA, "");
    service.DeclareBool(MILESTONES_KEY, false);
    return service;
}

void CloudSaveLogic::Synchronize() { Service().Load(); }

void CloudSaveLogic::ResetAll()
{
    engine::CloudSaveService& service = Service();
    service.SetString(MAIN_SAVE_DATA, "");
    service.SetBool(MILESTONES_KEY, false);
}

bool CloudSaveLogic::ShouldUseCloudData(const DataStore* cloudData, const DataStore* localData)
{
    if (!cloudData) return false;
    if (!localData) return true;
    // The higher ascension level wins whatever the play time: level 3 after one hour beats level 2
    // after fifty. Equal levels are decided by the longer play time, and a full tie keeps the
    // local save.
    if (cloudData->AscensionLevel != localData->AscensionLevel)
        return cloudData->AscensionLevel > localData->AscensionLevel;
    return cloudData->elapsedGameTime > localData->elapsedGameTime;
}

void CloudSaveLogic::Init()
{
    _awakeTime = engine::Time::UnscaledTimeSinceStart();
    // The object has to survive scene changes, since the routine that unloads the boot scene runs
    // on this component.
    engine::Application::Current().GetSceneManager().DontDestroyOnLoad(GetGameObject());
}

void CloudSaveLogic::OnEnable()
{
    engine::CloudSaveService& service = Service();
    // The service outlives this component; a handler that finds it gone does nothing.
    const engine::Ref<CloudSaveLogic> self(this);
    loadToken = service.OnLoadComplete.Subscribe([self](bool success) {
        if (CloudSaveLogic* logic = self.Get()) logic->OnLoadComplete(success);
    });
    userToken = service.OnSignedInChanged.Subscribe([self](bool signedIn) {
        if (CloudSaveLogic* logic = self.Get()) logic->OnUserChanged(signedIn);
    });
}

void CloudSaveLogic::OnDisable()
{
    engine::CloudSaveService& service = Service();
    // Without this, enabling the component again would add second handlers and reconcile twice per
    // load.
    service.OnLoadComplete.Unsubscribe(loadToken);
    service.OnSignedInChanged.Unsubscribe(userToken);
}

std::optional<DataStore> CloudSaveLogic::ParseCloudData()
{
    const std::string& text = Service().GetString(MAIN_SAVE_DATA);
    if (IsBlank(text)) return std::nullopt;
    std::string failure;
    // The decoder gets the same size limit that Reconcile applies before it stores a copy in the
    // cloud.
    if (const auto bytes = Base64::Decode(text, SaveSerializer::MAX_SAVE_BYTES)) {
        SaveReadResult read = SaveSerializer::Deserialize(*bytes);
        if (read.store) return std::move(read.store);
        failure = read.error;
    } else {
        failure = "The cloud copy is not Base64 text of a save";
    }
    spdlog::warn("Failure reading cloud save data: {0}", failure);
    // An unreadable copy is treated like a missing one, so Reconcile keeps the local save if there
    // is one.
    return std::nullopt;
}

void CloudSaveLogic::OnLoadComplete(bool success)
{
    spdlog::info("Received synchronize finish callback.");
    spdlog::info("Status: {}", success ? "True" : "False");
    if (success) {
        // A failure here (a full disk while writing the cloud copy) must not stop the upload or the
        // first load of the game scene.
        try {
            Reconcile();
        } catch (...) {
            spdlog::error("Failure reconciling the cloud save data: {0}", engine::ExceptionText(std::current_exception()));
        }
        // A separate try block lets the milestones merge even when reconciling the save has
        // failed.
        try {
            MergeMilestone();
        } catch (...) {
            spdlog::error("Failure merging the milestones: {0}", engine::ExceptionText(std::current_exception()));
        }
    }
    Service().Save();

    // Later loads stop here after reconciling and saving. The first one goes on even if it failed,
    // so a player without a connection still gets into the game.
    if (isGameLoaded) return;
    isGameLoaded = true;
    engine::SceneManager& scenes = engine::Application::Current().GetSceneManager();
    const engine::Ref<CloudSaveLogic> self(this);
    // Subscribing before LoadScene makes sure the event for the game scene cannot be missed.
    sceneToken = scenes.OnSceneLoaded.Subscribe([self](engine::Scene& scene, engine::LoadSceneMode mode) {
        if (CloudSaveLogic* logic = self.Get()) logic->OnSceneLoaded(scene, mode);
    });
    scenes.LoadScene(GAME_SCENE, engine::LoadSceneMode::Additive);
}

void CloudSaveLogic::Reconcile()
{
    // At boot the game scene has not loaded the save yet, so the local copy is read from the file.
    std::optional<DataStore> fileData;
    const DataStore* localData = &GlobalDataStore::ds;
    if (!GlobalDataStore::hasLoaded) {
        // fileData is declared outside this block because localData points into it until the end
        // of the method; a file that yields no save leaves localData null.
        fileData = GlobalDataStore::JustLoadData(GlobalDataStore::GetFilePath());
        localData = fileData ? &*fileData : nullptr;
    }
    std::optional<DataStore> cloudData = ParseCloudData();

    // When neither copy exists, both branches are skipped and nothing is written.
    if (ShouldUseCloudData(cloudData ? &*cloudData : nullptr, localData)) {
        GlobalDataStore::SetDataStore(std::move(*cloudData));
        GlobalDataStore::Save(false, false, true, false);
        spdlog::info("Loaded main save data from cloud.");
    } else if (localData) {
        spdlog::info("Local main save data is newer than cloud version; keeping local data.");
        const std::vector<std::uint8_t> bytes = SaveSerializer::Serialize(*localData);
        // A copy no device could read back must not replace the one in the cloud.
        if (bytes.size() <= SaveSerializer::MAX_SAVE_BYTES) Service().SetString(MAIN_SAVE_DATA, Base64::Encode(bytes));
    }
}

void CloudSaveLogic::MergeMilestone()
{
    engine::CloudSaveService& service = Service();
    // The flag is the logical OR of both sides: whichever side has it passes it to the other,
    // equal values need no write, and it is never cleared here.
    const bool inCloud = service.GetBool(MILESTONES_KEY);
    const bool onDevice = MilestonesManager::HasPreviouslyDefeatedJester();
    if (inCloud && !onDevice)
        MilestonesManager::MaybeHandleJesterDefeated();
    else if (onDevice && !inCloud)
        service.SetBool(MILESTONES_KEY, true);
}

void CloudSaveLogic::OnUserChanged(bool /*signedIn*/)
{
    spdlog::info("Received user change callback.");
    spdlog::info("User id: {}", MaskedPlayerId(Service().PlayerId()));
}

void CloudSaveLogic::OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode /*mode*/)
{
    // Other scenes may load first, so the subscription is kept until the game scene arrives and is
    // then dropped.
    if (scene.GetName() != GAME_SCENE) return;
    engine::SceneManager& scenes = engine::Application::Current().GetSceneManager();
    scenes.OnSceneLoaded.Unsubscribe(sceneToken);
    const float elapsed = engine::Time::UnscaledTimeSinceStart() - _awakeTime;
    // The boot scene goes at once if its minimum time has passed. Otherwise it stays for the
    // remainder, but at least MIN_BOOT_SECONDS_AFTER_LOAD, so that a remainder close to zero does
    // not cut it off right after the load.
    if (elapsed > MIN_BOOT_SECONDS)
        scenes.UnloadScene(BOOT_SCENE);
    else
        StartRoutine(UnloadBootSceneAfter(std::max(MIN_BOOT_SECONDS_AFTER_LOAD, MIN_BOOT_SECONDS - elapsed)));
}

engine::Routine CloudSaveLogic::UnloadBootSceneAfter(float seconds)
{
    co_await engine::WaitForSeconds(seconds);
    engine::Application::Current().GetSceneManager().UnloadScene(BOOT_SCENE);
}
