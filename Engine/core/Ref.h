#pragma once

#include <cstdint>
#include <stdexcept>
#include <type_traits>

#include "Engine/core/HandleTable.h"
#include "Engine/core/Object.h"

namespace engine {

// A weak, generation-checked handle to a game object or component. It reads as absent once the
// object has been freed (at the end of the frame in which it was destroyed), so callbacks that
// outlive their owner check it instead of keeping a raw pointer. Cheap to copy; game thread only.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : handle(object ? static_cast<const Object*>(object)->Handle() : 0) {}

    // A handle to a derived type converts to a handle to its base.
    template <typename U, typename = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // The object, or nullptr when it is absent.
    T* Get() const { return static_cast<T*>(HandleTable::Resolve(handle)); }

    bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }

    // Dereferencing an absent handle is a programming error.
    T* operator->() const {
        T* object = Get();
        if (!object) throw std::logic_error("Ref: the object has been destroyed");
        return object;
    }
    T& operator*() const { return *operator->(); }

    void Reset() { handle = 0; }

    // Two handles are equal when they were made from the same object (alive or not).
    friend bool operator==(const Ref& a, const Ref& b) { return a.handle == b.handle; }

private:
    std::uint64_t handle = 0;
};

}  // namespace engine
