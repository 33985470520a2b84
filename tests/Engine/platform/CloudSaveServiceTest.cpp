/*
 * Runs the cloud save service against a real folder under the system's temporary directory. The
 * fixture points persistent storage at that folder, and the service keeps its file there as
 * cloud/cloud.json. Load and Save only queue requests; a later Update with a new frame number
 * answers them, and the subscribed callbacks append each result to loads or saves. Fresh resets
 * the one shared service while the folder stays, so a test can play several runs of the game in a
 * row.
 */
#include "Engine/platform/CloudSaveService.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "Engine/core/Application.h"
#include "Engine/core/GameObject.h"
#include "Engine/io/PersistentData.h"
#include "Engine/platform/CloudSaveServiceHost.h"

namespace {

class CloudSaveServiceTest : public ::testing::Test {
protected:
    // The folder carries the running test's name, so tests do not see each other's files, and
    // whatever an aborted run left there is removed first. The path must be set before Fresh and
    // before a test touches the service.
    CloudSaveServiceTest() {
        folder = std::filesystem::temp_directory_path() /
                 ("cloud-service-test-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        engine::PersistentData::SetPath(folder);
        Fresh();
    }
    // The service outlives the fixture and its callbacks capture this, so Reset has to drop them
    // before loads and saves are destroyed.
    ~CloudSaveServiceTest() override {
        service().Reset();
        std::filesystem::remove_all(folder);
    }

    static engine::CloudSaveService& service() { return engine::CloudSaveService::Get(); }

    // A new service on the same cloud folder, as the next run of the game (or another device) sees it.
    void Fresh() {
        // Reset also forgets the subscriptions, so each run has to declare its variables and
        // subscribe again. The two result vectors are not cleared, so answers from earlier runs
        // stay in front of the new ones.
        service().Reset();
        service().DeclareString("MainSaveData", "");
        service().DeclareBool("MilestonesKey", false);
        service().OnLoadComplete.Subscribe([this](bool success) { loads.push_back(success); });
        service().OnSaveComplete.Subscribe([this](bool success) { saves.push_back(success); });
    }

    // One frame in which the service is updated before anything else asks it.
    void Frame() {
        // RunFrame moves the clock on first, so Update then gets a frame number the service has
        // not seen yet.
        app.RunFrame(1.0f / 60);
        service().Update(app.GetClock().FrameCount());
    }

    std::filesystem::path folder;
    engine::Application app;
    std::vector<bool> loads;
    std::vector<bool> saves;
};

TEST_F(CloudSaveServiceTest, AnswersComeOnALaterFrameInRequestOrder) {
    // This frame makes the current number known to the service. The extra Update below repeats
    // that number, so it must not answer requests made within the same frame.
    Frame();
    service().Save();
    service().Load();
    service().Update(app.GetClock().FrameCount());
    EXPECT_TRUE(saves.empty());
    EXPECT_TRUE(loads.empty());

    Frame();
    EXPECT_EQ(saves, std::vector<bool>{true});
    EXPECT_EQ(loads, std::vector<bool>{true});
    EXPECT_TRUE(std::filesystem::exists(folder / "cloud" / "cloud.json"));
}

TEST_F(CloudSaveServiceTest, UploadedValuesReachTheNextRunAndNewerLocalValuesWin) {
    service().SetString("MainSaveData", "abc");
    service().SetBool("MilestonesKey", true);
    service().Save();
    // Changed after the upload was asked for: not part of it.
    service().SetString("MainSaveData", "later");
    Frame();

    // Fresh puts the variables back to their declared defaults, so the values read below can only
    // have come from the cloud file.
    Fresh();
    service().Load();
    Frame();
    EXPECT_EQ(loads, std::vector<bool>{true});
    EXPECT_EQ(service().GetString("MainSaveData"), "abc");
    EXPECT_TRUE(service().GetBool("MilestonesKey"));

    // A value set locally since the last load is newer than the cloud's and survives the next load.
    service().SetBool("MilestonesKey", false);
    service().Load();
    Frame();
    // Nothing was saved since the first run, so the cloud still says true here; false can only be
    // the local value. MainSaveData was not set in this run and follows the cloud.
    EXPECT_FALSE(service().GetBool("MilestonesKey"));
    EXPECT_EQ(service().GetString("MainSaveData"), "abc");
}

TEST_F(CloudSaveServiceTest, AnUploadSendsOnlyValuesChangedHere) {
    service().SetString("MainSaveData", "abc");
    service().Save();
    Frame();

    // The next run's load fails, so it still holds the defaults; its upload keeps the cloud's copy.
    Fresh();
    service().SetLoadsFail(true);
    service().Load();
    service().SetBool("MilestonesKey", true);
    service().Save();
    Frame();
    EXPECT_EQ(loads, std::vector<bool>{false});
    EXPECT_EQ(service().GetString("MainSaveData"), "");

    // The third run reads what both uploads left: abc from the first run and true from the second.
    // Had the second upload sent its untouched MainSaveData as well, abc would be gone. The load
    // works without switching the failure off, because Reset clears that setting too.
    Fresh();
    service().Load();
    Frame();
    EXPECT_EQ(service().GetString("MainSaveData"), "abc");
    EXPECT_TRUE(service().GetBool("MilestonesKey"));
}

TEST_F(CloudSaveServiceTest, FailingLateAndDamagedAnswers) {
    service().SetLoadsFail(true);
    service().SetSavesFail(true);
    service().Load();
    service().Save();
    Frame();
    EXPECT_EQ(loads, std::vector<bool>{false});
    EXPECT_EQ(saves, std::vector<bool>{false});
    EXPECT_FALSE(std::filesystem::exists(folder / "cloud" / "cloud.json"));

    service().SetLoadsFail(false);
    // With a delay of 3, a request is answered on the third frame after it. Two frames leave only
    // the failed load's entry in loads, and the third adds the second entry.
    service().SetAnswerDelayFrames(3);
    service().Load();
    Frame();
    Frame();
    EXPECT_EQ(loads.size(), 1u);
    Frame();
    EXPECT_EQ(loads.size(), 2u);

    // Five frames are more than the delay of 3, so only the hold keeps this request pending. Once
    // released it is already due and is answered on the very next frame.
    service().SetHoldAnswers(true);
    service().Load();
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(service().PendingCount(), 1u);
    service().SetHoldAnswers(false);
    Frame();
    EXPECT_EQ(loads.size(), 3u);

    // A damaged cloud file fails the load and leaves the values as they were.
    std::filesystem::create_directories(folder / "cloud");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // load reads it. It is wrong in two ways: a number where a string is declared, and a literal
    // cut short.
    std::ofstream(folder / "cloud" / "cloud.json") << R"({"strings": {"MainSaveData": 5}, "bools": tru)";
    service().SetAnswerDelayFrames(1);
    service().Load();
    Frame();
    EXPECT_FALSE(loads.back());
    EXPECT_EQ(service().GetString("MainSaveData"), "");
}

TEST_F(CloudSaveServiceTest, HostileOrUnreadableCloudFilesAreKeptAsideAndNeverWrittenBack) {
    const std::filesystem::path cloud = folder / "cloud" / "cloud.json";
    // Binary mode keeps the bytes exactly as given, which the comparison with the kept copy relies
    // on.
    const auto writeCloud = [&cloud](const std::string& text) {
        std::filesystem::create_directories(cloud.parent_path());
        std::ofstream(cloud, std::ios::binary | std::ios::trunc) << text;
    };
    const auto readFile = [](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    struct Case {
        const char* name;
        std::string text;
    };
    // The first text is well-formed JSON that is merely nested 100,000 arrays deep; the second has
    // one byte that cannot occur in UTF-8. Both contain "good", so a value taken from a half-read
    // file would show up in the file written afterwards.
    const Case cases[] = {
        {"deep nesting under an unknown key",
         R"({"strings": {"MainSaveData": "good", "x": )" + std::string(100'000, '[') + std::string(100'000, ']') +
             "}}"},
        {"an invalid UTF-8 byte", "{\"strings\": {\"MainSaveData\": \"good\xff\"}}"},
    };
    for (const Case& c : cases) {
        writeCloud(c.text);
        Fresh();
        service().Load();
        service().SetBool("MilestonesKey", true);
        service().Save();
        Frame();
        // Only the last entries count, since results from the previous case are still in the
        // vectors.
        EXPECT_EQ(loads.back(), false) << c.name;
        EXPECT_EQ(saves.back(), true) << c.name;
        EXPECT_EQ(readFile(folder / "cloud" / "cloud.json.bad"), c.text) << c.name;
        // Nothing could be merged from the unreadable file, so the new one holds just the declared
        // variables. The whole text is compared, so key order and spacing matter as well.
        EXPECT_EQ(readFile(cloud), R"({"bools":{"MilestonesKey":true},"strings":{"MainSaveData":""}})") << c.name;
    }
    // The newest copy has the plain .bad name. When the second case was set aside, the first
    // case's copy moved on to .bad.1.
    EXPECT_EQ(readFile(folder / "cloud" / "cloud.json.bad.1"), cases[0].text) << "the first copy is kept too";
}

TEST_F(CloudSaveServiceTest, OnlyASmallAmountOfUnknownVariablesIsCarriedAlong) {
    const std::string big(2 * 1024 * 1024, 'z');
    std::filesystem::create_directories(folder / "cloud");
    std::ofstream(folder / "cloud" / "cloud.json")
        << R"({"strings": {"MainSaveData": "kept", "other": "small", "huge": ")" << big << R"("}, "bools": {"x": 1}})";
    // This run has not declared "other" or "huge", so its upload meets them as unknown names in
    // the existing file. The next run declares them only to read back what was carried along.
    service().Save();
    Frame();
    Fresh();
    service().DeclareString("other", "");
    service().DeclareString("huge", "");
    service().Load();
    Frame();
    EXPECT_EQ(service().GetString("MainSaveData"), "kept");
    EXPECT_EQ(service().GetString("other"), "small");
    EXPECT_EQ(service().GetString("huge"), "") << "dropped rather than rewritten at every upload";
}

TEST_F(CloudSaveServiceTest, AFifoAtTheCloudPathIsNeitherWaitedOnNorKept) {
    std::filesystem::create_directories(folder / "cloud");
    // Opening a FIFO for reading normally blocks until somebody opens it for writing. Nobody does
    // here, so a plain open would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo((folder / "cloud" / "cloud.json").c_str(), 0600), 0);
    // The load reads before the upload asked for after it, so it meets the FIFO and not the new file.
    service().Load();
    service().Save();
    Frame();
    EXPECT_EQ(loads, std::vector<bool>{false});
    EXPECT_EQ(saves, std::vector<bool>{true});
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "cloud" / "cloud.json"));
    EXPECT_FALSE(std::filesystem::exists(folder / "cloud" / "cloud.json.bad"));
}

TEST_F(CloudSaveServiceTest, TheHostSignsInStartsTheFirstLoadAndPumpsAnswers) {
    std::vector<bool> signIns;
    // Subscribed before the component is added, because the sign-in is announced during
    // AddComponent and a later subscriber would miss it.
    service().OnSignedInChanged.Subscribe([&signIns](bool signedIn) { signIns.push_back(signedIn); });
    engine::GameObject::Create("cloud")->AddComponent<engine::CloudSaveServiceHost>();
    EXPECT_EQ(signIns, std::vector<bool>{true});
    EXPECT_TRUE(loads.empty());
    // Calls RunFrame rather than Frame, so the test itself never updates the service; the answer
    // arrives only if the host does so.
    app.RunFrame(1.0f / 60);
    EXPECT_EQ(loads, std::vector<bool>{true});
    // MilestonesKey is declared as a bool, and asking for it as a string throws instead of
    // converting.
    EXPECT_THROW(service().GetString("MilestonesKey"), std::logic_error);
}

}  // namespace
