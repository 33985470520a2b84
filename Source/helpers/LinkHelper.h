#pragma once

#include <string>

#include "Engine/core/Component.h"

// The game's three outward links (its desktop store wishlist page, its chat server and its video
// channel), for buttons placed in a scene to open.
class LinkHelper : public engine::Component {
public:
    static const std::string WISHLIST_LINK;
    static const std::string DISCORD_LINK;
    static const std::string YOUTUBE_LINK;

    static void OpenWishlistPage();
    static void OpenDiscordLink();
    static void OpenYoutubeLink();
};
