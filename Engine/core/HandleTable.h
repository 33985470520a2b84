#pragma once

#include <cstdint>

namespace engine {

class Object;

// The process-wide table behind weak handles: each live Object owns one slot, and a handle names a
// slot plus the generation it was issued in, so a handle to a destroyed object never resolves again,
// even after its slot is reused. Game thread only.
class HandleTable {
public:
    // Gives the object a slot and returns its handle (never 0).
    static std::uint64_t Register(Object* object);

    // Frees the slot; handles issued for it resolve to nullptr from now on.
    static void Release(std::uint64_t handle);

    // The object the handle names, or nullptr once it is destroyed (or for handle 0).
    static Object* Resolve(std::uint64_t handle);
};

}  // namespace engine
