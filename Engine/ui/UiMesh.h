#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "Engine/core/Color.h"
#include "Engine/render/DrawList.h"

namespace engine {

// The triangles a graphic draws, in its rectangle's space, split into runs by texture so a label
// with inline sprites stays one graphic. Reused from frame to frame.
class UiMesh {
public:
    struct Part {
        render::TextureId texture = render::WHITE_TEXTURE;
        std::vector<render::UiVertex> vertices;
        std::vector<std::uint32_t> indices;
    };

    void Clear();
    // The run new triangles of this texture go into: the last one when it has the same texture.
    Part& For(render::TextureId texture);

    // A quad from min to max; uvMin is the texture corner shown at the upper left (textures run
    // top row first).
    void AddQuad(render::TextureId texture, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
                 const Color& color);

    std::span<const Part> Parts() const { return {parts.data(), used}; }

private:
    std::vector<Part> parts;
    std::size_t used = 0;
};

}  // namespace engine
