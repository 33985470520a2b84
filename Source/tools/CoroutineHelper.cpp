/*
 * Starts routines on one shared host and keeps the handle of each running one in a list per place.
 * The delay helpers wrap an action in a small routine and pass it to Coroutine, which ties a
 * Filing to it; when the host lets go of the routine, the Filing's destructor takes the handle off
 * its list. Stop and StopAllCoroutinesByPlace work on those same lists, so stopping a routine can
 * change a list while they are using it.
 */
#include "Source/tools/CoroutineHelper.h"

#include <algorithm>

#include "Engine/core/Waits.h"

// An empty handle means the routine ended before StartFiled could file it, so there is nothing to
// remove.
CoroutineHelper::Filing::~Filing() {
    if (handle.IsEmpty()) return;
    auto& list = _coroutineLookup[place];
    if (const auto it = std::find(list.begin(), list.end(), handle); it != list.end()) list.erase(it);
}

CoroutineHelper::Lookup CoroutineHelper::BuildLookup() {
    Lookup lookup;
    lookup[CoroutinePlace::Undefined];
    return lookup;
}

CoroutineHelper* CoroutineHelper::ReadyHost() {
    CoroutineHelper* host = Instance();
    if (!host) host = CreateInstance(true);
    if (!host->GetGameObject()->IsActiveInHierarchy()) host->GetGameObject()->SetActive(true);
    return host;
}

engine::RoutineHandle CoroutineHelper::Coroutine(engine::Routine routine, CoroutinePlace place) {
    return StartFiled(
        [&routine](std::shared_ptr<Filing> filing) {
            // Moves the routine out, so this callable can make it only once; the captured filing
            // stays behind and lives as long as the callable.
            return [routine = std::move(routine), filing = std::move(filing)]() mutable { return std::move(routine); };
        },
        place);
}

engine::RoutineHandle CoroutineHelper::After(float delay, Action action, CoroutinePlace place) {
    return Coroutine(AfterRoutine(delay, std::move(action)), place);
}

engine::RoutineHandle CoroutineHelper::AfterUnscaled(float delay, Action action, CoroutinePlace place) {
    return Coroutine(AfterUnscaledRoutine(delay, std::move(action)), place);
}

engine::RoutineHandle CoroutineHelper::NextFixedUpdate(Action action, CoroutinePlace place) {
    return Coroutine(NextFixedUpdateRoutine(std::move(action)), place);
}

engine::RoutineHandle CoroutineHelper::NextUpdate(Action action, CoroutinePlace place) {
    return NextUpdate(std::move(action), 1, place);
}

engine::RoutineHandle CoroutineHelper::NextUpdate(Action action, int count, CoroutinePlace place) {
    return Coroutine(NextUpdateRoutine(std::move(action), count), place);
}

void CoroutineHelper::Stop(const engine::RoutineHandle& handle) {
    if (handle.IsEmpty() || !Instance()) return;
    // Stopping may already unfile the handle through its Filing, so finding it in no list below is
    // normal.
    handle.Stop();
    for (auto& [place, list] : _coroutineLookup) {
        if (const auto it = std::find(list.begin(), list.end(), handle); it != list.end()) {
            list.erase(it);
            return;
        }
    }
}

void CoroutineHelper::StopAllCoroutinesByPlace(CoroutinePlace place) {
    auto& list = _coroutineLookup[place];
    // Reads the front afresh on each pass because stopping can shrink the list; the handle is
    // copied since erasing would invalidate a reference to it.
    while (!list.empty()) {
        const engine::RoutineHandle first = list.front();
        first.Stop();
        // Stopping usually unfiles the routine already; one stopped from inside its own step is not.
        if (const auto it = std::find(list.begin(), list.end(), first); it != list.end()) list.erase(it);
    }
}

std::vector<engine::RoutineHandle> CoroutineHelper::GetCoroutinesByPlace(CoroutinePlace place) {
    return _coroutineLookup[place];
}

engine::Routine CoroutineHelper::AfterRoutine(float delay, Action action) {
    co_await engine::WaitForSeconds(delay);
    if (action) action();
}

engine::Routine CoroutineHelper::AfterUnscaledRoutine(float delay, Action action) {
    co_await engine::WaitForSecondsRealtime(delay);
    if (action) action();
}

engine::Routine CoroutineHelper::NextFixedUpdateRoutine(Action action) {
    co_await engine::WaitForFixedUpdate{};
    if (action) action();
}

engine::Routine CoroutineHelper::NextUpdateRoutine(Action action, int count) {
    // With count 3 the action runs on the third frame from now; with 0 the routine never suspends
    // and so ends before it could be filed.
    for (int i = 0; i < count; ++i) co_await engine::WaitForNextFrame{};
    if (action) action();
}
