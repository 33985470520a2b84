/*
 * Boots the game against a cloud file and a local save that hold different progress, and checks
 * which one wins and what is then written, uploaded and loaded. A test sets up both sides, calls
 * Boot or Synchronize and runs frames; the answer and what follows from it arrive during those
 * frames, not inside the call. In the boot scene CloudSaveLogic listens to the cloud service and
 * loads the game scene once the cloud has answered, whether with success or failure. Results are
 * read back from the two files, the live store, the log and the scene counters.
 */
#include "Source/CloudSaveLogic.h"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/core/GameObject.h"
#include "Engine/core/Scene.h"
#include "Engine/platform/CloudSaveServiceHost.h"
#include "Source/data/AutoSaveManager.h"
#include "Source/data/Base64.h"
#include "tests/Source/data/SaveLifecycleFixture.h"

namespace {

class BootReconciliationTest : public SaveLifecycleFixture {
protected:
    BootReconciliationTest()
    {
        engine::SceneManager& scenes = app.GetSceneManager();
        // The boot scene as the game builds it: the reconciliation, then the service it listens to.
        scenes.RegisterScene("Loading", [&scenes](engine::Scene& scene) {
            // This object has to come first: the service component added below could otherwise
            // announce something before anyone listens.
            scene.CreateObject("CloudSaveLogic")->AddComponent<CloudSaveLogic>();
            engine::GameObject* service = scene.CreateObject("CloudSaveService");
            // The boot scene is unloaded a few seconds into the game. Without this the service
            // would go with it, and later synchronisations would have no host.
            scenes.DontDestroyOnLoad(service);
            service->AddComponent<engine::CloudSaveServiceHost>();
        });
        scenes.RegisterScene("SampleScene", [](engine::Scene& scene) {
            scene.CreateObject("AutoSaveManager")->AddComponent<AutoSaveManager>();
        });
        // A counter rather than a flag, so that tests can also prove that a later synchronisation
        // does not load the game scene a second time.
        loadedToken = scenes.OnSceneLoaded.Subscribe([this](engine::Scene& scene, engine::LoadSceneMode) {
            if (scene.GetName() == "SampleScene") ++gameSceneLoads;
        });
        // Unscaled time is used because the boot timing is stated in real seconds, whatever time
        // scale the game sets.
        unloadedToken = scenes.OnSceneUnloaded.Subscribe([this](engine::Scene& scene) {
            if (scene.GetName() == "Loading") bootUnloadedAt = app.GetClock().UnscaledTimeAsDouble();
        });
    }
    // The application outlives this part of the fixture and unloads its scenes as it goes.
    ~BootReconciliationTest() override
    {
        // Both handlers capture this, so they must be gone before the counters they write to are
        // destroyed.
        app.GetSceneManager().OnSceneLoaded.Unsubscribe(loadedToken);
        app.GetSceneManager().OnSceneUnloaded.Unsubscribe(unloadedToken);
    }

    engine::CloudSaveService& service() { return engine::CloudSaveService::Get(); }

    // Takes the save as raw text, so a test can also store blank or undecodable data. The whole
    // file is rewritten: whatever the last upload left under either key is lost.
    void PutInCloud(const std::string& mainSaveData, bool milestone)
    {
        const nlohmann::json cloud = {{"strings", {{"MainSaveData", mainSaveData}}},
                                      {"bools", {{"MilestonesKey", milestone}}}};
        const std::string text = cloud.dump();
        WriteBytes(folder / "cloud" / "cloud.json", std::vector<std::uint8_t>(text.begin(), text.end()));
    }
    // Wraps a store the way the cloud keeps it: serialized to bytes, then Base64 text, because
    // JSON strings cannot carry arbitrary bytes.
    void PutInCloud(const DataStore& store, bool milestone = false)
    {
        PutInCloud(Base64::Encode(SaveSerializer::Serialize(store)), milestone);
    }

