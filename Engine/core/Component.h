#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/core/Object.h"
#include "Engine/core/Routine.h"
#include "Engine/core/RoutineHandle.h"

namespace engine {

class GameObject;
class Transform;
class RoutineState;
class ComponentRegistry;

// A piece of behaviour attached to a game object. Derived classes override only the lifecycle steps
// they use; the engine calls them, always on the game thread, in this order:
//   Awake        when added to an object that is active in the hierarchy (else at its first activation)
//   OnEnable     after Awake, and each time it becomes enabled and active again
//   Start        once, before its first Update (deferred while it is disabled)
//   FixedUpdate  at each fixed-rate step; Update and LateUpdate once a frame
//   OnDisable    when it stops being enabled and active (also before OnDestroy)
//   OnDestroy    at the end of the frame in which Destroy was called, or when its scene is unloaded
//   OnApplicationPause(bool) and OnApplicationQuit when the application is paused, resumed or quits.
// An exception thrown by a step is logged as an error and does not stop other components.
class Component : public Object {
public:
    Component& operator=(const Component&) = delete;
    ~Component() override;

    // A copy of this component for a cloned object (GameObject::Instantiate), not yet attached.
    // Components that may sit on a template override it, usually as
    // `return std::make_unique<MyComponent>(*this);`; the base throws std::logic_error.
    virtual std::unique_ptr<Component> Clone() const;

    GameObject* GetGameObject() const { return gameObject; }
    Transform& GetTransform() const;
    const std::string& GetName() const;

    // The per-component switch; an enabled component on an inactive object still gets no updates.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const { return enableCalled; }

    // Destroys the component at the end of the frame (its routines stop at once).
    void Destroy();
    bool IsDestroying() const { return destroying; }

    // Starts a routine hosted by this component; its first step runs inside this call. The routine
    // stops when it is stopped by handle, or when this component is destroyed or its object deactivated.
    RoutineHandle StartRoutine(Routine routine);

    // Same, for a callable that makes the routine (a lambda whose captures must live as long as the
    // routine: the callable is kept with it until it ends).
    template <typename F, typename = std::enable_if_t<std::is_invocable_r_v<Routine, F&>>>
    RoutineHandle StartRoutine(F makeRoutine) {
        auto keep = std::make_shared<F>(std::move(makeRoutine));
        Routine routine = (*keep)();
        return StartRoutineKeeping(std::move(routine), std::move(keep));
    }

    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    template <typename T>
    T* GetComponent() const;

protected:
    Component() = default;
    // A copy keeps only the enabled switch: it is a new component, not yet on any object.
    Component(const Component& other);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class ComponentRegistry;
    friend class RoutineState;

    RoutineHandle StartRoutineKeeping(Routine routine, std::shared_ptr<void> keep);
    void ForgetRoutine(const RoutineState* state);

    // Runs one lifecycle step, logging what it throws.
    void RunStep(const char* stepName, void (Component::*step)());
    void RunPauseStep(bool paused);

    // Called when the object becomes active in the hierarchy, or the component is added to an active one.
    void Activate();
    // Called when the object stops being active in the hierarchy.
    void Deactivate();
    void CallOnEnable();
    void CallOnDisable();

    GameObject* gameObject = nullptr;
    ComponentRegistry* registry = nullptr;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool enableCalled = false;
    bool destroying = false;
    bool destroyCalled = false;
    std::size_t registryIndex = 0;
    std::vector<std::shared_ptr<RoutineState>> routines;
};

}  // namespace engine

#include "Engine/core/GameObject.h"

template <typename T>
T* engine::Component::GetComponent() const {
    return gameObject->GetComponent<T>();
}
