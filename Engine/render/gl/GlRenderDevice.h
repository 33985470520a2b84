#pragma once

#include <memory>
#include <vector>

#include <epoxy/gl.h>

#include "Engine/render/DrawList.h"
#include "Engine/render/RenderDevice.h"
#include "Engine/render/gl/GlProgram.h"

namespace engine::render::gl {

// The OpenGL 3.3 core device: keeps meshes and textures on the GPU and draws a sorted list in
// batches: opaque meshes instanced per group, transparent ones back to front, particles as one
// buffer of quads per batch, then the interface from one vertex buffer, one call per run. Needs
// the window's context current; game thread only.
class GlRenderDevice : public RenderDevice {
public:
    GlRenderDevice();
    GlRenderDevice(const GlRenderDevice&) = delete;
    GlRenderDevice& operator=(const GlRenderDevice&) = delete;
    ~GlRenderDevice() override;

    MeshId CreateMesh(const MeshData& data) override;
    TextureId CreateTexture(int width, int height, const std::uint8_t* rgba, TextureFormat format) override;
    void UpdateTexture(TextureId texture, int x, int y, int width, int height, const std::uint8_t* rgba) override;
    glm::ivec2 TextureSize(TextureId texture) const override;

    void Draw(const DrawList& list) override;
    int LastDrawCalls() const override { return lastDrawCalls; }

private:
    struct Mesh {
        GLuint vao = 0, vertices = 0, indices = 0;
        GLsizei indexCount = 0;
    };
    struct Texture {
        GLuint id = 0;
        int width = 0, height = 0;
        bool mipmapped = false;
    };
    // What each instance of a mesh carries: its model matrix and texture rectangle.
    struct Instance {
        glm::mat4 model;
        glm::vec4 uvRect;
    };

    void DrawMeshes(const DrawList& list);
    void DrawMeshGroup(const MeshDraw& first, std::size_t firstInstance, std::size_t count);
    void DrawBillboards(const DrawList& list);
    void DrawUi(const DrawList& list);
    void BindTexture(TextureId texture);
    void UploadDynamic(std::span<const UiVertex> vertices, std::span<const std::uint32_t> indices);

    GlProgram meshProgram;
    GlProgram unlitProgram;
    std::vector<Mesh> meshes;       // mesh id - 1
    std::vector<Texture> textures;  // texture id; 0 is plain white
    GLuint instanceBuffer = 0;
    GLuint dynamicVao = 0, dynamicVertices = 0, dynamicIndices = 0;
    std::vector<Instance> instances;
    std::vector<UiVertex> billboardVertices;
    std::vector<std::uint32_t> billboardIndices;
    int lastDrawCalls = 0;
};

}  // namespace engine::render::gl
