#pragma once

#include <array>
#include <vector>

#include "Engine/core/Component.h"
#include "Source/game/GameTimeDelay.h"

// The game clock and the time scale: advances the saved play time by the scaled frame time, picks
// a slower time scale on slow devices, and keeps the stack of temporary slow-downs and pauses.
class GameTimeManager : public engine::Component {
public:
    // Frames in the frame-rate measure; the adaptive scale waits until that many have passed.
    static constexpr int FRAME_WINDOW = 50;
    // Above this frame rate the target scale goes back to 1, below SLOW_FPS down to SLOW_TIME_SCALE.
    static constexpr float FAST_FPS = 45;
    static constexpr float SLOW_FPS = 40;
    static constexpr float SLOW_TIME_SCALE = 0.8f;
    static constexpr float SLOW_DOWN_TIME_SCALE = 0.5f;
    // Real seconds that separate two changes of the adaptive scale, and the first one from start-up.
    static constexpr float MIN_CHANGE_INTERVAL_SEC = 2;
    // The global shader value that carries the unscaled time since start-up to the materials.
    static constexpr const char* UNSCALED_TIME_SHADER_VALUE = "_UnscaledTime";
    // passedFrames falls back to FRAME_WINDOW before it would reach this.
    static constexpr int PASSED_FRAMES_LIMIT = 1 << 30;

    // Time scales pushed by slow-downs and pauses; the last one is in force. Outlives the scene.
    static inline std::vector<float> slowTimeStack;
    // The scale chosen from the frame rate, in force while the stack is empty. Outlives the scene.
    static inline float targetTimeScale = 1;

    // Pushes time scale 0.
    static void Pause();
    // Pops the top time scale and applies the next one, or the target when the stack is empty.
    static void Unpause();
    // Pushes 0.5 and pops it after durationSec seconds of scaled time; returns at once.
    static void SlowDownTime(float durationSec);
    // Completes once the frame durations since the call, this frame included, reach seconds.
    static GameTimeDelay Delay(float seconds, bool useUnscaledTime);

    float GetFps() const { return _fps; }
    int GetPassedFrames() const { return passedFrames; }

protected:
    void Start() override;
    void Update() override;

private:
    static void SetTimeScale(float scale);
    static void ApplyTimeScale(float scale);

    float CalculateFPS() const;
    void UpdateMaxTimeScale();

    float _fps = 0;
    std::array<float, FRAME_WINDOW> frameDeltaTimeArray{};
    int lastFrameIndex = 0;
    int passedFrames = 0;
    // Real time of the last change of the adaptive scale.
    float _lastChangeTime = 0;
    // A new target waits for the minimum interval before it is applied.
    bool targetPending = false;
};
