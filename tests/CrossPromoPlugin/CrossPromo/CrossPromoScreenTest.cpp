/*
 * Drives the built promotion interface as a player would and checks what is shown, which pages are
 * opened and which statistics reach a local server. Most tests call Start, which serves a
 * manifest, makes the manager, builds the interface, joins the two and runs frames until promotion
 * is ready. They then press buttons, set keys or send pointer events, and run frames for whatever
 * happens over time. Opened addresses, keys and pointer state live outside the fixture, so they
 * are reset around the tests that use them.
 */
#include "CrossPromoPlugin/CrossPromo/CrossPromoScreen.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CrossPromoPlugin/CrossPromo/AutoScrollPingPong.h"
#include "CrossPromoPlugin/CrossPromo/CrossPromoButtonActivator.h"
#include "CrossPromoPlugin/CrossPromo/CrossPromoItemUI.h"
#include "CrossPromoPlugin/CrossPromo/CrossPromoLayout.h"
#include "CrossPromoPlugin/CrossPromo/CrossPromoManager.h"
#include "Engine/core/Application.h"
#include "Engine/core/Camera.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Input.h"
#include "Engine/core/LogCapture.h"
#include "Engine/io/PersistentData.h"
#include "Engine/io/PlayerPrefs.h"
#include "Engine/io/TemporaryFolder.h"
#include "Engine/net/HttpClient.h"
#include "Engine/platform/UrlOpener.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/EventSystem.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Label.h"
#include "Engine/ui/LayoutUtility.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/ScrollRect.h"
#include "tests/CrossPromoPlugin/CrossPromo/PromoTestSupport.h"
#include "tests/support/LocalHttpServer.h"

namespace {

using namespace CrossPromo;

constexpr const char* STATS = "/api/v1/cross-promo/stats";

class CrossPromoScreenTest : public testing::Test {
protected:
    // The address and key records are static and would carry over from an earlier test. The two
    // pictures differ in size so that a texture's width tells which of them a card took: 4 for the
    // large, 2 for the small.
    CrossPromoScreenTest() {
        engine::PersistentData::SetPath(temporary.Path());
        engine::PlayerPrefs::DeleteAll();
        engine::UrlOpener::Reset();
        engine::Input::Reset();
        server.Serve("/big.png", {200, promotest::Png(4, 4), "image/png"});
        server.Serve("/small.png", {200, promotest::Png(2, 2), "image/png"});
        server.Serve(STATS, {200, "", "text/plain"});
    }
    ~CrossPromoScreenTest() override {
        engine::UrlOpener::Reset();
        engine::Input::Reset();
        engine::PersistentData::SetPath(temporary.Path() / "elsewhere");
    }

    // The extra text goes in after the last value and must therefore start with its own comma. It
    // may repeat a key given before, in which case the later value counts.
    std::string Item(const std::string& id, const std::string& android, const std::string& extra = "") const {
        return R"({"gameId":")" + id + R"(","title":"Title )" + id + R"(","genre":"Puzzle","imageUrl":")" +
               server.Url("/big.png") + R"(","smallImageUrl":")" + server.Url("/small.png") + R"(","androidUrl":")" +
               android + "\"" + extra + "}";
    }
    // Starts the manager on a manifest, builds the interface and runs until promotion is ready.
    void Start(const std::string& items, const std::string& socials = R"("discordUrl":"https://discord.gg/x",)") {
        server.Serve("/manifest.json", {200, "{" + socials + R"("daysSinceFirstLaunch":0,"items":[)" + items + "]}"});
        manager = engine::GameObject::Create("CrossPromo")->AddComponent<CrossPromoManager>();
        manager->manifestUrl = server.Url("/manifest.json");
        manager->statsHost = server.Url("");
        built = CrossPromoLayout::Build(*app.GetSceneManager().GetActiveScene());
        // Joined before any frame runs, so the manager has its screen by the time it starts.
        manager->crossPromoScreen = built.screen;
        // A failed assertion here leaves only Start, not the test that called it. The two frames
        // after it let the promo button react to the ready state.
        ASSERT_TRUE(promotest::RunUntil(app, [&] { return manager->IsReady(); }));
        Frames(2);
    }
    void Frames(int n, float seconds = 0.016f) {
        for (int i = 0; i < n; ++i) app.RunFrame(seconds);
    }
    // A destroyed child stays in its parent's list until a frame has removed it, so children on
    // their way out are skipped. Without this, a rebuilt list would count old and new entries
    // together.
    static std::vector<engine::GameObject*> Live(engine::GameObject* parent) {
        std::vector<engine::GameObject*> live;
        for (std::size_t i = 0; i < parent->GetChildCount(); ++i)
            if (!parent->GetChild(i)->IsDestroying()) live.push_back(parent->GetChild(i));
        return live;
    }
    std::vector<CrossPromoItemUI*> Cards() const {
        std::vector<CrossPromoItemUI*> cards;
        for (engine::GameObject* card : Live(built.screen->contentContainer.Get()))
            cards.push_back(card->GetComponent<CrossPromoItemUI>());
        return cards;
    }
    // The server has had the statistics posts and the game has handled every answer.
    bool StatsAnswered(int wanted) {
        // A post can have reached the server while its answer is still on the way, so both
        // conditions are needed. The comma expression runs the 20 frames only if the wait
        // succeeded, and then yields true.
        return promotest::RunUntil(app, [&] {
                   return server.CountFor(STATS) >= wanted && engine::net::HttpClient::Get().InFlight() == 0;
               }) &&
               (Frames(20), true);
    }

