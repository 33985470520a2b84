#pragma once

#include <functional>
#include <string>

// One achievement of the platform's list: its name and the condition that unlocks it.
struct CloudAchievement {
    std::string achievement;
    std::function<bool()> isUnlocked;
    // Set once it has been reported in this process.
    bool isAlreadyUnlocked = false;
};
