#pragma once

#include <glm/vec3.hpp>

#include "Engine/core/GameObject.h"
#include "Engine/core/Ref.h"

// A box of the scene in which the jester's damage numbers may appear: a centre and a size in the
// local space of an object, whose transform places the box in the world.
struct TextSpawnBox {
    engine::Ref<engine::GameObject> object;
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
};
