/*
 * Connects the awaitable waits to the running application: the shared base hands Park a
 * continuation, and Park moves it into the scheduler call for its kind of wait. Scheduler and
 * clock are looked up at each await, so a wait can be built before an application runs.
 */
#include "Engine/core/Waits.h"

#include <utility>

#include "Engine/core/Application.h"

namespace engine {

WaitScheduler& waits::Scheduler() { return Application::Current().GetWaits(); }

const Clock& waits::CurrentClock() { return Application::Current().GetClock(); }

void WaitForNextFrame::Park(Continuation resume) {
    waits::Scheduler().WaitFrame(waits::CurrentClock(), std::move(resume));
}

void WaitForSeconds::Park(Continuation resume) const {
    waits::Scheduler().WaitScaled(waits::CurrentClock(), seconds, std::move(resume));
}

void WaitForSecondsRealtime::Park(Continuation resume) const {
    waits::Scheduler().WaitUnscaled(waits::CurrentClock(), seconds, std::move(resume));
}

void WaitForFixedUpdate::Park(Continuation resume) {
    waits::Scheduler().WaitFixedStep(waits::CurrentClock(), std::move(resume));
}

}  // namespace engine
