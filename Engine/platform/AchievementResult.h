#pragma once

#include <string>

namespace engine {

// The platform's answer to an achievement report.
struct AchievementResult {
    bool Result = false;
    std::string Error;
};

}  // namespace engine
