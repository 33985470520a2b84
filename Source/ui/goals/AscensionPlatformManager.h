#pragma once

#include "Source/ui/goals/GatedObjectManager.h"

// The ascension platform, open once the first goal's dialog has been seen.
class AscensionPlatformManager : public GatedObjectManager {
public:
    bool IsUnlocked() const override { return HasSeen(CharacterDialogKey::FirstGoal); }
};