    engine::TemporaryFolder temporary{"crosspromo-screen-test"};
    engine::Application app;
    LocalHttpServer server;
    engine::LogCapture log;
    // Belongs to its game object. A second Start in the same test overwrites it along with the
    // built interface, so the test must destroy the old ones first.
    CrossPromoManager* manager = nullptr;
    CrossPromoLayout::Built built;
};

TEST_F(CrossPromoScreenTest, ThePromoButtonAppearsWithItsStripAndOpensThePanelOfCards) {
    // The second item repeats smallImageUrl as empty, which overrides the address that Item filled
    // in and leaves its strip entry without a picture.
    Start(Item("g1", "https://play.example/g1", R"(,"discount":"-30%","isPreorder":true)") + "," +
          Item("g2", "https://play.example/g2", R"(,"smallImageUrl":"")"));
    engine::Button* promo = built.activator->promoButton.Get();
    ASSERT_TRUE(promo->GetGameObject()->IsActiveSelf());
    const auto strip = Live(built.activator->scrollContent.Get());
    ASSERT_EQ(strip.size(), 2u);
    EXPECT_NE(strip[0]->GetComponent<engine::Image>()->GetSprite(), nullptr);
    EXPECT_EQ(strip[1]->GetComponent<engine::Image>()->GetSprite(), nullptr) << "no small picture: an empty entry";

    promo->Press();
    EXPECT_TRUE(built.screen->IsShowed);
    EXPECT_TRUE(manager->IsShowed());
    EXPECT_TRUE(built.screen->ScreenContainer->IsActiveInHierarchy());
    const auto cards = Cards();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0]->titleText->GetText(), "Title g1");
    // The manifest gives no button text, so this is the default.
    EXPECT_EQ(cards[0]->actionButtonText->GetText(), "Play");
    EXPECT_TRUE(cards[0]->discountRoot->IsActiveSelf());
    EXPECT_EQ(cards[0]->discountText->GetText(), "-30%");
    EXPECT_TRUE(cards[0]->preorderSticker->IsActiveSelf());
    EXPECT_FALSE(cards[0]->releasedSticker->IsActiveSelf());
    EXPECT_FALSE(cards[1]->discountRoot->IsActiveSelf());
    ASSERT_TRUE(cards[0]->IconTexture());
    // Width 4 means the card uses the large picture, while the strip uses the small one.
    EXPECT_EQ(cards[0]->IconTexture()->width, 4);
    EXPECT_TRUE(cards[0]->iconImage->GetGameObject()->IsActiveInHierarchy()) << "a card's parts are its own, not the hidden template's";
    EXPECT_NE(cards[0]->iconImage->GetSprite(), nullptr);

    // Show is called while the panel is already open. Adding instead of rebuilding would give 4
    // cards.
    built.screen->Show();
    Frames(1);
    EXPECT_EQ(Cards().size(), 2u) << "showing again rebuilds the cards instead of adding to them";
    built.screen->CloseScreen();
    EXPECT_FALSE(built.screen->IsShowed);
    EXPECT_FALSE(built.screen->ScreenContainer->IsActiveSelf());
}

