#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Engine/render/RenderIds.h"

namespace engine::render {

class DrawList;

struct MeshVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.0f};
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

enum class TextureFormat : std::uint8_t {
    Rgba8Srgb,   // colour images: card faces, icons, photos
    Rgba8Linear, // data and glyph coverage kept in white with alpha
};

// What holds the frame's meshes and textures and draws the draw list: the OpenGL device in a
// window, the null device headless and in tests. Game thread only.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    virtual MeshId CreateMesh(const MeshData& data) = 0;
    // rgba may be null for a texture filled later with UpdateTexture.
    virtual TextureId CreateTexture(int width, int height, const std::uint8_t* rgba, TextureFormat format) = 0;
    virtual void UpdateTexture(TextureId texture, int x, int y, int width, int height, const std::uint8_t* rgba) = 0;
    virtual glm::ivec2 TextureSize(TextureId texture) const = 0;

    // Draws a sorted list; the null device only counts.
    virtual void Draw(const DrawList& list) = 0;
    // Draw calls the last Draw issued.
    virtual int LastDrawCalls() const = 0;

    // The device every component draws with: the null device until the window sets its own.
    static RenderDevice& Current();
    static void SetCurrent(std::unique_ptr<RenderDevice> device);
};

}  // namespace engine::render
