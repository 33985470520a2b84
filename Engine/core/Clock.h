#pragma once

#include <cstdint>

namespace engine {

// The frame clock. The application advances it once a frame with the measured (or, headless and in
// tests, chosen) frame time; nothing here reads the wall clock. Each frame time is clamped to
// [0, MaximumDeltaTime] first, so a process that was suspended does not jump its timers. Scaled time
// is the clamped time multiplied by the time scale; the fixed-rate steps follow scaled time.
class Clock {
public:
    static constexpr float DEFAULT_FIXED_DELTA_TIME = 0.02f;
    static constexpr float DEFAULT_MAXIMUM_DELTA_TIME = 1.0f / 3.0f;

    // Frames begun since start; the first frame is frame 1.
    std::int64_t FrameCount() const { return frameCount; }

    // The scaled length of this frame; inside a fixed-rate step, the fixed step length.
    float DeltaTime() const { return inFixedStep ? fixedDeltaTime : deltaTime; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime; }

    // Seconds of scaled time since start, read at the beginning of this frame (inside a fixed-rate
    // step, the time of that step).
    float Time() const { return static_cast<float>(TimeAsDouble()); }
    double TimeAsDouble() const { return inFixedStep ? fixedTime : time; }
    // Seconds of unscaled (real) time since start, read at the beginning of this frame.
    float UnscaledTime() const { return static_cast<float>(unscaledTime); }
    double UnscaledTimeAsDouble() const { return unscaledTime; }

    // 1 by default; 0 pauses scaled time and the fixed-rate steps. A negative or non-finite scale
    // throws std::invalid_argument. A change takes effect from the next frame.
    float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale);

    float FixedDeltaTime() const { return fixedDeltaTime; }
    // A step that is not positive and finite throws std::invalid_argument.
    void SetFixedDeltaTime(float step);
    float FixedTime() const { return static_cast<float>(fixedTime); }
    // Fixed-rate steps begun since start.
    std::uint64_t FixedStepCount() const { return fixedStepCount; }
    bool InFixedStep() const { return inFixedStep; }

    float MaximumDeltaTime() const { return maximumDeltaTime; }
    // A limit that is not positive and finite throws std::invalid_argument.
    void SetMaximumDeltaTime(float limit);

    // Driven by the application: starts a frame of the given raw length.
    void BeginFrame(float rawDelta);
    // Starts the next fixed-rate step when one is due in this frame; false when none is.
    bool BeginFixedStep();
    void EndFixedStep() { inFixedStep = false; }

private:
    std::int64_t frameCount = 0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    float timeScale = 1.0f;
    float fixedDeltaTime = DEFAULT_FIXED_DELTA_TIME;
    double fixedTime = 0.0;
    std::uint64_t fixedStepCount = 0;
    bool inFixedStep = false;
    float maximumDeltaTime = DEFAULT_MAXIMUM_DELTA_TIME;
};

}  // namespace engine
