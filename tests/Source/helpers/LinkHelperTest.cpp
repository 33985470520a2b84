/*
 * Checks that three link functions of LinkHelper each hand exactly their own address to the URL
 * opener, whose record of opened links is emptied before each call and at the end.
 */
#include "Source/helpers/LinkHelper.h"

#include <gtest/gtest.h>

#include "Engine/platform/UrlOpener.h"

namespace {

TEST(LinkHelper, EachOperationOpensItsOwnLink) {
    struct Case {
        void (*open)();
        const std::string& link;
    };
    const Case cases[] = {
        {LinkHelper::OpenWishlistPage, LinkHelper::WISHLIST_LINK},
        {LinkHelper::OpenDiscordLink, LinkHelper::DISCORD_LINK},
        {LinkHelper::OpenYoutubeLink, LinkHelper::YOUTUBE_LINK},
    };
    for (const Case& c : cases) {
        engine::UrlOpener::Reset();
        c.open();
        EXPECT_EQ(engine::UrlOpener::Opened(), std::vector<std::string>{c.link});
    }
    engine::UrlOpener::Reset();
}

}  // namespace
