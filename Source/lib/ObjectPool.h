#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

// A pass pool: objects are handed out one per shown element after each reset, the ones not taken
// in a pass are left for the caller to hide, and nothing is ever returned singly or destroyed.
template <typename T>
class ObjectPool {
public:
    explicit ObjectPool(std::function<T()> createObjFunc) : createObjFunc(std::move(createObjFunc)) {}

    // Every object counts as free again; the objects stay in the pool.
    void ResetPool() { count = 0; }

    // The next object not handed out since the last reset, or a new one when all were.
    T GetObject() {
        if (count < pool.size()) return pool[count++];
        pool.push_back(createObjFunc());
        ++count;
        return pool.back();
    }

    // Runs a on every object not handed out since the last reset, in the order they were made.
    void RunOnPoolRemainder(const std::function<void(T)>& a) const {
        for (std::size_t i = count; i < pool.size(); ++i) a(pool[i]);
    }

    std::size_t Size() const { return pool.size(); }

private:
    std::vector<T> pool;
    std::size_t count = 0;
    std::function<T()> createObjFunc;
};
