#pragma once

#include "Source/ui/goals/GatedObjectManager.h"

// The objects of the jester phase, shown once its dialog has been seen.
class Phase3ObjectManager : public GatedObjectManager {
public:
    bool IsUnlocked() const override { return HasSeen(CharacterDialogKey::Phase3Start); }
};
