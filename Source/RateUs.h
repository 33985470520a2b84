#pragma once

#include <string>

#include "Engine/core/Routine.h"
#include "Source/tools/MonoSingleton.h"

// Asks the player for a store review after an ascension, until the review flow has been launched
// once; when the review service fails it opens the game's store page instead and asks again later.
class RateUs : public MonoSingleton<RateUs> {
public:
    // 1 once the review flow has been launched.
    static constexpr const char* PrefKey = "rateus.alreadyAsked";

    // The game's identifier in the store, and its store page on the web for platforms without a
    // store app; deployment settings.
    std::string packageIdentifier = "com.idlepoker.game";
    std::string storeWebPage = "https://play.google.com/store/apps/details";

    // Starts a review request unless the review flow was launched before; returns at once.
    void AskForReviewIfAppropriate();
    void OpenStoreListing() const;

private:
    engine::Routine RequestReview();
};
