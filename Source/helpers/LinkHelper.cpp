/*
 * Defines the outward links once and hands each to the platform's URL opener, through static
 * methods that need no instance and report no result to the caller.
 */
#include "Source/helpers/LinkHelper.h"

#include "Engine/platform/UrlOpener.h"

const std::string LinkHelper::WISHLIST_LINK = "https://store.steampowered.com/app/3157820/Carnival_Poker/";
const std::string LinkHelper::DISCORD_LINK = "https://discord.gg/carnivalpoker";
const std::string LinkHelper::YOUTUBE_LINK = "https://www.youtube.com/@carnivalpoker";

void LinkHelper::OpenWishlistPage() { engine::UrlOpener::OpenURL(WISHLIST_LINK); }

void LinkHelper::OpenDiscordLink() { engine::UrlOpener::OpenURL(DISCORD_LINK); }

void LinkHelper::OpenYoutubeLink() { engine::UrlOpener::OpenURL(YOUTUBE_LINK); }
