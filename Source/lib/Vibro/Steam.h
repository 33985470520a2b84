#pragma once

// The desktop store's achievement check; this build reports nothing to a desktop store.
class Steam {
public:
    static void CheckAchievementProgress() {}
};
