#pragma once

#include <cstddef>
#include <vector>

#include "Engine/core/Ref.h"

namespace engine {

class Component;
class GameObject;
class Scene;

// Every component of one application in creation order, and the frame passes over them: pending
// Start calls, the update passes, pause and quit notices, and the end-of-frame destruction queue.
// Nothing is freed while a pass runs; destruction happens only in FlushDestroyed and TearDown.
class ComponentRegistry {
public:
    ComponentRegistry() = default;
    ComponentRegistry(const ComponentRegistry&) = delete;
    ComponentRegistry& operator=(const ComponentRegistry&) = delete;

    void Add(Component* component);
    void Remove(Component* component);
    void QueueStart(Component* component);

    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    void BroadcastPause(bool paused);
    void BroadcastQuit();

    void QueueDestroy(GameObject* object);
    void QueueDestroy(Component* component);
    // Runs OnDisable and OnDestroy for everything queued and frees it, repeating while those steps
    // destroy more.
    void FlushDestroyed();
    // Destroys these objects (and their children) at once: OnDisable, OnDestroy, then freed.
    void TearDown(const std::vector<GameObject*>& objects);

    // Live components whose object is active in the hierarchy, in creation order.
    template <typename T>
    std::vector<T*> FindActive() const {
        std::vector<T*> found;
        for (Component* c : all)
            if (c && IsFindable(c))
                if (auto* match = dynamic_cast<T*>(c)) found.push_back(match);
        return found;
    }

    std::size_t Count() const { return liveCount; }

    // How many lifecycle steps are running right now (nested steps count each); structural changes
    // that would free objects wait while any runs.
    int StepDepth() const { return stepDepth; }

private:
    static bool IsFindable(const Component* component);
    static void TeardownComponent(Component* component);
    static void TeardownObject(GameObject* object);
    template <typename Step>
    void ForEachUpdatable(Step step);
    void Compact();

    friend class Component;

    std::vector<Component*> all;
    int stepDepth = 0;
    std::size_t liveCount = 0;
    std::vector<Ref<Component>> pendingStart;
    std::vector<Ref<GameObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
};

}  // namespace engine
