#pragma once

#include <memory>

#include "Source/lib/Vibro/HapticFeedbackManager.h"

namespace Managers {

// The game's door to the phone's haptics; its one feedback manager is made on first use.
class AndroidManager {
public:
    static bool HapticFeedbackCall();

private:
    static inline std::unique_ptr<HapticFeedbackManager> mHapticFeedbackManager;
};

}  // namespace Managers
