/*
 * Holds the components in a flat list and runs the frame passes and destruction over it. Removal
 * leaves a null slot, so indices stay valid during a pass, and Compact closes the gaps at the end
 * of a flush. Starts and destructions are queued as Ref handles, which are resolved again when
 * their turn comes, since the target may be gone by then. Destruction works in two phases:
 * callbacks run for the whole batch before any of it is freed.
 */
#include "Engine/core/ComponentRegistry.h"

#include <spdlog/spdlog.h>

#include "Engine/core/Component.h"
#include "Engine/core/GameObject.h"

namespace engine {

namespace {

// OnDestroy may keep destroying new objects; past this many rounds the rest waits for the next frame.
constexpr int MAX_DESTROY_ROUNDS = 64;

}  // namespace

void ComponentRegistry::TeardownComponent(Component* c) {
    if (c->enableCalled) c->CallOnDisable();
    // A component that never had Awake gets no OnDestroy, and destroyCalled keeps it to one call
    // when both the component and its object are queued.
    if (c->awoken && !c->destroyCalled) {
        c->destroyCalled = true;
        c->RunStep("OnDestroy", &Component::OnDestroy);
    }
}

void ComponentRegistry::TeardownObject(GameObject* object) {
    // Callbacks may add components or children, which could reallocate the owning vectors, so the
    // loops run over copies.
    std::vector<Component*> snapshot;
    for (const auto& c : object->components) snapshot.push_back(c.get());
    for (Component* c : snapshot) TeardownComponent(c);
    std::vector<GameObject*> kids;
    for (const auto& child : object->children) kids.push_back(child.get());
    for (GameObject* kid : kids) TeardownObject(kid);
}

void ComponentRegistry::Add(Component* component) {
    component->registryIndex = all.size();
    all.push_back(component);
    ++liveCount;
}

void ComponentRegistry::Remove(Component* component) {
    // The index must still point at this component; otherwise another one's slot would be cleared
    // and liveCount would go wrong.
    if (component->registryIndex < all.size() && all[component->registryIndex] == component) {
        all[component->registryIndex] = nullptr;
        --liveCount;
    }
}

void ComponentRegistry::QueueStart(Component* component) { pendingStart.emplace_back(component); }

void ComponentRegistry::RunStarts() {
    // Taking the whole queue means that a Start queued by a running Start waits for the next
    // RunStarts call.
    std::vector<Ref<Component>> batch = std::move(pendingStart);
    pendingStart.clear();
    for (const Ref<Component>& ref : batch) {
        Component* c = ref.Get();
        // A component disabled before its turn is dropped here, and CallOnEnable queues it again
        // once it is enabled.
        if (!c || c->started || c->destroying || !c->enableCalled) continue;
        c->started = true;
        c->RunStep("Start", &Component::Start);
    }
}

template <typename Step>
void ComponentRegistry::ForEachUpdatable(Step step) {
    // Components added during the pass wait for the next one; the list may grow, so index it.
    const std::size_t count = all.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = all[i];
        // The flags are read at each component's turn, so one disabled or destroyed earlier in the
        // pass is skipped.
        if (c && c->started && c->enableCalled && !c->destroying) step(c);
    }
}

void ComponentRegistry::RunFixedUpdates() {
    ForEachUpdatable([](Component* c) { c->RunStep("FixedUpdate", &Component::FixedUpdate); });
}

void ComponentRegistry::RunUpdates() {
    ForEachUpdatable([](Component* c) { c->RunStep("Update", &Component::Update); });
}

void ComponentRegistry::RunLateUpdates() {
    ForEachUpdatable([](Component* c) { c->RunStep("LateUpdate", &Component::LateUpdate); });
}

void ComponentRegistry::BroadcastPause(bool paused) {
    const std::size_t count = all.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Component* c = all[i]; c && IsFindable(c) && c->awoken) c->RunPauseStep(paused);
}

void ComponentRegistry::BroadcastQuit() {
    const std::size_t count = all.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Component* c = all[i]; c && IsFindable(c) && c->awoken)
            c->RunStep("OnApplicationQuit", &Component::OnApplicationQuit);
}

bool ComponentRegistry::IsFindable(const Component* component) {
    return !component->destroying && component->gameObject->IsActiveInHierarchy();
}

void ComponentRegistry::QueueDestroy(GameObject* object) { doomedObjects.emplace_back(object); }

void ComponentRegistry::QueueDestroy(Component* component) { doomedComponents.emplace_back(component); }

void ComponentRegistry::TearDown(const std::vector<GameObject*>& objects) {
    for (GameObject* object : objects) {
        // Objects already marked are still queued; a second handle to the same object is harmless,
        // as it resolves to nothing after the first frees it.
        if (!object->IsDestroying()) object->MarkDestroying();
        doomedObjects.emplace_back(object);
    }
    FlushDestroyed();
}

void ComponentRegistry::FlushDestroyed() {
    int rounds = 0;
    // Whatever the callbacks queue lands in the emptied lists and forms the next round.
    while ((!doomedObjects.empty() || !doomedComponents.empty()) && rounds++ < MAX_DESTROY_ROUNDS) {
        std::vector<Ref<GameObject>> objects = std::move(doomedObjects);
        std::vector<Ref<Component>> components = std::move(doomedComponents);
        doomedObjects.clear();
        doomedComponents.clear();

        // Callbacks for the components and objects of this round all finish before the freeing
        // loops, so they can still reach one another.
        for (const auto& ref : components)
            if (Component* c = ref.Get()) TeardownComponent(c);
        for (const auto& ref : objects)
            if (GameObject* o = ref.Get()) TeardownObject(o);

        // A freed object takes its children and components with it, so later handles in the batch
        // may already be absent.
        for (const auto& ref : components)
            if (Component* c = ref.Get()) c->gameObject->TakeComponent(c).reset();
        for (const auto& ref : objects)
            if (GameObject* o = ref.Get()) o->DetachFromOwner().reset();
    }
    if (!doomedObjects.empty() || !doomedComponents.empty())
        spdlog::warn("Destruction kept queueing more objects; the rest is destroyed next frame");
    Compact();
}

void ComponentRegistry::Compact() {
    // Rebuilds only when fewer than half the slots are live: 49 of 100 compacts, 50 of 100 does
    // not.
    if (liveCount * 2 >= all.size()) return;
    std::vector<Component*> kept;
    kept.reserve(liveCount);
    for (Component* c : all)
        if (c) {
            // Each index must follow its component to the new slot, or Remove would no longer find
            // it; copying in order keeps creation order.
            c->registryIndex = kept.size();
            kept.push_back(c);
        }
    all = std::move(kept);
}

}  // namespace engine
