/*
 * Locks the weak pointer on each call, so a handle that outlives its routine reads as not running
 * and Stop does nothing.
 */
#include "Engine/core/RoutineHandle.h"

#include "Engine/core/RoutineState.h"

namespace engine {

bool RoutineHandle::IsRunning() const {
    const auto s = state.lock();
    return s && s->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto s = state.lock()) s->Stop();
}

}  // namespace engine
