/*
 * Runs the promotion manager against a local HTTP server and a temporary data folder, and judges
 * it by the requests the server counted, the lines logged, the files cached and the textures it
 * hands out. A test serves its images, launches a manager on a manifest and runs frames until
 * start-up has ended. Launching again in the same test stands for the next run of the game, as the
 * folder and the preferences stay while the manager is new. The last test needs none of this: it
 * checks the choice of active items on plain data.
 */
#include "CrossPromoPlugin/CrossPromo/CrossPromoManager.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CrossPromoPlugin/CrossPromo/CrossPromoTime.h"
#include "Engine/core/Application.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/LogCapture.h"
#include "Engine/io/Files.h"
#include "Engine/io/PersistentData.h"
#include "Engine/io/PlayerPrefs.h"
#include "Engine/io/TemporaryFolder.h"
#include "Engine/net/HttpClient.h"
#include "tests/CrossPromoPlugin/CrossPromo/PromoTestSupport.h"
#include "tests/support/LocalHttpServer.h"

namespace {

using CrossPromo::CrossPromoItem;
using CrossPromo::CrossPromoManager;
using CrossPromo::CrossPromoTime;
using namespace std::chrono_literals;

// The server, the log and the preferences are kept for the whole test, so counts add up over
// several launches. Tests that launch more than once compare against totals or against a count
// taken beforehand.
class CrossPromoManagerTest : public testing::Test {
protected:
    CrossPromoManagerTest() {
        engine::PersistentData::SetPath(temporary.Path());
        engine::PlayerPrefs::DeleteAll();
    }
    // The clock is a static function that a test may have replaced with a lambda holding a
    // reference to its own local variable. It is put back here, before a later test could call it
    // after that local is gone. The data path is static too and moves off the folder this fixture
    // removes.
    ~CrossPromoManagerTest() override {
        CrossPromoTime::now = [] { return std::chrono::system_clock::now(); };
        engine::PersistentData::SetPath(temporary.Path() / "elsewhere");
    }

    // A manager as a new process makes it: the one before it goes first.
    CrossPromoManager* Launch(const std::string& manifestBody) {
        if (manager) {
            // Destroying takes effect during a frame, so one is run before the new manager is
            // made. Without it both would exist at the same time.
            manager->GetGameObject()->Destroy();
            app.RunFrame(0.016f);
        }
        server.Serve("/manifest.json", {200, manifestBody, "application/json"});
        manager = engine::GameObject::Create("CrossPromo")->AddComponent<CrossPromoManager>();
        // The addresses and time limits are set before the next frame, as start-up begins only
        // when frames run. A test can therefore still replace the served manifest after Launch has
        // returned.
        manager->manifestUrl = server.Url("/manifest.json");
        manager->statsHost = server.Url("");
        // Short limits let a stalled answer end in a fraction of a second, well before the 3000 ms
        // for which the tests hold one back.
        manager->manifestTimeoutMs = 400;
        manager->imageTimeoutMs = 400;
        readyEvents = 0;
        manager->OnCrossPromoReady.Subscribe([this] { ++readyEvents; });
        return manager;
    }
    // Runs frames until the manager's start-up has ended, ready or not.
    // Runs frames until the manager's start-up has ended: ready, or an error logged.
    void Settle() {
        // Only errors beyond errorsBefore end the wait, so a test with several launches must set
        // it after each Launch. Otherwise an error from the launch before would end the wait at
        // once.
        ASSERT_TRUE(promotest::RunUntil(
            app, [&] { return manager->IsReady() || log.CountAtLeast(spdlog::level::err) > errorsBefore; }));
        // The extra frames give a second error or a late ready state the chance to show before the
        // test looks.
        for (int i = 0; i < 3; ++i) app.RunFrame(0.016f);
    }
    std::string Url(const std::string& path) const { return server.Url(path); }

