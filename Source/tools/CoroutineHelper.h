#pragma once

#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/core/Routine.h"
#include "Engine/core/RoutineHandle.h"
#include "Source/tools/CoroutinePlace.h"
#include "Source/tools/MonoSingleton.h"

// The shared routine host: runs frame-stepped routines for code without a scene component of its
// own, and one-line delayed actions. It is made on demand and survives scene loads. Every routine
// started here is filed under a place while it runs, so a place's routines can be stopped together;
// a routine leaves its place's list as soon as it ends, however it ends.
class CoroutineHelper : public MonoSingleton<CoroutineHelper> {
public:
    using Action = std::function<void()>;

    // Runs action after delay seconds of scaled time (never inside this call, even for 0).
    static engine::RoutineHandle After(float delay, Action action, CoroutinePlace place = CoroutinePlace::Undefined);
    // Runs action after delay seconds of real time, whatever the time scale.
    static engine::RoutineHandle AfterUnscaled(float delay, Action action,
                                               CoroutinePlace place = CoroutinePlace::Undefined);
    // Runs action at the end of the next fixed-rate step.
    static engine::RoutineHandle NextFixedUpdate(Action action, CoroutinePlace place = CoroutinePlace::Undefined);
    // Runs action one frame later.
    static engine::RoutineHandle NextUpdate(Action action, CoroutinePlace place = CoroutinePlace::Undefined);
    // Runs action count frames later; inside this call when count is 0 or less.
    static engine::RoutineHandle NextUpdate(Action action, int count, CoroutinePlace place = CoroutinePlace::Undefined);

    // Starts a routine on the host (made first when missing, activated when inactive); its first
    // step runs inside this call. A routine that ends inside the call is not filed.
    static engine::RoutineHandle Coroutine(engine::Routine routine, CoroutinePlace place = CoroutinePlace::Undefined);

    // Same, for a callable that makes the routine; the callable (and its captures) lives as long as
    // the routine.
    template <typename F, typename = std::enable_if_t<std::is_invocable_r_v<engine::Routine, F&>>>
    static engine::RoutineHandle Coroutine(F makeRoutine, CoroutinePlace place = CoroutinePlace::Undefined) {
        return StartFiled(
            [makeRoutine = std::move(makeRoutine)](std::shared_ptr<Filing> filing) mutable {
                return [makeRoutine = std::move(makeRoutine), filing = std::move(filing)]() mutable {
                    return makeRoutine();
                };
            },
            place);
    }

    // Stops a routine and takes it off the first place list holding it; nothing for an empty handle
    // or while no host exists.
    static void Stop(const engine::RoutineHandle& handle);
    static void StopAllCoroutinesByPlace(CoroutinePlace place);

    // The routines filed under a place, in the order they were started.
    static std::vector<engine::RoutineHandle> GetCoroutinesByPlace(CoroutinePlace place);

private:
    // Files a routine under its place while it runs: kept with the routine until it ends, it then
    // takes the routine's handle off its place's list.
    struct Filing {
        explicit Filing(CoroutinePlace place) : place(place) {}
        Filing(const Filing&) = delete;
        Filing& operator=(const Filing&) = delete;
        ~Filing();

        CoroutinePlace place;
        engine::RoutineHandle handle;
    };

    using Lookup = std::map<CoroutinePlace, std::vector<engine::RoutineHandle>>;

    // wrap turns a filing into the callable the host keeps with the routine.
    template <typename Wrap>
    static engine::RoutineHandle StartFiled(Wrap wrap, CoroutinePlace place) {
        CoroutineHelper* host = ReadyHost();
        auto filing = std::make_shared<Filing>(place);
        const std::weak_ptr<Filing> watch = filing;
        engine::RoutineHandle handle = host->StartRoutine(wrap(std::move(filing)));
        // The filing is gone already when the routine ended inside the call.
        if (const auto live = watch.lock(); live && handle.IsRunning()) {
            live->handle = handle;
            _coroutineLookup[place].push_back(handle);
        }
        return handle;
    }

    static CoroutineHelper* ReadyHost();
    static Lookup BuildLookup();

    static engine::Routine AfterRoutine(float delay, Action action);
    static engine::Routine AfterUnscaledRoutine(float delay, Action action);
    static engine::Routine NextFixedUpdateRoutine(Action action);
    static engine::Routine NextUpdateRoutine(Action action, int count);

    static inline Lookup _coroutineLookup = BuildLookup();
};
