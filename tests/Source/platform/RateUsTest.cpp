/*
 * Checks when a review is requested, what is remembered, and which store page opens when the
 * review service fails. A request is answered over later frames, so tests call
 * AskForReviewIfAppropriate, run several frames, and then read the counters, the stored preference
 * and the opened addresses.
 */
#include "Source/RateUs.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/GameObject.h"
#include "Engine/io/PersistentData.h"
#include "Engine/io/PlayerPrefs.h"
#include "Engine/io/TemporaryFolder.h"
#include "Engine/platform/ReviewService.h"
#include "Engine/platform/UrlOpener.h"

namespace {

class RateUsTest : public testing::Test {
protected:
    RateUsTest() {
        // The path is set before preferences are deleted, so that the deletion applies to the
        // temporary folder.
        engine::PersistentData::SetPath(temporary.Path());
        engine::PlayerPrefs::DeleteAll();
        engine::ReviewService::Reset();
        engine::UrlOpener::Reset();
        rateUs = engine::GameObject::Create("rate")->AddComponent<RateUs>();
    }
    ~RateUsTest() override {
        engine::ReviewService::Reset();
        engine::UrlOpener::Reset();
        engine::PersistentData::SetPath(temporary.Path() / "elsewhere");
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app.RunFrame(0.1f);
    }

    // Declared before the application so that it is destroyed after it.
    engine::TemporaryFolder temporary{"rateus-test"};
    engine::Application app;
    RateUs* rateUs = nullptr;
};

TEST_F(RateUsTest, OnlyAStoredOneStopsTheRequest) {
    struct Case {
        const char* name;
        bool set;
        int stored;
        int wantRequests;
    };
    // The stored number is compared with exactly 1: a 2 still leads to a request, as do 0 and a
    // missing value.
    const Case cases[] = {{"no value", false, 0, 1}, {"0", true, 0, 1}, {"2", true, 2, 1}, {"1", true, 1, 0}};
    for (const Case& c : cases) {
        engine::ReviewService::Reset();
        engine::ReviewService::SetRequestErrorCode(7);  // keeps the preference as the case set it
        engine::PlayerPrefs::DeleteAll();
        if (c.set) engine::PlayerPrefs::SetInt(RateUs::PrefKey, c.stored);
        RateUs::Instance()->AskForReviewIfAppropriate();
        Frames(4);
        EXPECT_EQ(engine::ReviewService::GetCounters().requests, c.wantRequests) << c.name;
    }
}

TEST_F(RateUsTest, ALaunchedFlowIsRememberedAndNeverAskedAgain) {
    rateUs->AskForReviewIfAppropriate();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(RateUs::PrefKey), 0) << "the call returns before the service answers";
    Frames(6);
    EXPECT_EQ(engine::ReviewService::GetCounters().launches, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(RateUs::PrefKey), 1);
    rateUs->AskForReviewIfAppropriate();
    Frames(6);
    // The count covers both calls, so the second made no request.
    EXPECT_EQ(engine::ReviewService::GetCounters().requests, 1);
}

TEST_F(RateUsTest, AFailingServiceOpensTheStorePageEveryTime) {
    engine::ReviewService::SetRequestErrorCode(3);
    for (int ascension = 0; ascension < 2; ++ascension) {
        rateUs->AskForReviewIfAppropriate();
        Frames(4);
    }
    EXPECT_EQ(engine::ReviewService::GetCounters().launches, 0);
    // A failure stores nothing, which is why both rounds ask again and each opens the page.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(RateUs::PrefKey));
    const std::string page = rateUs->storeWebPage + "?id=" + rateUs->packageIdentifier;
    EXPECT_EQ(engine::UrlOpener::Opened(), (std::vector<std::string>{page, page})) << "no store app: the web page";

    engine::ReviewService::SetStoreAppAvailable(true);
    rateUs->AskForReviewIfAppropriate();
    Frames(4);
    EXPECT_EQ(engine::ReviewService::GetCounters().lastStoreAppUri, "market://details?id=" + rateUs->packageIdentifier);
    // Still the two pages from before: with a store app available, the third call used the market
    // address and opened no web page.
    EXPECT_EQ(engine::UrlOpener::Opened().size(), 2u);
}

}  // namespace
