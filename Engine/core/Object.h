#pragma once

#include <cstdint>

namespace engine {

// The base of everything a weak handle (Ref) can name: game objects and components. Its handle
// stops resolving the moment the object is freed.
class Object {
public:
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    std::uint64_t Handle() const { return handle; }

protected:
    Object();
    // A copy is a new object: it gets a handle of its own.
    Object(const Object&);

private:
    std::uint64_t handle;
};

}  // namespace engine
