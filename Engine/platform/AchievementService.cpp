/*
 * Records achievement reports in one process-wide state and answers each callback with the
 * configured result. Reset replaces that state but does not recall callbacks already posted.
 */
#include "Engine/platform/AchievementService.h"

#include <utility>

#include <spdlog/spdlog.h>

#include "Engine/core/GameThreadQueue.h"

namespace engine {

namespace {

struct ServiceState {
    std::vector<AchievementService::Report> reports;
    AchievementResult answer{true, ""};
};

ServiceState& State() {
    static ServiceState state;
    return state;
}

}  // namespace

void AchievementService::Increment(const std::string& achievementId, double progress,
                                   std::function<void(const AchievementResult&)> callback) {
    spdlog::info("Achievement service: {} +{}", achievementId, progress);
    State().reports.push_back(Report{achievementId, progress});
    if (!callback) return;
    // Copied now, so a SetAnswer between the report and the posted callback does not change this
    // report's answer.
    const AchievementResult answer = State().answer;
    if (const auto queue = GameThreadQueue::Current()) {
        // The callback is moved into the task because the caller's arguments may be gone when it
        // runs.
        queue->Post([callback = std::move(callback), answer] { callback(answer); });
        return;
    }
    callback(answer);
}

const std::vector<AchievementService::Report>& AchievementService::Reports() { return State().reports; }

void AchievementService::SetAnswer(AchievementResult answer) { State().answer = std::move(answer); }

void AchievementService::Reset() { State() = ServiceState(); }

}  // namespace engine
