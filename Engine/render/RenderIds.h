#pragma once

#include <cstdint>

namespace engine::render {

// Handles of what the render device holds. 0 is never a made mesh; texture 0 is plain white.
using MeshId = std::uint32_t;
using TextureId = std::uint32_t;

inline constexpr TextureId WHITE_TEXTURE = 0;

}  // namespace engine::render
