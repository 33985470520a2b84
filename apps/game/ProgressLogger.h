#pragma once

#include "Engine/core/Component.h"

// Writes a line about the run to the log every interval of game time and when the game quits, so
// a run without a window shows its coins growing.
class ProgressLogger : public engine::Component {
public:
    static constexpr float LOG_INTERVAL_SEC = 60;

protected:
    void Update() override;
    void OnApplicationQuit() override;

private:
    static void LogProgress();

    float sinceLastLine = 0;
};