    // Members are destroyed in reverse order, so the folder outlives the application and the
    // server, which may still use files in it.
    engine::TemporaryFolder temporary{"crosspromo-test"};
    engine::Application app;
    LocalHttpServer server;
    engine::LogCapture log;
    // Not owned here: the component belongs to its game object, and the pointer is replaced at
    // each Launch.
    CrossPromoManager* manager = nullptr;
    int readyEvents = 0;
    std::size_t errorsBefore = 0;
};

TEST_F(CrossPromoManagerTest, TheFirstRunDownloadsEachImageOnceAndTheNextReadsTheDiskCache) {
    server.Serve("/a.png", {200, promotest::Png(3, 2), "image/png"});
    server.Serve("/b.png", {200, promotest::Png(2, 2), "image/png"});
    // The first item names the same picture as its large and its small image, so three references
    // stand for two downloads.
    const std::string manifest = R"({"daysSinceFirstLaunch":0,"items":[
        {"gameId":"g1","imageUrl":")" + Url("/a.png") + R"(","smallImageUrl":")" + Url("/a.png") + R"("},
        {"gameId":"g2","imageUrl":")" + Url("/b.png") + R"("}]})";

    Launch(manifest);
    ASSERT_TRUE(promotest::RunUntil(app, [&] { return manager->IsReady(); }));
    EXPECT_EQ(readyEvents, 1);
    EXPECT_EQ(log.Count(spdlog::level::info, "[CrossPromo] Ready to show."), 1u);
    EXPECT_EQ(server.CountFor("/a.png"), 1) << "an address listed twice is fetched once";
    EXPECT_EQ(server.CountFor("/b.png"), 1);
    // rfind with position 0 is a prefix test. The first request is the manifest with a query
    // behind its path, which the server's counts by path leave out.
    EXPECT_EQ(server.Requests().at(0).target.rfind("/manifest.json?t=", 0), 0u);
    EXPECT_TRUE(CrossPromoTime::ParseDateTime(engine::PlayerPrefs::GetString(CrossPromoManager::FirstLaunchKey)));
    // The cache name comes from the address alone, so a later run finds the file without any
    // stored index.
    const std::filesystem::path cached = CrossPromoManager::GetLocalFilePath(Url("/a.png"));
    EXPECT_EQ(cached, temporary.Path() / "CrossPromo" / (CrossPromoManager::GetMd5String(Url("/a.png")) + ".png"));
    EXPECT_TRUE(std::filesystem::exists(cached));

    // The stored first launch must survive the second start. If each start wrote it anew, the
    // waiting period in days would never run out.
    const std::string firstLaunch = engine::PlayerPrefs::GetString(CrossPromoManager::FirstLaunchKey);
    Launch(manifest);
    ASSERT_TRUE(promotest::RunUntil(app, [&] { return manager->IsReady(); }));
    EXPECT_EQ(server.CountFor("/manifest.json"), 2) << "the manifest is asked for at every start";
    // The sum is still the one download of each picture from the first run, 1 + 1 = 2.
    EXPECT_EQ(server.CountFor("/a.png") + server.CountFor("/b.png"), 2) << "the second run reads the disk cache";
    EXPECT_EQ(engine::PlayerPrefs::GetString(CrossPromoManager::FirstLaunchKey), firstLaunch);
    const auto texture = manager->GetTexture(Url("/a.png"));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width, 3);
    EXPECT_EQ(texture->rgba, CrossPromo::CrossPromoImageCodec::Decode(std::span(
                                 reinterpret_cast<const std::uint8_t*>(promotest::Png(3, 2).data()), promotest::Png(3, 2).size()))->rgba);
    EXPECT_FALSE(manager->GetTexture(Url("/unknown.png")));
}