// The whole flow through the pointer: the laid-out promo button, then a card's button, each hit
// where the canvas draws it on a 1920x1080 window.
TEST_F(CrossPromoScreenTest, ThePlayerClicksThroughThePromoButtonToAStorePage) {
    // Pointer positions are in window pixels, so the size must be fixed before the interface is
    // laid out and hit.
    engine::Camera::Main().SetPixelSize(1920, 1080);
    engine::EventSystem::Current().Reset();
    Start(Item("g1", "https://play.example/g1") + "," + Item("g2", "https://play.example/g2"));
    float time = 0.0f;
    auto click = [&](engine::RectTransform* target) {
        // Layout is applied before the corners are read, since a panel that has just opened has
        // not been placed yet and the click would miss.
        engine::LayoutUtility::Apply(*built.canvas);
        const auto corners = target->GetWorldCorners();
        // Corners 0 and 2 lie opposite each other, so their mean is the centre.
        const glm::vec2 centre = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
        // The pointer first arrives unpressed, then goes down and up at the same spot, which makes
        // a full click. The time keeps growing over the clicks, 0.05 s per event.
        for (bool pressed : {false, true, false}) engine::EventSystem::Current().Process({centre, pressed, {}}, time += 0.05f);
    };
    click(built.activator->promoButton->GetComponent<engine::RectTransform>());
    ASSERT_TRUE(built.screen->IsShowed);
    Frames(1);
    // Index 1 is the second card, so the opened page and the posted id must both be those of g2.
    click(Cards()[1]->openButton->GetComponent<engine::RectTransform>());
    EXPECT_EQ(engine::UrlOpener::Opened(), std::vector<std::string>{"https://play.example/g2"});
    ASSERT_TRUE(StatsAnswered(1));
    EXPECT_EQ(server.Requests().back().body, R"({"From":"com.idlepoker.game","To":"g2"})");
    click(built.screen->closeButton->GetComponent<engine::RectTransform>());
    EXPECT_FALSE(built.screen->IsShowed);
    engine::EventSystem::Current().Reset();
}

TEST_F(CrossPromoScreenTest, OnTheSecondRunTheCardsPicturesComeFromTheDiskCache) {
    Start(Item("g1", "https://play.example/g1"));
    // One item has one large and one small picture, hence two downloads, and the total must stay
    // at 2 after the second start.
    const int downloads = server.CountFor("/big.png") + server.CountFor("/small.png");
    EXPECT_EQ(downloads, 2);
    // Both the manager and the canvas have to go, and a frame must pass, before Start builds new
    // ones. The data folder stays, which makes the second start a later run with a filled cache.
    manager->GetGameObject()->Destroy();
    built.canvas->Destroy();
    Frames(1);

    Start(Item("g1", "https://play.example/g1"));
    manager->ShowCrossPromo();
    ASSERT_EQ(Cards().size(), 1u);
    ASSERT_TRUE(Cards()[0]->IconTexture());
    EXPECT_EQ(Cards()[0]->IconTexture()->width, 4);
    EXPECT_NE(Live(built.activator->scrollContent.Get()).at(0)->GetComponent<engine::Image>()->GetSprite(), nullptr);
    EXPECT_EQ(server.CountFor("/big.png") + server.CountFor("/small.png"), downloads);
}

