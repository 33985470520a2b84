#pragma once

#include "Engine/core/Component.h"

// Plays without a window the way a player taps: every interval of game time it taps each shown hand
// row once. A tap on a hand that is still flipping is ignored, as on screen.
class AutoTapper : public engine::Component {
public:
    explicit AutoTapper(double tapsPerSecond) : interval(static_cast<float>(1.0 / tapsPerSecond)) {}

protected:
    void Update() override;

private:
    float interval;
    float sinceLastTap = 0;
};