// Covers two launches: one where the damaged file is found and the download fails too, and one
// where the download works.
TEST_F(CrossPromoManagerTest, ADamagedCacheFileIsDroppedAndDownloadedAgain) {
    const std::filesystem::path cached = CrossPromoManager::GetLocalFilePath(Url("/a.png"));
    engine::Files::CreateFolders(cached.parent_path());
    // The broken file is planted at the very path the manager derives from the address. The folder
    // has to be made first because no manager has run yet.
    engine::Files::Write(cached, "\x89PNG broken", false);
    const std::string manifest = R"({"daysSinceFirstLaunch":0,"items":[{"gameId":"g1","imageUrl":")" + Url("/a.png") + R"("}]})";

    server.Serve("/a.png", {503, "busy"});
    Launch(manifest);
    // The manager becomes ready although its only picture could be had neither from disk nor from
    // the server.
    ASSERT_TRUE(promotest::RunUntil(app, [&] { return manager->IsReady(); }));
    EXPECT_TRUE(log.Contains(spdlog::level::warn,
                             "[CrossPromo] Failed to LoadImage from local file for g1. Will attempt to re-download."));
    EXPECT_FALSE(std::filesystem::exists(cached)) << "a failed download does not leave the damaged copy to read again";

    server.Serve("/a.png", {200, promotest::Png(2, 2), "image/png"});
    Launch(manifest);
    ASSERT_TRUE(promotest::RunUntil(app, [&] { return manager->IsReady(); }));
    // One request per launch: the one answered with 503 and the one that succeeded.
    EXPECT_EQ(server.CountFor("/a.png"), 2);
    const auto bytes = engine::Files::ReadBytes(cached, 1 << 20);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(CrossPromo::CrossPromoImageCodec::Decode(*bytes)->width, 2) << "the new download replaced the file";
}

// Each case ends with promotion off, one error and no trace on disk. Failures of the transfer,
// such as a bad status, a timeout or too many bytes, read as a manifest error, while a body that
// arrived but cannot be accepted reads as a parse error.
TEST_F(CrossPromoManagerTest, AFailedOrHostileManifestLeavesPromotionOffWithOneErrorLine) {
    server.Serve("/image.png", {200, promotest::Png(1, 1), "image/png"});
    const std::string item = R"({"gameId":"g1","imageUrl":")" + Url("/image.png") + R"("})";
    struct Case {
        const char* name;
        LocalHttpServer::Response response;
        const char* errorStart;
    };
    // The huge body is one byte over the limit. The deep one also carries a valid item, which
    // shows that a manifest is refused as a whole: that item's picture must not be requested
    // either.
    const Case cases[] = {
        {"not found", {404, "{}", "application/json"}, "[CrossPromo] Manifest Error: HTTP 404"},
        {"dropped", {200, "", "", 0, true}, "[CrossPromo] Manifest Error: "},
        {"stalled", {200, "{}", "", 3000}, "[CrossPromo] Manifest Error: "},
        {"huge", {200, std::string(CrossPromo::CrossPromoManifest::MAX_BYTES + 1, ' ')}, "[CrossPromo] Manifest Error: "},
        {"deep", {200, R"({"items":[)" + item + R"(],"x":[[[[[[[[[[[[]]]]]]]]]]]]})"}, "[CrossPromo] Parse Error: "},
        {"wrong types", {200, R"({"daysSinceFirstLaunch":0,"items":[{"gameId":7}]})"}, "[CrossPromo] Parse Error: "},
        {"not JSON", {200, "<html>offline portal</html>"}, "[CrossPromo] Parse Error: "},
    };
    for (const Case& c : cases) {
        Launch("");
        // Replaces the empty body given to Launch before any frame has run, so the new manager's
        // request gets this case's answer.
        server.Serve("/manifest.json", c.response);
        errorsBefore = log.CountAtLeast(spdlog::level::err);
        const auto started = std::chrono::steady_clock::now();
        Settle();
        // The stalled answer takes 3000 ms, so ending sooner proves that the manager's own limit
        // stopped the wait.
        EXPECT_LT(std::chrono::steady_clock::now() - started, 3s) << c.name;
        EXPECT_FALSE(manager->IsReady()) << c.name;
        EXPECT_EQ(log.CountAtLeast(spdlog::level::err) - errorsBefore, 1u) << c.name;
        // The error must still be the last line here, so this check comes before ShowCrossPromo,
        // which adds a warning.
        EXPECT_EQ(log.Lines().back().text.rfind(c.errorStart, 0), 0u) << c.name << ": " << log.Lines().back().text;
        manager->ShowCrossPromo();
        EXPECT_TRUE(log.Contains(spdlog::level::warn, "[CrossPromo] Not ready yet.")) << c.name;
    }
    EXPECT_EQ(server.CountFor("/image.png"), 0);
    EXPECT_FALSE(std::filesystem::exists(temporary.Path() / "CrossPromo"));
}

