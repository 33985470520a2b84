#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "Engine/core/Color.h"
#include "Engine/render/RenderIds.h"

namespace engine {
class Material;
}

namespace engine::render {

// One 3D mesh drawn once with a material. Opaque items are sorted by material, transparent ones
// back to front from the camera.
struct MeshDraw {
    MeshId mesh = 0;
    const Material* material = nullptr;
    glm::mat4 model{1.0f};
    TextureId texture = WHITE_TEXTURE;
    bool transparent = false;
    bool lit = true;
    // The part of the texture the mesh's 0..1 UVs map to (offset x, y, then size), so that many
    // cards can share one face atlas and draw as one instanced call.
    glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

// A camera-facing quad of a particle system, in world units.
struct Billboard {
    glm::vec3 position{0.0f};
    float size = 1.0f;
    float rotation = 0.0f;
    Color color{1.0f};
};

enum class BlendMode : std::uint8_t { Alpha, Additive };

struct BillboardBatch {
    TextureId texture = WHITE_TEXTURE;
    BlendMode blend = BlendMode::Alpha;
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

// A vertex of interface geometry. Screen-space canvases give positions in window pixels from the
// lower-left corner (z unused); world-space canvases give world positions.
struct UiVertex {
    glm::vec3 position{0.0f};
    glm::vec2 uv{0.0f};
    Color color{1.0f};
};

enum class UiSpace : std::uint8_t { Screen, World };

// Scissor rectangle in window pixels from the lower-left corner; width 0 means no clipping.
struct ClipRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const ClipRect&) const = default;
};

// One run of interface triangles sharing a texture. Runs are drawn by canvas sort order, then in
// the order they were added, so later widgets cover earlier ones.
struct UiBatch {
    UiSpace space = UiSpace::Screen;
    int canvasOrder = 0;
    TextureId texture = WHITE_TEXTURE;
    ClipRect clip;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    std::uint32_t sequence = 0;
};

// The frame's scene lighting: one key light and ambient.
struct Lighting {
    glm::vec3 lightDirection{-0.3f, -1.0f, -0.4f};
    Color lightColor{1.0f, 0.95f, 0.85f, 1.0f};
    Color ambientColor{0.25f, 0.22f, 0.35f, 1.0f};
};

// Everything one frame draws. Components add to it; the back end draws it after Sort(), which
// orders opaque meshes by material, transparent ones back to front and interface runs by canvas,
// and merges neighbouring interface runs that share texture, clip and canvas.
class DrawList {
public:
    void Clear();

    void SetCamera(const glm::mat4& view, const glm::mat4& projection, const glm::vec3& position);
    void SetViewport(int width, int height);

    void AddMesh(const MeshDraw& draw);
    void AddBillboards(TextureId texture, BlendMode blend, std::span<const Billboard> quads);
    // Appends triangles; indices are relative to the first of the given vertices.
    void AddUi(UiSpace space, int canvasOrder, TextureId texture, const ClipRect& clip,
               std::span<const UiVertex> vertices, std::span<const std::uint32_t> indices);

    void Sort();

    const std::vector<MeshDraw>& Opaque() const { return opaque; }
    const std::vector<MeshDraw>& Transparent() const { return transparent; }
    const std::vector<Billboard>& Billboards() const { return billboards; }
    const std::vector<BillboardBatch>& BillboardBatches() const { return billboardBatches; }
    const std::vector<UiVertex>& UiVertices() const { return uiVertices; }
    const std::vector<std::uint32_t>& UiIndices() const { return uiIndices; }
    const std::vector<UiBatch>& UiBatches() const { return uiBatches; }

    const glm::mat4& View() const { return view; }
    const glm::mat4& Projection() const { return projection; }
    const glm::vec3& CameraPosition() const { return cameraPosition; }
    int ViewportWidth() const { return viewportWidth; }
    int ViewportHeight() const { return viewportHeight; }

    Lighting lighting;
    Color clearColor{0.08f, 0.05f, 0.16f, 1.0f};

private:
    void SortUi();

    std::vector<MeshDraw> opaque;
    std::vector<MeshDraw> transparent;
    std::vector<Billboard> billboards;
    std::vector<BillboardBatch> billboardBatches;
    std::vector<UiVertex> uiVertices;
    std::vector<std::uint32_t> uiIndices;
    std::vector<UiBatch> uiBatches;
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 cameraPosition{0.0f};
    int viewportWidth = 1280;
    int viewportHeight = 720;
    std::uint32_t nextUiSequence = 0;
};

}  // namespace engine::render