    // Parses the file anew on each call, so it shows the latest upload. Malformed JSON throws and
    // fails the test.
    nlohmann::json CloudFile() const
    {
        const auto bytes = ReadBytes(folder / "cloud" / "cloud.json");
        return nlohmann::json::parse(bytes.begin(), bytes.end());
    }
    // The store the cloud holds after the last upload.
    DataStore CloudStore() const
    {
        // If decoding or reading fails, the expectations record it and the fallbacks carry on with
        // an empty buffer or a new store, so no empty optional is dereferenced. A level of 0
        // returned here may therefore just follow from a failure reported above it.
        const auto bytes = Base64::Decode(CloudFile()["strings"]["MainSaveData"].get<std::string>(), 1u << 26);
        EXPECT_TRUE(bytes);
        SaveReadResult read = SaveSerializer::Deserialize(bytes.value_or(std::vector<std::uint8_t>{}));
        EXPECT_TRUE(read.IsReadable()) << read.error;
        return read.store.value_or(DataStore());
    }

    void Boot() { app.GetSceneManager().LoadScene("Loading"); }
    bool GameSceneLoaded() const { return gameSceneLoads > 0; }

    int gameSceneLoads = 0;
    // Stays empty until the boot scene is unloaded, which tells "not yet" apart from an unload at
    // time 0.
    std::optional<double> bootUnloadedAt;
    engine::EventToken loadedToken{};
    engine::EventToken unloadedToken{};
};

// A missing side loses to an existing one. With both present the higher ascension level decides,
// and the clock counts only between equal levels: level 5 after 1 s beats level 4 after 1000 s,
// while at level 3 a cloud clock of 100.75 beats 100.5. A tie keeps the local save, as does having
// neither.
TEST_F(BootReconciliationTest, DecisionRule)
{
    struct Case {
        std::optional<DataStore> cloud, local;
        bool useCloud;
        const char* what;
    };
    const Case cases[] = {
        {std::nullopt, StoreAt(0, 0), false, "no cloud copy"},
        {StoreAt(0, 0), std::nullopt, true, "no local save"},
        {std::nullopt, std::nullopt, false, "neither"},
        {StoreAt(5, 1), StoreAt(4, 1000), true, "higher cloud ascension, whatever the clocks"},
        {StoreAt(4, 1000), StoreAt(5, 1), false, "higher local ascension"},
        {StoreAt(3, 100.5), StoreAt(3, 100.5), false, "equal clocks keep the local save"},
        {StoreAt(3, 100.75), StoreAt(3, 100.5), true, "longer cloud run"},
    };
    // The rule takes pointers, with null standing for a missing copy, so each optional is turned
    // into one or the other here.
    for (const Case& c : cases)
        EXPECT_EQ(CloudSaveLogic::ShouldUseCloudData(c.cloud ? &*c.cloud : nullptr, c.local ? &*c.local : nullptr),
                  c.useCloud)
            << c.what;
}

// Level 2 in the cloud beats level 1 on disk although its clock is behind, 5 against 10. The copy
// must be in the save file before the game scene loads, because that scene's autosave reads the
// file; the live store at level 2 shows that the order held.
TEST_F(BootReconciliationTest, ANewerCloudCopyIsInstalledWrittenAndLoadedByTheGame)
{
    WriteSave(StoreAt(1, 10));
    PutInCloud(StoreAt(2, 5));
    Boot();
    EXPECT_FALSE(GameSceneLoaded());
    Frames(1);
    EXPECT_TRUE(log.Contains(spdlog::level::info, "Received synchronize finish callback."));
    EXPECT_TRUE(log.Contains(spdlog::level::info, "Status: True"));
    EXPECT_TRUE(log.Contains(spdlog::level::info, "Loaded main save data from cloud."));
    EXPECT_EQ(SavedStore().AscensionLevel, 2);
    EXPECT_EQ(gameSceneLoads, 1);
    EXPECT_EQ(GlobalDataStore::ds.AscensionLevel, 2);
    // Installing the cloud copy does not ask the cloud again.
    Frames(5);
    EXPECT_EQ(log.Count(spdlog::level::info, "Received synchronize finish callback."), 1u);
}

// The mirror case: level 5 wins against 999 s at level 4, so the local save stays and the cloud
// file itself must change.
TEST_F(BootReconciliationTest, ANewerLocalSaveIsUploadedOverTheCloudCopy)
{
    WriteSave(StoreAt(5, 1));
    PutInCloud(StoreAt(4, 999));
    Boot();
    Frames(2);
    EXPECT_TRUE(log.Contains(spdlog::level::info,
                             "Local main save data is newer than cloud version; keeping local data."));
    EXPECT_EQ(CloudStore().AscensionLevel, 5);
    EXPECT_EQ(GlobalDataStore::ds.AscensionLevel, 5);
}

// While the answer is held back the game waits, here for 40 frames. Once a failed answer comes, it
// starts from the local level 3, not from the level 9 that could not be read.
TEST_F(BootReconciliationTest, AFailedOrLateAnswerStillStartsTheGameFromTheLocalSave)
{
    WriteSave(StoreAt(3, 30));
    PutInCloud(StoreAt(9, 9));
    service().SetHoldAnswers(true);
    Boot();
    Frames(40);
    EXPECT_FALSE(GameSceneLoaded());

    // Failure is switched on before the hold is lifted, so the answer that finally gets out is the
    // failed one.
    service().SetLoadsFail(true);
    service().SetHoldAnswers(false);
    Frames(2);
    EXPECT_TRUE(log.Contains(spdlog::level::info, "Status: False"));
    EXPECT_EQ(gameSceneLoads, 1);
    EXPECT_EQ(GlobalDataStore::ds.AscensionLevel, 3);
    // The upload still ran, and it cannot wipe the cloud copy with the values this run never loaded.
    EXPECT_EQ(CloudStore().AscensionLevel, 9);
}

// When the first answer arrives, and when the boot scene is then removed (seconds after its creation).
struct BootTiming {
    // Both times are in unscaled seconds and fall on multiples of the 0.125 s frame, so a row can
    // be reached exactly by counting frames.
    double answerAt, unloadedAt;
};

// GoogleTest finds this by argument-dependent lookup and prints it in the test's parameter text in
// place of raw bytes.
void PrintTo(const BootTiming& timing, std::ostream* out) { *out << "answer at " << timing.answerAt << " s"; }

class BootSceneTimingTest : public BootReconciliationTest, public ::testing::WithParamInterface<BootTiming> {};

// The loop stops one frame short of the wanted time. For 0.875 it ends with the clock at 0.75; the
// hold is then lifted and the next frame delivers the answer at 0.875.
TEST_P(BootSceneTimingTest, TheBootSceneStaysTwoSecondsAndAtLeastOneAfterTheGameLoads)
{
    service().SetHoldAnswers(true);
    Boot();
    while (app.GetClock().UnscaledTimeAsDouble() < GetParam().answerAt - 0.125) Frames(1);
    service().SetHoldAnswers(false);
    Frames(1);
    // The game scene must load in the very frame of the answer; only the removal of the boot scene
    // is delayed.
    ASSERT_EQ(gameSceneLoads, 1);
    Frames(40);
    ASSERT_TRUE(bootUnloadedAt);
    // The margin is just over one frame of 0.125 s, so an unload noticed one frame early or late
    // still passes.
    EXPECT_NEAR(*bootUnloadedAt, GetParam().unloadedAt, 0.13);
}

// An answer at 0.875 s leaves the boot scene up until 2 s, one at 1.5 s until a second later, and
// one at 3 s lets it go at once.
INSTANTIATE_TEST_SUITE_P(AnswerTimes, BootSceneTimingTest,
                         ::testing::Values(BootTiming{0.875, 2.0}, BootTiming{1.5, 2.5}, BootTiming{3.0, 3.0}));

TEST_F(BootReconciliationTest, TheCloudFlagWritesAMissingMilestoneFile)
{
    std::vector<bool> loads;
    // Subscribed before Boot so that the boot answer is counted too. That answer and the one
    // caused by the milestone write make 2; a third would mean the file and the flag keep
    // triggering each other.
    service().OnLoadComplete.Subscribe([&loads](bool success) { loads.push_back(success); });
    PutInCloud("", true);
    Boot();
    Frames(1);
    EXPECT_TRUE(std::filesystem::exists(SavesFolder() / "milestones.save"));
    // The write asked for another synchronisation; its answer finds both set and asks for no more.
    Frames(6);
    EXPECT_EQ(loads.size(), 2u);
}

// The opposite direction: a one-byte file is enough to raise the flag, and the upload must carry
// it to the cloud.
TEST_F(BootReconciliationTest, AMilestoneFileSetsTheCloudFlag)
{
    WriteBytes(SavesFolder() / "milestones.save", {'x'});
    PutInCloud("", false);
    Boot();
    Frames(2);
    EXPECT_TRUE(CloudFile()["bools"]["MilestonesKey"].get<bool>());
}

// Blank text counts as no copy and is passed over without a warning, while text that cannot be
// read warns once. Both end with the local level 2 uploaded. The second round runs after the game
// has started and must not load its scene again.
TEST_F(BootReconciliationTest, AnEmptyOrUnreadableCloudCopyIsReplacedByTheLocalSave)
{
    WriteSave(StoreAt(2, 20));
    PutInCloud("  \n\t", false);
    Boot();
    Frames(2);
    EXPECT_EQ(log.CountAtLeast(spdlog::level::warn), 0u);
    EXPECT_EQ(CloudStore().AscensionLevel, 2);

    PutInCloud("not a save at all!", false);
    CloudSaveLogic::Synchronize();
    Frames(2);
    EXPECT_EQ(log.CountContaining(spdlog::level::warn, "Failure reading cloud save data: "), 1u);
    EXPECT_EQ(CloudStore().AscensionLevel, 2);
    EXPECT_EQ(gameSceneLoads, 1);
}

// With the game running, a winning copy has to reach both the live store and the save file, and
// the scene stays loaded. The counter is attached only after the boot has finished, so the 1 it
// shows is this install alone.
TEST_F(BootReconciliationTest, ACloudCopyThatWinsDuringPlayReplacesTheLiveStore)
{
    Boot();
    Frames(3);
    ASSERT_TRUE(GlobalDataStore::hasLoaded);
    int installs = 0;
    GlobalDataStore::OnDataStoreChanged.Subscribe([&installs] { ++installs; });
    PutInCloud(StoreAt(1, 50));
    CloudSaveLogic::Synchronize();
    Frames(1);
    EXPECT_EQ(installs, 1);
    EXPECT_EQ(GlobalDataStore::ds.AscensionLevel, 1);
    EXPECT_EQ(SavedStore().AscensionLevel, 1);
    EXPECT_EQ(gameSceneLoads, 1);
}

// With a plain file at the folder's path, the cloud copy cannot be written to disk. That error is
// logged once and must hold up neither the upload nor the start of the game, or a full or broken
// disk would leave the player on the boot scene.
TEST_F(BootReconciliationTest, AFailedWriteOfTheCloudCopyStillUploadsAndStartsTheGame)
{
    PutInCloud(StoreAt(1, 1));
    // A file where the saves folder should be.
    WriteBytes(folder / "saves", {'x'});
    std::vector<bool> uploads;
    service().OnSaveComplete.Subscribe([&uploads](bool success) { uploads.push_back(success); });
    Boot();
    Frames(2);
    EXPECT_EQ(log.CountContaining(spdlog::level::err, "Failure reconciling the cloud save data: "), 1u);
    EXPECT_EQ(uploads, std::vector<bool>{true});
    EXPECT_EQ(gameSceneLoads, 1);
}

}  // namespace
