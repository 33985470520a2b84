#pragma once

#include <vector>

#include "Engine/render/RenderDevice.h"

namespace engine::render {

// The device of headless runs and tests: hands out ids, remembers texture sizes and counts the
// draw calls the OpenGL device would issue for a list, without drawing anything.
class NullRenderDevice : public RenderDevice {
public:
    MeshId CreateMesh(const MeshData& data) override;
    TextureId CreateTexture(int width, int height, const std::uint8_t* rgba, TextureFormat format) override;
    void UpdateTexture(TextureId texture, int x, int y, int width, int height, const std::uint8_t* rgba) override;
    glm::ivec2 TextureSize(TextureId texture) const override;

    void Draw(const DrawList& list) override;
    int LastDrawCalls() const override { return lastDrawCalls; }

    std::size_t MeshCount() const { return meshCount; }

private:
    std::size_t meshCount = 0;
    std::vector<glm::ivec2> textureSizes{{1, 1}};
    int lastDrawCalls = 0;
};

}  // namespace engine::render
