#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

// A last-in-first-out pool of reusable objects (typically GameObject* clones of a template): Get
// takes the most recently released object or makes a new one, Release puts one back. Hooks run on
// creation, on get, on release and when an object is dropped because maxSize inactive objects are
// already kept (or on Clear). With the release check on, releasing an object that is already in the
// pool throws std::logic_error. Game thread only.
template <typename T>
class StackPool {
public:
    struct Hooks {
        std::function<T()> create;
        std::function<void(T&)> onGet;
        std::function<void(T&)> onRelease;
        std::function<void(T&)> onDestroy;
    };

    // Returned by Get(out): releases the object when it goes away, unless released before.
    class PooledObject {
    public:
        PooledObject(StackPool& pool, T value) : pool(&pool), value(std::move(value)) {}
        PooledObject(PooledObject&& other) noexcept : pool(std::exchange(other.pool, nullptr)), value(std::move(other.value)) {}
        PooledObject(const PooledObject&) = delete;
        PooledObject& operator=(const PooledObject&) = delete;
        PooledObject& operator=(PooledObject&&) = delete;
        ~PooledObject() { Dispose(); }
        void Dispose() {
            if (StackPool* p = std::exchange(pool, nullptr)) p->Release(value);
        }

    private:
        StackPool* pool;
        T value;
    };

    // A maxSize below 1 throws std::invalid_argument; create is required.
    StackPool(Hooks hooks, bool collectionCheck = true, std::size_t defaultCapacity = 10, int maxSize = 10000)
        : hooks(std::move(hooks)), collectionCheck(collectionCheck), maxSize(maxSize) {
        if (!this->hooks.create) throw std::invalid_argument("a pool needs a create function");
        if (maxSize < 1) throw std::invalid_argument("a pool's maximum size must be at least 1");
        inactive.reserve(defaultCapacity);
    }
    StackPool(const StackPool&) = delete;
    StackPool& operator=(const StackPool&) = delete;

    int CountAll() const { return countAll; }
    int CountActive() const { return countAll - CountInactive(); }
    int CountInactive() const { return static_cast<int>(inactive.size()); }

    T Get() {
        T value;
        if (inactive.empty()) {
            value = hooks.create();
            ++countAll;
        } else {
            value = std::move(inactive.back());
            inactive.pop_back();
        }
        if (hooks.onGet) hooks.onGet(value);
        return value;
    }

    PooledObject Get(T& out) {
        out = Get();
        return PooledObject(*this, out);
    }

    void Release(T value) {
        if (collectionCheck && std::find(inactive.begin(), inactive.end(), value) != inactive.end())
            throw std::logic_error("Trying to release an object that has already been released to the pool.");
        if (hooks.onRelease) hooks.onRelease(value);
        if (CountInactive() < maxSize) {
            inactive.push_back(std::move(value));
        } else {
            --countAll;
            if (hooks.onDestroy) hooks.onDestroy(value);
        }
    }

    // Drops every inactive object through onDestroy.
    void Clear() {
        std::vector<T> dropped = std::move(inactive);
        inactive.clear();
        countAll -= static_cast<int>(dropped.size());
        if (hooks.onDestroy)
            for (T& value : dropped) hooks.onDestroy(value);
    }

private:
    Hooks hooks;
    bool collectionCheck;
    int maxSize;
    int countAll = 0;
    std::vector<T> inactive;
};

}  // namespace engine
