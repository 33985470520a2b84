#pragma once

#include <map>
#include <memory>
#include <string>

#include "Engine/core/GameObject.h"
#include "Engine/core/Ref.h"
#include "Engine/core/StackPool.h"

// A get-and-release pool of scene objects cloned from a template under a parent, and the keyed
// registry of such pools. Handed-out objects are activated, returned ones deactivated, and past
// MAX_KEPT returned objects the extras are destroyed.
class GameObjectPool {
public:
    using Handle = engine::Ref<engine::GameObject>;
    using Pool = engine::StackPool<Handle>;

    static constexpr int DEFAULT_CAPACITY = 10;
    static constexpr int MAX_KEPT = 10000;

    // The pool kept under key, made with this template and parent the first time the key is asked
    // for; later calls ignore the template and parent they pass.
    static GameObjectPool& Get(const std::string& key, Handle templateObject, Handle parent);

    // A clone is made under parent (at the root of the active scene when parent is empty); a parent
    // that was set but has been destroyed makes getting a new object throw std::logic_error.
    GameObjectPool(Handle templateObject, Handle parent);

    int CountInactive() const { return pool.CountInactive(); }
    // A pooled or newly cloned object, active; objects destroyed while pooled are skipped.
    Handle Get();
    // Same, released again when the returned object goes away.
    Pool::PooledObject Get(Handle& v);
    // Releasing an object that is already in the pool throws std::logic_error.
    void Release(Handle element) { pool.Release(element); }
    // Destroys the pooled objects.
    void Clear() { pool.Clear(); }

private:
    Handle Clone() const;

    Handle templateObject;
    Handle parent;
    Pool pool;
};
