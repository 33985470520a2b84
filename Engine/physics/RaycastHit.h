#pragma once

#include <glm/vec3.hpp>

namespace engine {

class Collider;

// Where a ray or a swept sphere first touched a collider. The collider pointer is valid for the
// frame of the query only; keep a Ref to it to hold on longer.
struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    // Distance travelled along the ray; 0 when a swept sphere already overlapped at its start.
    float distance = 0.0f;
};

}  // namespace engine
