/*
 * Parks continuations until a later frame, a clock time or a later fixed step, and resumes them in
 * the order they were parked. Frame and timed waits share one list, checked by ResumeFrameWaits;
 * fixed-step waits have their own, checked by ResumeFixedWaits. Each pass empties its list first,
 * then puts back what is not yet due.
 */
#include "Engine/core/WaitScheduler.h"

#include <utility>

#include <spdlog/spdlog.h>

#include "Engine/core/Clock.h"
#include "Engine/core/ExceptionText.h"

namespace engine {

void WaitScheduler::WaitFrame(const Clock& clock, Continuation resume) {
    // The 0.0 deadline is not read for this kind; only the start frame counts.
    frameWaits.push_back({Kind::Frame, clock.FrameCount(), 0.0, std::move(resume)});
}

void WaitScheduler::WaitScaled(const Clock& clock, float seconds, Continuation resume) {
    // Stored as an absolute time: a wait of 0.5 parked at 10.0 is due in the first later frame
    // whose time is at least 10.5.
    frameWaits.push_back({Kind::Scaled, clock.FrameCount(), clock.TimeAsDouble() + seconds, std::move(resume)});
}

void WaitScheduler::WaitUnscaled(const Clock& clock, float seconds, Continuation resume) {
    frameWaits.push_back(
        {Kind::Unscaled, clock.FrameCount(), clock.UnscaledTimeAsDouble() + seconds, std::move(resume)});
}

void WaitScheduler::WaitFixedStep(const Clock& clock, Continuation resume) {
    fixedWaits.push_back({clock.FixedStepCount(), std::move(resume)});
}

void WaitScheduler::ResumeFrameWaits(const Clock& clock) {
    // Waits parked while this pass runs land in the emptied member list and wait for a later frame.
    std::vector<FrameWait> parked = std::move(frameWaits);
    frameWaits.clear();
    std::vector<FrameWait> stillWaiting;
    for (FrameWait& wait : parked) {
        // Strictly later, so even a wait of zero seconds doesn't resume in the frame that parked
        // it.
        bool due = clock.FrameCount() > wait.startFrame;
        if (due && wait.kind == Kind::Scaled) due = clock.TimeAsDouble() >= wait.until;
        if (due && wait.kind == Kind::Unscaled) due = clock.UnscaledTimeAsDouble() >= wait.until;
        if (due)
            RunLogged(wait.resume);
        else
            stillWaiting.push_back(std::move(wait));
    }
    // Older waits stay ahead of those parked during this pass.
    for (FrameWait& wait : frameWaits) stillWaiting.push_back(std::move(wait));
    frameWaits = std::move(stillWaiting);
}

void WaitScheduler::ResumeFixedWaits(const Clock& clock) {
    std::vector<FixedWait> parked = std::move(fixedWaits);
    fixedWaits.clear();
    std::vector<FixedWait> stillWaiting;
    for (FixedWait& wait : parked) {
        // A wait parked at step count 3 resumes once the count reaches 4.
        if (clock.FixedStepCount() > wait.afterStep)
            RunLogged(wait.resume);
        else
            stillWaiting.push_back(std::move(wait));
    }
    for (FixedWait& wait : fixedWaits) stillWaiting.push_back(std::move(wait));
    fixedWaits = std::move(stillWaiting);
}

void WaitScheduler::Clear() {
    // Destroying a frame can park or drop other waits, so clear until nothing is left.
    while (!frameWaits.empty() || !fixedWaits.empty()) {
        // The locals are destroyed at the end of each round, after the members are emptied, so a
        // wait parked by that destruction goes into a usable list and brings another round.
        std::vector<FrameWait> frames = std::move(frameWaits);
        std::vector<FixedWait> fixed = std::move(fixedWaits);
        frameWaits.clear();
        fixedWaits.clear();
    }
}

// Catches whatever the continuation throws, so one failure doesn't stop the rest of the pass or
// lose the waits still to be put back.
void WaitScheduler::RunLogged(Continuation& resume) {
    try {
        resume.Run();
    } catch (...) {
        spdlog::error("A resumed wait threw: {}", ExceptionText(std::current_exception()));
    }
}

}  // namespace engine