// Six items have pictures on the server, five of them unusable, and a seventh has an address that
// is not a web address. The good one is listed last, so it also shows that the failures before it
// do not stop the loading.
TEST_F(CrossPromoManagerTest, AHostileImageCostsOnlyItsOwnPicture) {
    // A PNG header that claims a picture far too large to decode.
    std::string claimsHuge = promotest::Png(1, 1);
    // In a PNG the width is at bytes 16 to 19 and the height at 20 to 23, high byte first. The
    // bytes 00 00 13 88 make 5000, so this tiny file claims 5000 by 5000 pixels.
    claimsHuge[16] = claimsHuge[20] = 0;
    claimsHuge[17] = claimsHuge[21] = 0;
    claimsHuge[18] = claimsHuge[22] = 0x13;
    claimsHuge[19] = claimsHuge[23] = static_cast<char>(0x88);
    server.Serve("/good.png", {200, promotest::Png(2, 1), "image/png"});
    server.Serve("/broken.png", {200, "\x89PNG\r\n\x1a\n not really", "image/png"});
    server.Serve("/claims-huge.png", {200, claimsHuge, "image/png"});
    server.Serve("/too-long.png", {200, std::string(CrossPromo::CrossPromoImageCodec::MAX_FILE_BYTES + 1, 'x')});
    server.Serve("/stalled.png", {200, promotest::Png(1, 1), "image/png", 3000});
    server.Serve("/svg.png", {200, "<svg xmlns='http://www.w3.org/2000/svg'/>", "image/svg+xml"});
    std::string items;
    // The file name doubles as the game id, which lets the checks below find each picture's own
    // error line.
    for (const char* name : {"broken", "claims-huge", "too-long", "stalled", "svg", "good"})
        items += std::string(items.empty() ? "" : ",") + R"({"gameId":")" + name + R"(","imageUrl":")" +
                 Url(std::string("/") + name + ".png") + R"("})";
    items += R"(,{"gameId":"local","imageUrl":"file:///etc/passwd"})";

    Launch(R"({"daysSinceFirstLaunch":0,"items":[)" + items + "]}");
    ASSERT_TRUE(promotest::RunUntil(app, [&] { return manager->IsReady(); }));
    EXPECT_TRUE(manager->GetTexture(Url("/good.png")));
    for (const char* name : {"broken", "claims-huge", "too-long", "stalled", "svg"}) {
        const std::string url = Url(std::string("/") + name + ".png");
        EXPECT_EQ(log.CountContaining(spdlog::level::err, std::string("[CrossPromo] Image Error (") + name + "): "), 1u) << name;
        EXPECT_FALSE(manager->GetTexture(url)) << name;
        EXPECT_FALSE(std::filesystem::exists(CrossPromoManager::GetLocalFilePath(url))) << name;
    }
    // The six pictured items and the local one make 7; none has dates, so all are active.
    EXPECT_EQ(manager->GetActiveItems().size(), 7u) << "a card without a picture still shows";
}

