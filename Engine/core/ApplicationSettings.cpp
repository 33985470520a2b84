/*
 * Clamps the quality level to 0 through 2, so 7 becomes 2, and restores defaults.
 */
#include "Engine/core/ApplicationSettings.h"

#include <algorithm>

namespace engine {

void ApplicationSettings::SetQualityLevel(int value) { qualityLevel = std::clamp(value, 0, QUALITY_LEVELS - 1); }

void ApplicationSettings::Reset() {
    targetFrameRate = -1;
    qualityLevel = QUALITY_LEVELS - 1;
}

}  // namespace engine
