#pragma once

#include <glm/vec4.hpp>

namespace engine {

// A colour as four float channels, read as .r .g .b .a; sums, differences and scaling work per channel.
using Color = glm::vec4;

}  // namespace engine
