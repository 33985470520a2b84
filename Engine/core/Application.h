#pragma once

#include <memory>
#include <utility>

#include "Engine/core/Clock.h"
#include "Engine/core/ComponentRegistry.h"
#include "Engine/core/Event.h"
#include "Engine/core/GameThreadQueue.h"
#include "Engine/core/SceneManager.h"
#include "Engine/core/WaitScheduler.h"
#include "Engine/core/WorkerPool.h"

namespace engine {

// The running game: owns the clock, the scenes and their objects, the waits, the game-thread queue
// and the worker pool, and runs one frame per RunFrame call.
//
// Game code reaches it statically through Application::Current() (or the Time shortcuts), the way
// a game engine's static Time and SceneManager work. Exactly one may exist at a time: the executable
// makes one in main, each test makes its own, and the constructor makes it current.
//
// One frame, in order: the input step; pending Start calls; the fixed-rate steps (FixedUpdate, then
// the routines waiting for that step); Start calls for components made meanwhile; Update; the
// game-thread queue (task continuations); routines waiting for a frame or for time; LateUpdate; the
// draw step; end-of-frame destruction; then queued scene loads and unloads.
class Application {
public:
    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    // Tears everything down without the quit notice (see Shutdown), then stops being current.
    ~Application();

    // The running application; throws std::logic_error when there is none.
    static Application& Current();
    static Application* TryCurrent() { return current; }

    Clock& GetClock() { return clock; }
    SceneManager& GetSceneManager() { return *scenes; }
    ComponentRegistry& GetRegistry() { return registry; }
    WaitScheduler& GetWaits() { return waits; }
    GameThreadQueue& GetGameThreadQueue() { return *queue; }
    const std::shared_ptr<GameThreadQueue>& GetGameThreadQueuePtr() const { return queue; }
    WorkerPool& GetWorkers() { return workers; }

    // Runs one frame of the given raw length in seconds (clamped by the clock).
    void RunFrame(float deltaSeconds);
    bool IsInFrame() const { return inFrame; }
    // Whether loads, unloads and destruction may run at once: between frames and outside any step.
    bool CanApplyChangesNow() const { return !inFrame && registry.StepDepth() == 0; }

    // Tells every component that the application was paused or resumed; a repeat is ignored.
    void SetPaused(bool paused);
    bool IsPaused() const { return paused; }

    // Asks the host loop to stop after the current frame (the host then calls Shutdown).
    void Quit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }

    // Quits as the game does: OnApplicationQuit to every component, waits for worker jobs (a save
    // being written), then unloads every scene. Runs once; later calls do nothing.
    void Shutdown();

    // Hooks for the back ends: input is read first in a frame, drawing happens after LateUpdate.
    Event<> OnInputStep;
    Event<> OnDrawStep;

private:
    void TearDown();

    static Application* current;

    Clock clock;
    ComponentRegistry registry;
    WaitScheduler waits;
    std::shared_ptr<GameThreadQueue> queue;
    WorkerPool workers;
    std::unique_ptr<SceneManager> scenes;
    bool inFrame = false;
    bool paused = false;
    bool quitRequested = false;
    bool shutDown = false;
    bool tornDown = false;
};

// Runs fn on the running application's worker pool; the task completes when fn returns or throws.
template <typename F>
auto RunOnWorker(F fn) {
    return Application::Current().GetWorkers().Run(std::move(fn));
}

}  // namespace engine
