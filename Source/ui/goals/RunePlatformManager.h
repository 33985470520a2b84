#pragma once

#include "Source/ui/goals/GatedObjectManager.h"

// The rune platform, open once the jester phase's dialog has been seen.
class RunePlatformManager : public GatedObjectManager {
public:
    bool IsUnlocked() const override { return HasSeen(CharacterDialogKey::Phase3Start); }
};
