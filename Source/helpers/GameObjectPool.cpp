/*
 * Recycles cloned scene objects through a stack pool, and keeps one such pool per key in a
 * registry that lasts for the rest of the program.
 */
#include "Source/helpers/GameObjectPool.h"

#include <stdexcept>
#include <utility>

GameObjectPool& GameObjectPool::Get(const std::string& key, Handle templateObject, Handle parent) {
    static std::map<std::string, std::unique_ptr<GameObjectPool>> pools;
    std::unique_ptr<GameObjectPool>& entry = pools[key];
    if (!entry) entry = std::make_unique<GameObjectPool>(std::move(templateObject), std::move(parent));
    return *entry;
}

// The clone hook captures this, so the pool must stay at one address; the registry ensures that by
// holding it through a pointer.
GameObjectPool::GameObjectPool(Handle templateObject, Handle parent)
    : templateObject(std::move(templateObject)),
      parent(std::move(parent)),
      pool(Pool::Hooks{[this] { return Clone(); },
                       [](Handle& object) {
                           if (object) object->SetActive(true);
                       },
                       [](Handle& object) {
                           if (object) object->SetActive(false);
                       },
                       [](Handle& object) {
                           if (object) object->Destroy();
                       }},
           true, DEFAULT_CAPACITY, MAX_KEPT) {}

GameObjectPool::Handle GameObjectPool::Get() {
    // Handles whose object was destroyed while pooled are discarded until a live one or a fresh
    // clone turns up.
    for (;;) {
        Handle object = pool.Get();
        if (object) return object;
    }
}

GameObjectPool::Pool::PooledObject GameObjectPool::Get(Handle& v) {
    v = Get();
    return Pool::PooledObject(pool, v);
}

GameObjectPool::Handle GameObjectPool::Clone() const {
    if (!templateObject) throw std::logic_error("GameObjectPool: the template object has been destroyed");
    // A parent never set and one since destroyed both test false, so comparing with an empty
    // handle tells them apart.
    if (parent == Handle() || parent) return engine::GameObject::Instantiate(*templateObject, parent.Get());
    throw std::logic_error("GameObjectPool: the parent object has been destroyed");
}