TEST_F(CrossPromoScreenTest, EscapeClosesTheShownPanelAfterAFifthOfASecond) {
    Start(Item("g1", "https://play.example/g1"));
    engine::Input::SetKey(engine::Input::KEY_ESCAPE, true);
    Frames(1);
    engine::Input::SetKey(engine::Input::KEY_ESCAPE, false);
    // Twenty frames of 0.016 s make 0.32 s, longer than the closing delay, so an effect of the key
    // on the hidden panel would have shown by now.
    Frames(20);
    EXPECT_FALSE(built.screen->ScreenContainer->IsActiveSelf()) << "Escape while hidden does nothing";
    EXPECT_FALSE(built.screen->IsShowed);

    manager->ShowCrossPromo();
    engine::Input::SetKey(engine::Input::KEY_ESCAPE, true);
    Frames(1, 0.05f);
    // The key is down for a single frame: closing needs the press, not a held key.
    engine::Input::SetKey(engine::Input::KEY_ESCAPE, false);
    // With the frame of the press, 0.15 s have passed, which is short of 0.2 s, so the panel is
    // still open. The next three frames bring it to 0.30 s and it closes.
    Frames(2, 0.05f);
    EXPECT_TRUE(built.screen->IsShowed);
    Frames(3, 0.05f);
    EXPECT_FALSE(built.screen->IsShowed);
    EXPECT_FALSE(built.screen->ScreenContainer->IsActiveSelf());
}

