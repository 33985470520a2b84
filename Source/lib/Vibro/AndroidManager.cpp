/*
 * Forwards haptic calls to one lazily built manager, which later calls reuse.
 */
#include "Source/lib/Vibro/AndroidManager.h"

namespace Managers {

bool AndroidManager::HapticFeedbackCall() {
    if (!mHapticFeedbackManager) mHapticFeedbackManager = std::make_unique<HapticFeedbackManager>();
    return mHapticFeedbackManager->Execute();
}

}  // namespace Managers
