#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "Engine/render/RenderIds.h"

namespace engine {

// A picture in a texture: the part of the texture it covers (v = 0 at its top row), its size in
// pixels and, for panels drawn sliced, the border widths (left, bottom, right, top) that keep their
// size while the middle stretches.
struct Sprite {
    render::TextureId texture = render::WHITE_TEXTURE;
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{1.0f};
    glm::vec2 size{1.0f};
    glm::vec4 border{0.0f};
};

}  // namespace engine
