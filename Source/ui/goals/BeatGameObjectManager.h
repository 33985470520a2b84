#pragma once

#include "Source/ui/goals/GatedObjectManager.h"

// The objects shown once the jester has been beaten and its dialog seen.
class BeatGameObjectManager : public GatedObjectManager {
public:
    bool IsUnlocked() const override { return HasSeen(CharacterDialogKey::JesterGameOver); }
};
