#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CrossPromoPlugin/CrossPromo/CrossPromoItem.h"

namespace CrossPromo {

// The downloaded list of promoted games, with the social addresses of the promotion screen and the
// number of days a player must have had the game before promotion shows.
struct CrossPromoManifest {
    // The manifest comes from a server we do not control: everything about it is bounded.
    static constexpr std::size_t MAX_BYTES = 256u * 1024u;
    static constexpr int MAX_DEPTH = 8;
    static constexpr std::size_t MAX_ITEMS = 64;
    static constexpr std::size_t MAX_TEXT_LENGTH = 2048;

    int daysSinceFirstLaunch = 0;
    std::string discordUrl;
    std::string twitterUrl;
    std::string youtubeUrl;
    // Absent when the manifest has no "items" array.
    std::optional<std::vector<CrossPromoItem>> items;

    // Reads a manifest. Keys match by exact name; a missing key keeps its default and unknown keys
    // are ignored. Text that is not JSON, too deep, too long, with too many items or a known key of
    // the wrong type throws std::runtime_error saying what was wrong. An address that is not http or
    // https is read as empty (and so never fetched or opened), with one warning per address.
    static CrossPromoManifest Parse(std::string_view text);
};

}  // namespace CrossPromo
