#pragma once

#include <memory>

namespace engine {

class RoutineState;

// Names a started routine: it can stop it and tell whether it still runs. An empty handle (from a
// routine that could not start) does nothing. Handles compare equal when they name the same routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state(std::move(state)), set(true) {}

    bool IsEmpty() const { return !set; }
    bool IsRunning() const;

    // Stops the routine; harmless when it has already ended. A routine that stops itself finishes its
    // current step first.
    void Stop() const;

    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) {
        return !a.state.owner_before(b.state) && !b.state.owner_before(a.state);
    }

private:
    std::weak_ptr<RoutineState> state;
    bool set = false;
};

}  // namespace engine
