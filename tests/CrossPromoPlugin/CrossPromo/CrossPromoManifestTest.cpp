/*
 * Feeds JSON text straight to the manifest parser, with no server or manager, and checks the three
 * ways it can treat a value. Missing keys fall back to defaults, a wrong type or an exceeded limit
 * refuses the whole text with an exception, and an address that is not http or https is only
 * blanked, with a warning.
 */
#include "CrossPromoPlugin/CrossPromo/CrossPromoManifest.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "Engine/core/LogCapture.h"

namespace {

using CrossPromo::CrossPromoManifest;

// A null address reads like a missing one, and a key the parser does not know is passed over, so a
// manifest may gain keys without being refused.
TEST(CrossPromoManifest, ReadsEveryKeyAndKeepsDefaultsForMissingOnes) {
    const CrossPromoManifest manifest = CrossPromoManifest::Parse(R"({
        "daysSinceFirstLaunch": 3, "discordUrl": "https://discord.gg/x", "youtubeUrl": null, "extra": [1, 2],
        "items": [
            {"gameId": "g1", "title": "Tower", "genre": "Strategy", "imageUrl": "https://cdn.example/a.png",
             "smallImageUrl": "https://cdn.example/b.png", "androidUrl": "https://play.example/g1",
             "iosUrl": "https://apps.example/g1", "buttonText": "Get", "discount": "-50%", "isPreorder": true,
             "startDate": "2026-01-01", "endDate": "2026-01-31"},
            {"gameId": "g2"}
        ]})");
    EXPECT_EQ(manifest.daysSinceFirstLaunch, 3);
    EXPECT_EQ(manifest.discordUrl, "https://discord.gg/x");
    EXPECT_EQ(manifest.twitterUrl, "");
    EXPECT_EQ(manifest.youtubeUrl, "");
    ASSERT_TRUE(manifest.items);
    ASSERT_EQ(manifest.items->size(), 2u);
    const auto& first = manifest.items->at(0);
    EXPECT_EQ(first.title, "Tower");
    EXPECT_EQ(first.smallImageUrl, "https://cdn.example/b.png");
    EXPECT_TRUE(first.isPreorder);
    EXPECT_EQ(first.endDate, "2026-01-31");
    const auto& second = manifest.items->at(1);
    EXPECT_EQ(second.gameId, "g2");
    EXPECT_FALSE(second.isPreorder);
    EXPECT_EQ(second.buttonText, "");

    EXPECT_FALSE(CrossPromoManifest::Parse("{}").items) << "no items array: none, not an empty list";
}

TEST(CrossPromoManifest, RefusesHostileText) {
    // One array level more than the limit, closed properly, so the depth is the only thing wrong
    // with it.
    const std::string deep = std::string(CrossPromoManifest::MAX_DEPTH + 1, '[') + std::string(CrossPromoManifest::MAX_DEPTH + 1, ']');
    std::string manyItems = R"({"items":[)";
    // The loop runs up to and including the limit, which makes one item too many. A comma goes
    // before each but the first.
    for (std::size_t i = 0; i <= CrossPromoManifest::MAX_ITEMS; ++i) manyItems += (i ? ",{}" : "{}");
    manyItems += "]}";
    struct Case {
        const char* name;
        std::string text;
    };
    // The padding of the huge case alone fills the byte limit, so the text around it takes it
    // over. 2147483648 is 2 to the 31st, one more than a signed 32-bit integer holds.
    const Case cases[] = {
        {"not JSON", "<html>"},
        {"truncated", R"({"items":[{"gameId":"g1")"},
        {"top level array", "[]"},
        {"huge", R"({"items":[],"pad":")" + std::string(CrossPromoManifest::MAX_BYTES, 'x') + R"("})"},
        {"deep", R"({"a":)" + deep + "}"},
        {"too many items", manyItems},
        {"items not an array", R"({"items":{"gameId":"g1"}})"},
        {"item not an object", R"({"items":["g1"]})"},
        {"title a number", R"({"items":[{"title":5}]})"},
        {"isPreorder a string", R"({"items":[{"isPreorder":"yes"}]})"},
        {"days a fraction", R"({"daysSinceFirstLaunch":1.5})"},
        {"days past 32 bits", R"({"daysSinceFirstLaunch":2147483648})"},
        {"days a string", R"({"daysSinceFirstLaunch":"1"})"},
        {"text too long", R"({"items":[{"genre":")" + std::string(CrossPromoManifest::MAX_TEXT_LENGTH + 1, 'g') + R"("}]})"},
    };
    for (const Case& c : cases) {
        try {
            CrossPromoManifest::Parse(c.text);
            // Records a failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const std::runtime_error& e) {
            // The prefix shows that the parser itself refused the text. An exception of a type not
            // derived from std::runtime_error is not caught here and fails the test.
            EXPECT_EQ(std::string(e.what()).rfind("manifest: ", 0), 0u) << c.name << ": " << e.what();
        }
    }
}

TEST(CrossPromoManifest, AddressesThatAreNotWebAddressesReadAsEmpty) {
    engine::LogCapture log;
    // The raw string needs its own delimiter because the script address contains a closing bracket
    // followed by a quote, which would end a plain one.
    const CrossPromoManifest manifest = CrossPromoManifest::Parse(R"json({"twitterUrl": "javascript:alert(1)",
        "items": [{"gameId": "g1", "androidUrl": "intent://evil", "imageUrl": "file:///etc/passwd",
                   "smallImageUrl": "http://cdn.example/s.png"}]})json");
    EXPECT_EQ(manifest.twitterUrl, "");
    EXPECT_EQ(manifest.items->at(0).androidUrl, "");
    EXPECT_EQ(manifest.items->at(0).imageUrl, "");
    EXPECT_EQ(manifest.items->at(0).smallImageUrl, "http://cdn.example/s.png");
    // One warning each for twitterUrl, androidUrl and imageUrl; the plain http address is accepted
    // and adds none.
    EXPECT_EQ(log.CountContaining(spdlog::level::warn, "[CrossPromo] Ignored an address that is not http or https"), 3u);
}

}  // namespace
