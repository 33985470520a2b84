/*
 * Drives one component through its lifecycle and hosts its routines. Activation runs Awake once,
 * then OnEnable, which queues Start with the registry; Destroy only marks and queues, leaving the
 * last callbacks and freeing to the registry. The flags awoken, enableCalled and destroying decide
 * which step may run, and callbacks go through RunStep or RunPauseStep, which log exceptions and
 * count the nesting depth.
 */
#include "Engine/core/Component.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <typeinfo>
#include <utility>

#include <spdlog/spdlog.h>

#include "Engine/core/ComponentRegistry.h"
#include "Engine/core/ExceptionText.h"
#include "Engine/core/RoutineState.h"
#include "Engine/core/TypeName.h"

namespace engine {

Component::Component(const Component& other) : Object(other), enabled(other.enabled) {}

std::unique_ptr<Component> Component::Clone() const {
    throw std::logic_error(TypeName(typeid(*this)) + " cannot be cloned: it does not override Component::Clone");
}

Component::~Component() {
    // The registry is null for a component that was never attached, such as a fresh clone.
    if (registry) registry->Remove(this);
}

Transform& Component::GetTransform() const { return gameObject->GetTransform(); }

const std::string& Component::GetName() const { return gameObject->GetName(); }

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    if (value) {
        // On an inactive object only the switch changes; Activate calls OnEnable later.
        if (gameObject->IsActiveInHierarchy() && !destroying && !enableCalled) CallOnEnable();
    } else if (enableCalled) {
        CallOnDisable();
    }
}

void Component::Destroy() {
    if (destroying) return;
    destroying = true;
    StopAllRoutines();
    registry->QueueDestroy(this);
}

RoutineHandle Component::StartRoutine(Routine routine) { return StartRoutineKeeping(std::move(routine), nullptr); }

RoutineHandle Component::StartRoutineKeeping(Routine routine, std::shared_ptr<void> keep) {
    if (!routine) return {};
    if (destroying || !gameObject->IsActiveInHierarchy()) {
        spdlog::error("Routine could not be started because the game object '{}' is inactive or destroyed",
                      GetName());
        return {};
    }
    auto state = std::make_shared<RoutineState>(this, routine.Release(), std::move(keep));
    // Listed before the first Resume, so a StopAllRoutines or ForgetRoutine call made during that
    // first step can find the routine.
    routines.push_back(state);
    RoutineHandle handle{std::weak_ptr<RoutineState>(state)};
    state->Resume();
    return handle;
}

void Component::StopRoutine(const RoutineHandle& handle) { handle.Stop(); }

void Component::StopAllRoutines() {
    // The list is moved out first, so a ForgetRoutine call made while stopping cannot change the
    // vector being looped over.
    std::vector<std::shared_ptr<RoutineState>> running = std::move(routines);
    routines.clear();
    for (auto& state : running) state->Stop();
}

void Component::ForgetRoutine(const RoutineState* state) {
    auto it = std::find_if(routines.begin(), routines.end(), [state](const auto& s) { return s.get() == state; });
    if (it != routines.end()) routines.erase(it);
}

void Component::RunStep(const char* stepName, void (Component::*step)()) {
    // Kept in a local so that the decrement below does not read it through this component after
    // the step has run.
    ComponentRegistry* const steps = registry;
    ++steps->stepDepth;
    try {
        (this->*step)();
    } catch (...) {
        spdlog::error("{} of a component on '{}' threw: {}", stepName, GetName(),
                      ExceptionText(std::current_exception()));
    }
    --steps->stepDepth;
}

void Component::RunPauseStep(bool paused) {
    ComponentRegistry* const steps = registry;
    ++steps->stepDepth;
    try {
        OnApplicationPause(paused);
    } catch (...) {
        spdlog::error("OnApplicationPause of a component on '{}' threw: {}", GetName(),
                      ExceptionText(std::current_exception()));
    }
    --steps->stepDepth;
}

void Component::Activate() {
    if (!awoken) {
        // Set before the call, so an activation nested inside Awake does not run it again.
        awoken = true;
        RunStep("Awake", &Component::Awake);
    }
    // Checked after Awake, which may itself have disabled, enabled or destroyed the component or
    // deactivated its object.
    if (enabled && !enableCalled && !destroying && gameObject->IsActiveInHierarchy()) CallOnEnable();
}

void Component::Deactivate() {
    if (enableCalled) CallOnDisable();
}

void Component::CallOnEnable() {
    enableCalled = true;
    RunStep("OnEnable", &Component::OnEnable);
    // Enabling again before Start has run can queue the component twice; RunStarts skips the
    // duplicate through the started flag.
    if (!started) registry->QueueStart(this);
}

void Component::CallOnDisable() {
    enableCalled = false;
    RunStep("OnDisable", &Component::OnDisable);
}

}  // namespace engine
