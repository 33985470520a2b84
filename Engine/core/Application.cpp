/*
 * Drives each frame as a fixed sequence over the registry, waits, queue and scenes, then takes
 * them down in a set order. Shutdown puts the quit notice ahead of TearDown, which the destructor
 * also calls; a flag on each makes repeats harmless.
 */
#include "Engine/core/Application.h"

#include <stdexcept>

#include <spdlog/spdlog.h>

#include "Engine/core/ExceptionText.h"
#include "Engine/io/PlayerPrefs.h"

namespace engine {

Application* Application::current = nullptr;

namespace {

// A failing back-end hook is logged; the frame goes on.
void RunHook(Event<>& hook, const char* name) {
    try {
        hook.Invoke();
    } catch (...) {
        spdlog::error("The {} step threw: {}", name, ExceptionText(std::current_exception()));
    }
}

}  // namespace

Application::Application() : queue(std::make_shared<GameThreadQueue>()) {
    // Throwing here leaves current pointing at the first application, as the destructor of a
    // half-built object never runs.
    if (current) throw std::logic_error("an application is already running");
    current = this;
    scenes = std::make_unique<SceneManager>(*this);
}

Application::~Application() {
    TearDown();
    // Cleared last, so code run by the teardown can still call Current().
    current = nullptr;
}

Application& Application::Current() {
    if (!current) throw std::logic_error("no application is running");
    return *current;
}

void Application::RunFrame(float deltaSeconds) {
    if (inFrame) throw std::logic_error("RunFrame called inside a frame");
    if (tornDown) throw std::logic_error("the application has shut down");
    inFrame = true;
    clock.BeginFrame(deltaSeconds);
    RunHook(OnInputStep, "input");
    registry.RunStarts();
    while (clock.BeginFixedStep()) {
        registry.RunFixedUpdates();
        waits.ResumeFixedWaits(clock);
        clock.EndFixedStep();
    }
    registry.RunStarts();
    registry.RunUpdates();
    queue->Pump();
    waits.ResumeFrameWaits(clock);
    registry.RunLateUpdates();
    RunHook(OnDrawStep, "draw");
    registry.FlushDestroyed();
    // Cleared before ApplyPending, so this flag no longer makes CanApplyChangesNow refuse while
    // queued scene changes are applied.
    inFrame = false;
    scenes->ApplyPending();
    PlayerPrefs::SaveIfChanged();
}

void Application::SetPaused(bool value) {
    if (paused == value) return;
    paused = value;
    registry.BroadcastPause(value);
    // Saving follows the broadcast, so preferences changed by pause handlers are included.
    if (value) PlayerPrefs::SaveIfChanged();
}

void Application::Shutdown() {
    if (shutDown) return;
    // Set before the broadcast, so a quit handler calling Shutdown again returns at once.
    shutDown = true;
    registry.BroadcastQuit();
    PlayerPrefs::SaveIfChanged();
    TearDown();
}

void Application::TearDown() {
    if (tornDown) return;
    tornDown = true;
    // Worker jobs (a save write) finish first; their continuations then have nowhere to run.
    workers.Stop();
    registry.FlushDestroyed();
    scenes->UnloadAll();
    queue->Close();
    waits.Clear();
    // Catches preferences changed while the scenes were unloading.
    PlayerPrefs::SaveIfChanged();
}

}  // namespace engine