TEST_F(CrossPromoManagerTest, PromotionWaitsForTheManifestsDaysSinceTheFirstLaunch) {
    // Whole seconds, as the stored text keeps only 100 ns steps.
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    // The clock stands still, so the elapsed time in each case is exact. The lambda refers to the
    // local value, and the fixture's destructor puts the real clock back.
    CrossPromoTime::now = [&] { return now; };
    struct Case {
        const char* name;
        int days;
        const char* firstLaunch;  // null: the first launch is now
        std::chrono::minutes ago;
        bool want;
    };
    // The limit is inclusive and counted in hours, not calendar days: with 1 day asked, 23 h 59
    // min is too early and 24 h is enough. A stored text that cannot be read keeps promotion off
    // even when 0 days are asked.
    const Case cases[] = {
        {"0 days, very first launch", 0, nullptr, 0min, true},
        {"1 day, a minute short", 1, "", 24h - 1min, false},
        {"1 day, exactly", 1, "", 24h, true},
        {"unreadable first launch", 0, "last tuesday", 0min, false},
    };
    for (const Case& c : cases) {
        engine::PlayerPrefs::DeleteAll();
        // Null leaves the preference unset, an empty text stands for now minus ago in the stored
        // format, and other text is stored as it is.
        if (c.firstLaunch)
            engine::PlayerPrefs::SetString(CrossPromoManager::FirstLaunchKey,
                                           *c.firstLaunch ? c.firstLaunch : CrossPromoTime::FormatRoundTrip(now - c.ago));
        const int asked = server.CountFor("/manifest.json");
        Launch(R"({"daysSinceFirstLaunch":)" + std::to_string(c.days) + R"(,"items":[{"gameId":"g1"}]})");
        // A case that must stay off never becomes ready, so the wait is for a request beyond those
        // already counted and for no transfer in flight. The frames after it let the manager
        // handle the answer.
        ASSERT_TRUE(promotest::RunUntil(app, [&] {
            return server.CountFor("/manifest.json") > asked && engine::net::HttpClient::Get().InFlight() == 0;
        }));
        for (int i = 0; i < 5; ++i) app.RunFrame(0.016f);
        EXPECT_EQ(manager->IsReady(), c.want) << c.name;
        EXPECT_EQ(manager->CheckPromoConditions(), c.want) << c.name;
    }
}

// With today as 15 March, the sale for a takes the place of the first undated a, and the second
// undated a stays. Game d has no undated item, so its dated one goes to the end, and of its two
// the second listed is kept. The item for c ended on the 14th and drops out, as does e with its
// unreadable start. With only one date, f counts as undated.
TEST(CrossPromoActiveItems, DatedItemsReplaceTheirGamesUndatedOnesInPlace) {
    const CrossPromoTime::Date today{2026, 3, 15};
    auto make = [](std::string id, std::string title, std::string start = "", std::string end = "") {
        CrossPromoItem item;
        item.gameId = std::move(id);
        item.title = std::move(title);
        item.startDate = std::move(start);
        item.endDate = std::move(end);
        return item;
    };
    const std::vector<CrossPromoItem> items = {
        make("a", "a undated"),
        make("b", "b undated"),
        make("a", "a undated again"),
        make("a", "a sale", "2026-03-15", "2026-03-15"),
        make("c", "c ended yesterday", "2026-03-01", "2026-03-14"),
        make("d", "d new", "2026-03-10T08:00:00Z", "2026-03-20"),
        make("d", "d later sale", "2026-03-15", "2026-03-16"),
        make("e", "e unreadable", "soon", "2026-03-20"),
        make("f", "f half dated", "2026-03-01", ""),
    };
    std::vector<std::string> titles;
    for (const CrossPromoItem& item : CrossPromoManager::SelectActiveItems(items, today)) titles.push_back(item.title);
    EXPECT_EQ(titles, (std::vector<std::string>{"a sale", "b undated", "a undated again", "f half dated", "d later sale"}));
}

}  // namespace
