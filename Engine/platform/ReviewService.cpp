/*
 * Plays the review flow from one shared state that holds the counters and the chosen answers. A
 * request or launch is counted at once, while its task completes later through the game thread's
 * queue. Opening the store app is synchronous and reports failure by throwing.
 */
#include "Engine/platform/ReviewService.h"

#include <stdexcept>
#include <utility>

#include <spdlog/spdlog.h>

#include "Engine/core/GameThreadQueue.h"
#include "Engine/core/TaskCompletionSource.h"

namespace engine {

namespace {

struct ServiceState {
    ReviewService::Counters counters;
    int requestErrorCode = ReviewService::NO_ERROR;
    bool storeAppAvailable = false;
};

ServiceState& State() {
    static ServiceState state;
    return state;
}

// Completes on the game thread in the next frame, like the service's own asynchronous answers.
template <typename T, typename... V>
Task<T> CompleteLater(V... result) {
    TaskCompletionSource<T> source;
    Task<T> task = source.GetTask();
    // The posted lambda owns copies of the source and the result, so both outlive this call.
    // Without a current queue the task is already complete when it is returned.
    if (const auto queue = GameThreadQueue::Current()) {
        queue->Post([source, result...] { source.SetResult(result...); });
    } else {
        source.SetResult(result...);
    }
    return task;
}

}  // namespace

Task<ReviewService::ReviewFlowRequest> ReviewService::RequestReviewFlow() {
    ++State().counters.requests;
    spdlog::info("Review service: review flow requested");
    ReviewFlowRequest request;
    request.errorCode = State().requestErrorCode;
    // The token takes its number from the request count, which failed requests raise too: after
    // one failure the next success gets "review-2".
    if (request.errorCode == NO_ERROR) request.info.token = "review-" + std::to_string(State().counters.requests);
    return CompleteLater<ReviewFlowRequest>(request);
}

Task<void> ReviewService::LaunchReviewFlow(const ReviewInfo& info) {
    ++State().counters.launches;
    spdlog::info("Review service: review flow launched ({})", info.token);
    return CompleteLater<void>();
}

void ReviewService::OpenStoreApp(const std::string& uri) {
    spdlog::info("Review service: store app asked to open {}", uri);
    // A refused open leaves the counter and the last address unchanged, because the throw comes
    // before both.
    if (!State().storeAppAvailable) throw std::runtime_error("no store app on this platform");
    ++State().counters.storeAppOpens;
    State().counters.lastStoreAppUri = uri;
}

const ReviewService::Counters& ReviewService::GetCounters() { return State().counters; }

void ReviewService::SetRequestErrorCode(int errorCode) { State().requestErrorCode = errorCode; }

void ReviewService::SetStoreAppAvailable(bool available) { State().storeAppAvailable = available; }

// Assigns over the same object, so a reference from GetCounters stays valid and reads the cleared
// values.
void ReviewService::Reset() { State() = ServiceState(); }

}  // namespace engine
