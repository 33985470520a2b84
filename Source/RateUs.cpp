/*
 * Runs the store's review flow as a coroutine and notes a completed launch in the player prefs,
 * which the entry check reads before starting another request.
 */
#include "Source/RateUs.h"

#include "Engine/io/PlayerPrefs.h"
#include "Engine/platform/ReviewService.h"
#include "Engine/platform/UrlOpener.h"

void RateUs::AskForReviewIfAppropriate() {
    if (engine::PlayerPrefs::GetInt(PrefKey, 0) != 1) StartRoutine(RequestReview());
}

engine::Routine RateUs::RequestReview() {
    const engine::ReviewService::ReviewFlowRequest request = co_await engine::ReviewService::RequestReviewFlow();
    if (request.errorCode != engine::ReviewService::NO_ERROR) {
        OpenStoreListing();
        co_return;
    }
    // The flag is written only once this launch has been awaited; the error path returns earlier,
    // so a later call asks again.
    co_await engine::ReviewService::LaunchReviewFlow(request.info);
    engine::PlayerPrefs::SetInt(PrefKey, 1);
    engine::PlayerPrefs::Save();
}

void RateUs::OpenStoreListing() const {
    try {
        // An exception from the store app leads to the web page, built from the same identifier.
        engine::ReviewService::OpenStoreApp("market://details?id=" + packageIdentifier);
    } catch (...) {
        engine::UrlOpener::OpenURL(storeWebPage + "?id=" + packageIdentifier);
    }
}
