#pragma once

#include <string>

#include "Engine/core/Task.h"

namespace engine {

// The stand-in for the store's in-app review service and the store app: requests complete on the
// game thread in the next frame with the error code tests choose (NO_ERROR by default), and what
// was asked is counted.
class ReviewService {
public:
    static constexpr int NO_ERROR = 0;

    struct ReviewInfo {
        std::string token;
    };
    struct ReviewFlowRequest {
        int errorCode = NO_ERROR;
        ReviewInfo info;
    };

    static Task<ReviewFlowRequest> RequestReviewFlow();
    static Task<void> LaunchReviewFlow(const ReviewInfo& info);
    // Opens a store page in the store app; throws std::runtime_error when there is no store app
    // (as on every platform of this build unless a test says otherwise).
    static void OpenStoreApp(const std::string& uri);

    struct Counters {
        int requests = 0;
        int launches = 0;
        int storeAppOpens = 0;
        std::string lastStoreAppUri;
    };
    static const Counters& GetCounters();
    static void SetRequestErrorCode(int errorCode);
    static void SetStoreAppAvailable(bool available);
    static void Reset();
};

}  // namespace engine
