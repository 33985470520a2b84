#pragma once

#include <string>

#include "Engine/render/RenderDevice.h"

namespace engine::render::gl {

// Textures from image files (PNG, JPEG) through SDL2_image.
class TextureFiles {
public:
    // The file as an sRGB texture; a missing or unreadable file logs one line and gives the
    // fallback texture, a magenta and black check that is plain to see on screen.
    static TextureId Load(RenderDevice& device, const std::string& path);
};

}  // namespace engine::render::gl
