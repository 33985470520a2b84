#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/platform/AchievementResult.h"

namespace engine {

// The stand-in for the platform's achievement service: reports are logged and kept, and answered
// on the game thread in the next frame (at once when no application runs). Tests choose the answer.
class AchievementService {
public:
    struct Report {
        std::string achievementId;
        double progress;
    };

    // Adds progress (in percent) to an achievement; 100 unlocks it.
    static void Increment(const std::string& achievementId, double progress,
                          std::function<void(const AchievementResult&)> callback);

    static const std::vector<Report>& Reports();
    // The answer later reports get; success by default.
    static void SetAnswer(AchievementResult answer);
    static void Reset();
};

}  // namespace engine
