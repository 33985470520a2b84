#pragma once

#include <string>

namespace CrossPromo {

// One promoted game of the manifest: its card texts, images, store addresses and optional window
// of days in which it shows.
struct CrossPromoItem {
    std::string gameId;
    std::string title;
    std::string genre;
    std::string imageUrl;
    std::string smallImageUrl;
    std::string androidUrl;
    std::string iosUrl;
    std::string buttonText;
    std::string discount;
    bool isPreorder = false;
    std::string startDate;
    std::string endDate;
};

}  // namespace CrossPromo