TEST_F(CrossPromoScreenTest, SocialButtonsFollowTheManifest) {
    // This text replaces the default one and names no Twitter address, so that button must be
    // hidden.
    Start(Item("g1", "https://play.example/g1"),
          R"("discordUrl":"https://discord.gg/x","youtubeUrl":"https://youtube.example/c",)");
    manager->ShowCrossPromo();
    EXPECT_TRUE(built.screen->discordButton->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(built.screen->twitterButton->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(built.screen->youtubeButton->GetGameObject()->IsActiveSelf());
    // Called directly because the button is hidden. With no address it must open nothing, which
    // the list of exactly two opened pages confirms.
    built.screen->OpenTwitter();
    built.screen->discordButton->Press();
    built.screen->youtubeButton->Press();
    EXPECT_EQ(engine::UrlOpener::Opened(), (std::vector<std::string>{"https://discord.gg/x", "https://youtube.example/c"}));
    built.screen->closeButton->Press();
    EXPECT_FALSE(built.screen->IsShowed);
}

TEST_F(CrossPromoScreenTest, AClickPostsTheStatisticsOnceAndOpensTheStorePage) {
    // The second item has an empty store address, for the last part of the test.
    Start(Item("g1", "https://play.example/g1") + "," + Item("g2", ""));
    manager->ShowCrossPromo();
    const auto cards = Cards();
    cards[0]->openButton->Press();
    ASSERT_TRUE(StatsAnswered(1));
    // The list is kept in a variable so that the reference to its last entry stays valid through
    // the checks below.
    const auto posts = server.Requests();
    const auto& post = posts.back();
    EXPECT_EQ(post.method, "POST");
    EXPECT_EQ(post.headers.at("content-type"), "application/json");
    EXPECT_EQ(post.body, R"({"From":"com.idlepoker.game","To":"g1"})");
    // This mark is stored per game id once the post has succeeded, and is what keeps later clicks
    // from sending again.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CrossPromoStatsSent_g1"), 1);
    EXPECT_EQ(engine::UrlOpener::Opened(), std::vector<std::string>{"https://play.example/g1"});
    EXPECT_TRUE(log.Contains(spdlog::level::info, "[CrossPromoItem] Opening URL: https://play.example/g1"));

    // The card's second button opens the page as well, so the opened pages grow to 2 while the
    // posts stay at 1. The frames give an unwanted post time to arrive.
    cards[0]->openButton2->Press();
    Frames(20);
    EXPECT_EQ(server.CountFor(STATS), 1) << "statistics go once per promoted game";
    EXPECT_EQ(engine::UrlOpener::Opened().size(), 2u);

    // Without a store address the click ends in a warning: no page is opened and no post is sent,
    // though this game was never counted.
    cards[1]->openButton->Press();
    Frames(20);
    EXPECT_TRUE(log.Contains(spdlog::level::warn, "[CrossPromoItem] No URL defined for this platform."));
    EXPECT_EQ(server.CountFor(STATS), 1);
    EXPECT_EQ(engine::UrlOpener::Opened().size(), 2u);
}

TEST_F(CrossPromoScreenTest, AFailedStatisticsRequestIsSentAgainAtTheNextClick) {
    // Replaces the answer of 200 set by the fixture, so each post in this test fails.
    server.Serve(STATS, {500, "", "text/plain"});
    Start(Item("g1", "https://play.example/g1"));
    manager->ShowCrossPromo();
    Cards()[0]->openButton->Press();
    ASSERT_TRUE(StatsAnswered(1));
    EXPECT_TRUE(log.Contains(spdlog::level::warn, "[CrossPromoItem] Stats POST failed: HTTP 500"));
    // The mark is missing after a failure, so the next click posts again and the server's count
    // reaches 2.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("CrossPromoStatsSent_g1"));
    Cards()[0]->openButton->Press();
    EXPECT_TRUE(StatsAnswered(2));
}

TEST_F(CrossPromoScreenTest, WithoutAReadyManagerThePromoButtonKeepsItsStateAndOnlyWarns) {
    // Start cannot be used here, as it insists on a ready manager. The wait below is for the
    // logged error instead.
    server.Serve("/manifest.json", {404, ""});
    manager = engine::GameObject::Create("CrossPromo")->AddComponent<CrossPromoManager>();
    manager->manifestUrl = server.Url("/manifest.json");
    built = CrossPromoLayout::Build(*app.GetSceneManager().GetActiveScene());
    manager->crossPromoScreen = built.screen;
    engine::Button* promo = built.activator->promoButton.Get();
    // The button is switched on by hand, so the check after the failure can tell a button left
    // alone from one that was hidden.
    promo->GetGameObject()->SetActive(true);
    ASSERT_TRUE(promotest::RunUntil(app, [&] { return log.CountAtLeast(spdlog::level::err) > 0; }));
    Frames(3);
    EXPECT_TRUE(promo->GetGameObject()->IsActiveSelf());
    promo->Press();
    EXPECT_TRUE(log.Contains(spdlog::level::warn, "[CrossPromo] Not ready yet."));
    EXPECT_FALSE(built.screen->IsShowed);
}

TEST_F(CrossPromoScreenTest, TheStripTravelsEndToEndInFiveSecondsAndRestsASecond) {
    std::string many;
    // Six entries make the strip wider than its view, without which it would not move.
    for (int i = 0; i < 6; ++i) many += (i ? "," : "") + Item("g" + std::to_string(i), "https://play.example/g");
    Start(many);
    // The strip can only know how far to travel once the layout has given it and its view their
    // widths.
    engine::LayoutUtility::Apply(*built.canvas);
    engine::ScrollRect* strip = built.activator->scrollContent->GetComponent<engine::RectTransform>()
                                    ->GetGameObject()->GetParent()->GetComponent<engine::ScrollRect>();
    ASSERT_TRUE(strip);
    strip->SetNormalizedPosition({0.0f, 0.0f});
    auto position = [&] { return strip->GetNormalizedPosition().x; };
    // 25 frames of 0.1 s are 2.5 s, half of the five seconds, so the position is near 0.5. The
    // tolerance of 0.03 covers a little more than one frame's step of 0.02.
    Frames(25, 0.1f);
    EXPECT_NEAR(position(), 0.5f, 0.03f);
    Frames(25, 0.1f);
    EXPECT_NEAR(position(), 1.0f, 1e-4f);
    // Ten frames fill the second of rest. The five after them are 0.5 s of the way back, which at
    // an even speed leads to about 0.9, clearly below 0.99.
    Frames(10, 0.1f);
    EXPECT_NEAR(position(), 1.0f, 1e-4f) << "resting at the end";
    Frames(5, 0.1f);
    EXPECT_LT(position(), 0.99f) << "and back";
}

TEST_F(CrossPromoScreenTest, AStripNarrowerThanItsViewNeverMoves) {
    Start(Item("g1", "https://play.example/g1"));
    engine::LayoutUtility::Apply(*built.canvas);
    engine::ScrollRect* strip = built.activator->scrollContent->GetParent()->GetComponent<engine::ScrollRect>();
    const float before = strip->GetNormalizedPosition().x;
    Frames(30, 0.1f);
    // Compared exactly, since in these 3 s even the smallest movement would be wrong.
    EXPECT_EQ(strip->GetNormalizedPosition().x, before);
}

}  // namespace
