#pragma once

#include <cstdint>

#include "Engine/core/Application.h"

namespace engine {

// Static shortcuts to the running application's clock, for game code: Time::DeltaTime() and so on.
// Each throws std::logic_error when no application is running.
class Time {
public:
    static std::int64_t FrameCount() { return Clock().FrameCount(); }
    static float DeltaTime() { return Clock().DeltaTime(); }
    static float UnscaledDeltaTime() { return Clock().UnscaledDeltaTime(); }
    static float TimeSinceStart() { return Clock().Time(); }
    static double TimeSinceStartAsDouble() { return Clock().TimeAsDouble(); }
    static float UnscaledTimeSinceStart() { return Clock().UnscaledTime(); }
    static double UnscaledTimeSinceStartAsDouble() { return Clock().UnscaledTimeAsDouble(); }
    static float TimeScale() { return Clock().TimeScale(); }
    static void SetTimeScale(float scale) { Clock().SetTimeScale(scale); }
    static float FixedDeltaTime() { return Clock().FixedDeltaTime(); }

private:
    static engine::Clock& Clock() { return Application::Current().GetClock(); }
};

}  // namespace engine
