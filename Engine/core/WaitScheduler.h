#pragma once

#include <cstdint>
#include <vector>

#include "Engine/core/Continuation.h"

namespace engine {

class Clock;

// The coroutines parked at frame, time and fixed-step waits, resumed by the application at their
// point in the frame: fixed-step waits at the end of each fixed-rate step, the others in the
// routine phase after Update. A wait never ends within the frame (or fixed step) in which it began.
class WaitScheduler {
public:
    WaitScheduler() = default;
    WaitScheduler(const WaitScheduler&) = delete;
    WaitScheduler& operator=(const WaitScheduler&) = delete;

    void WaitFrame(const Clock& clock, Continuation resume);
    void WaitScaled(const Clock& clock, float seconds, Continuation resume);
    void WaitUnscaled(const Clock& clock, float seconds, Continuation resume);
    void WaitFixedStep(const Clock& clock, Continuation resume);

    void ResumeFrameWaits(const Clock& clock);
    void ResumeFixedWaits(const Clock& clock);

    // Drops every parked wait (their coroutines are destroyed or their routines left parked).
    void Clear();

    std::size_t PendingCount() const { return frameWaits.size() + fixedWaits.size(); }

private:
    enum class Kind { Frame, Scaled, Unscaled };
    struct FrameWait {
        Kind kind;
        std::int64_t startFrame;
        double until;
        Continuation resume;
    };
    struct FixedWait {
        std::uint64_t afterStep;
        Continuation resume;
    };

    static void RunLogged(Continuation& resume);

    std::vector<FrameWait> frameWaits;
    std::vector<FixedWait> fixedWaits;
};

}  // namespace engine
