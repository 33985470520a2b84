/*
 * Stands in for a real device by handing out ids and sizes and storing a draw count.
 */
#include "Engine/render/NullRenderDevice.h"

#include <algorithm>

#include "Engine/render/DrawCalls.h"

namespace engine::render {

// Counting up first makes the first id 1, so 0 stays free for no mesh.
MeshId NullRenderDevice::CreateMesh(const MeshData&) { return static_cast<MeshId>(++meshCount); }

TextureId NullRenderDevice::CreateTexture(int width, int height, const std::uint8_t*, TextureFormat) {
    textureSizes.emplace_back(std::max(width, 0), std::max(height, 0));
    // Entry 0 is preset, so the first texture made gets id 1.
    return static_cast<TextureId>(textureSizes.size() - 1);
}

void NullRenderDevice::UpdateTexture(TextureId, int, int, int, int, const std::uint8_t*) {}

glm::ivec2 NullRenderDevice::TextureSize(TextureId texture) const {
    return texture < textureSizes.size() ? textureSizes[texture] : glm::ivec2(0);
}

void NullRenderDevice::Draw(const DrawList& list) { lastDrawCalls = CountDrawCalls(list); }

}  // namespace engine::render
