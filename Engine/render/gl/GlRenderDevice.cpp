/*
 * Draws a frame's list with OpenGL and keeps the meshes and textures it refers to. Mesh ids are a
 * slot plus one and texture ids are the slot itself, and slots last until the device is destroyed.
 * Draw clears the window, then runs meshes, billboards and UI in that order, since the later
 * passes test against the depth the opaque meshes wrote. Meshes use one program and a per-frame
 * instance buffer; billboards and UI share the unlit program and the dynamic buffers, each
 * uploading its vertices just before drawing them.
 */
#include "Engine/render/gl/GlRenderDevice.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "Engine/core/Material.h"
#include "Engine/render/DrawCalls.h"
#include "Engine/render/gl/GlShaders.h"

namespace engine::render::gl {

namespace {

// Colours are picked as they look on screen (sRGB); light adds up in linear values.
glm::vec3 ToLinear(const Color& c) {
    // Negative channels are cut to 0 because pow of a negative base with this exponent is NaN. A
    // channel of 0.5 becomes about 0.22, while 0 and 1 stay put.
    return {std::pow(std::max(c.r, 0.0f), 2.2f), std::pow(std::max(c.g, 0.0f), 2.2f), std::pow(std::max(c.b, 0.0f), 2.2f)};
}

// Adds up whichever of the three properties the material has; with none of them, or no material,
// the result is black and adds no light.
glm::vec3 EmittedLight(const Material* material) {
    if (!material) return glm::vec3(0.0f);
    glm::vec3 sum(0.0f);
    for (const char* property : {"_EmissiveColor", "_Emissive_Color", "_EmissiveOverride"})
        if (material->HasColor(property)) sum += ToLinear(material->GetColor(property));
    return sum;
}

// How far the material swells its mesh; 1 leaves it as built.
float Swell(const Material* material) {
    return material && material->HasFloat("_Amt") ? material->GetFloat("_Amt") : 1.0f;
}

// Alpha is passed on unconverted, as it is a blend weight and not light. A missing material or
// colour gives opaque white, which leaves the texture as it is.
Color BaseColor(const Material* material) {
    if (!material || !material->HasColor("_Color")) return Color(1.0f);
    const Color c = material->GetColor("_Color");
    return {ToLinear(c), c.a};
}

// The pointers are recorded in the bound vertex array and refer to the bound array buffer, so both
// must be bound before this call.
void SetUnlitLayout() {
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, color)));
}

}  // namespace

GlRenderDevice::GlRenderDevice()
    : meshProgram(MESH_VERTEX_SHADER, MESH_FRAGMENT_SHADER), unlitProgram(UNLIT_VERTEX_SHADER, UNLIT_FRAGMENT_SHADER) {
    glGenBuffers(1, &instanceBuffer);
    glGenVertexArrays(1, &dynamicVao);
    glGenBuffers(1, &dynamicVertices);
    glGenBuffers(1, &dynamicIndices);
    glBindVertexArray(dynamicVao);
    glBindBuffer(GL_ARRAY_BUFFER, dynamicVertices);
    // The index buffer binding is stored in the vertex array, so UploadDynamic gets it back by
    // binding dynamicVao alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, dynamicIndices);
    SetUnlitLayout();
    glBindVertexArray(0);

    const std::uint8_t white[4] = {255, 255, 255, 255};
    // Must be the first texture made: it takes slot 0, which is WHITE_TEXTURE and the fallback of
    // BindTexture.
    CreateTexture(1, 1, white, TextureFormat::Rgba8Linear);

    // Both samplers read texture unit 0, the unit BindTexture fills. A uniform is set on the
    // program in use, hence the switch before each one.
    glUseProgram(meshProgram.Id());
    glUniform1i(meshProgram.Uniform("uTexture"), 0);
    glUseProgram(unlitProgram.Id());
    glUniform1i(unlitProgram.Uniform("uTexture"), 0);
}

// Needs the GL context still current, also for the two programs, which delete themselves as
// members afterwards.
GlRenderDevice::~GlRenderDevice() {
    for (const Mesh& mesh : meshes) {
        glDeleteVertexArrays(1, &mesh.vao);
        glDeleteBuffers(1, &mesh.vertices);
        glDeleteBuffers(1, &mesh.indices);
    }
    for (const Texture& texture : textures) glDeleteTextures(1, &texture.id);
    glDeleteBuffers(1, &instanceBuffer);
    glDeleteVertexArrays(1, &dynamicVao);
    glDeleteBuffers(1, &dynamicVertices);
    glDeleteBuffers(1, &dynamicIndices);
}

MeshId GlRenderDevice::CreateMesh(const MeshData& data) {
    Mesh mesh;
    glGenVertexArrays(1, &mesh.vao);
    glGenBuffers(1, &mesh.vertices);
    glGenBuffers(1, &mesh.indices);
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)), data.vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    // Locations 3 to 6 take the columns of the model matrix and 7 the UV rectangle. Divisor 1
    // advances them once per instance instead of once per vertex. Their pointers are left to
    // DrawMeshGroup, because they change with every group.
    for (GLuint column = 3; column <= 7; ++column) {
        glEnableVertexAttribArray(column);
        glVertexAttribDivisor(column, 1);
    }
    // Unbound so that a later index buffer binding can't end up in this mesh's vertex array.
    glBindVertexArray(0);
    mesh.indexCount = static_cast<GLsizei>(data.indices.size());
    meshes.push_back(mesh);
    // The size after the push is the slot plus one: the first mesh sits in slot 0 and gets id 1.
    return static_cast<MeshId>(meshes.size());
}

TextureId GlRenderDevice::CreateTexture(int width, int height, const std::uint8_t* rgba, TextureFormat format) {
    // Sizes below 1 are raised to 1, so the texture always has storage.
    Texture texture{0, std::max(width, 1), std::max(height, 1), false};
    glGenTextures(1, &texture.id);
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLint internal = format == TextureFormat::Rgba8Srgb ? GL_SRGB8_ALPHA8 : GL_RGBA8;
    // When a side was raised to 1, the caller's pixels don't match the new size, so none are read.
    glTexImage2D(GL_TEXTURE_2D, 0, internal, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 width > 0 && height > 0 ? rgba : nullptr);
    // Pictures (card faces, icons, wood) are drawn smaller than painted, so they get mipmaps;
    // glyph and data textures are drawn at their own size and change often.
    texture.mipmapped = format == TextureFormat::Rgba8Srgb && width > 1 && height > 1;
    // Without pixels there is nothing to shrink yet; UpdateTexture builds the smaller levels once
    // it has filled some in.
    if (texture.mipmapped && rgba) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    textures.push_back(texture);
    return static_cast<TextureId>(textures.size() - 1);
}

void GlRenderDevice::UpdateTexture(TextureId id, int x, int y, int width, int height, const std::uint8_t* rgba) {
    // Texture 0 is refused because untextured draws rely on it staying white.
    if (id == WHITE_TEXTURE || id >= textures.size() || !rgba || width <= 0 || height <= 0) return;
    const Texture& texture = textures[id];
    // A rectangle that sticks out is dropped whole, not cropped: on a texture 256 wide, x 200 with
    // width 57 ends at 257 and is ignored.
    if (x < 0 || y < 0 || x + width > texture.width || y + height > texture.height) return;
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // The smaller levels are copies of the full image and would go on showing the old pixels.
    if (texture.mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

glm::ivec2 GlRenderDevice::TextureSize(TextureId id) const {
    return id < textures.size() ? glm::ivec2(textures[id].width, textures[id].height) : glm::ivec2(0);
}

// An unknown id draws white instead of indexing past the end.
void GlRenderDevice::BindTexture(TextureId id) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures[id < textures.size() ? id : WHITE_TEXTURE].id);
}

void GlRenderDevice::Draw(const DrawList& list) {
    lastDrawCalls = 0;
    glViewport(0, 0, list.ViewportWidth(), list.ViewportHeight());
    // glClear obeys the scissor, depth mask and colour mask, so all three are opened before it.
    // The colour mask in particular is still without alpha from the previous Draw.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(list.clearColor.r, list.clearColor.g, list.clearColor.b, 1.0f);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The window stays opaque: blending must not leave see-through alpha for a compositor.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    // The world is left-handed, so a face seen from outside runs clockwise on screen.
    glFrontFace(GL_CW);
    DrawMeshes(list);
    DrawBillboards(list);
    DrawUi(list);
    glBindVertexArray(0);
}

void GlRenderDevice::DrawMeshes(const DrawList& list) {
    const auto& opaque = list.Opaque();
    const auto& transparent = list.Transparent();
    // One upload serves the whole pass: opaque instances first, then transparent ones, both in
    // list order. With 5 opaque draws, transparent draw 2 is instance 7, and the loops below count
    // on that.
    instances.clear();
    for (const MeshDraw& draw : opaque) instances.push_back({draw.model, draw.uvRect});
    for (const MeshDraw& draw : transparent) instances.push_back({draw.model, draw.uvRect});
    if (instances.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(Instance)), instances.data(), GL_STREAM_DRAW);

    glUseProgram(meshProgram.Id());
    const glm::mat4 viewProjection = list.Projection() * list.View();
    glUniformMatrix4fv(meshProgram.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    const Lighting& lighting = list.lighting;
    const glm::vec3 direction = glm::normalize(lighting.lightDirection);
    glUniform3fv(meshProgram.Uniform("uLightDirection"), 1, glm::value_ptr(direction));
    const glm::vec3 lightColor = ToLinear(lighting.lightColor), ambient = ToLinear(lighting.ambientColor);
    glUniform3fv(meshProgram.Uniform("uLightColor"), 1, glm::value_ptr(lightColor));
    glUniform3fv(meshProgram.Uniform("uAmbient"), 1, glm::value_ptr(ambient));

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    // Each run of neighbours that match its first draw becomes one instanced call. Draws A A B
    // give the groups (start 0, count 2) and (start 2, count 1), so equal draws are merged only
    // where the list has them side by side.
    for (std::size_t start = 0; start < opaque.size();) {
        std::size_t end = start + 1;
        while (end < opaque.size() && SameInstanceGroup(opaque[start], opaque[end])) ++end;
        DrawMeshGroup(opaque[start], start, end - start);
        start = end;
    }

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent meshes are tested against depth but don't write it, so one can't cut out another
    // drawn after it. They go one by one to keep the list's order, which blending depends on.
    glDepthMask(GL_FALSE);
    for (std::size_t i = 0; i < transparent.size(); ++i) DrawMeshGroup(transparent[i], opaque.size() + i, 1);
    glDepthMask(GL_TRUE);
}

// Expects the mesh program in use and the instance buffer filled. Material, texture and lit flag
// are taken from the first draw for the whole group; only the matrix and UV rectangle vary per
// instance. An unknown mesh id is skipped and not counted.
void GlRenderDevice::DrawMeshGroup(const MeshDraw& first, std::size_t firstInstance, std::size_t count) {
    if (first.mesh == 0 || first.mesh > meshes.size()) return;
    const Mesh& mesh = meshes[first.mesh - 1];
    const Color base = BaseColor(first.material);
    const glm::vec3 emitted = EmittedLight(first.material);
    glUniform4fv(meshProgram.Uniform("uColor"), 1, glm::value_ptr(base));
    glUniform3fv(meshProgram.Uniform("uEmissive"), 1, glm::value_ptr(emitted));
    glUniform1i(meshProgram.Uniform("uLit"), first.lit ? 1 : 0);
    glUniform1f(meshProgram.Uniform("uAmt"), Swell(first.material));
    BindTexture(first.texture);

    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // The instanced call starts reading at instance 0, so the group's start is put into the
    // attribute pointers instead. For firstInstance 5 they begin five Instance sizes in, with
    // matrix column 2 another 32 bytes further.
    const std::size_t base0 = firstInstance * sizeof(Instance);
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<void*>(base0 + column * sizeof(glm::vec4)));
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<void*>(base0 + offsetof(Instance, uvRect)));
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
    ++lastDrawCalls;
}

// Replaces the previous contents of both buffers, so a pass must issue its draws before the next
// upload. The array buffer is bound by hand because a vertex array doesn't restore that binding.
void GlRenderDevice::UploadDynamic(std::span<const UiVertex> vertices, std::span<const std::uint32_t> indices) {
    glBindVertexArray(dynamicVao);
    glBindBuffer(GL_ARRAY_BUFFER, dynamicVertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), GL_STREAM_DRAW);
}

void GlRenderDevice::DrawBillboards(const DrawList& list) {
    const auto& quads = list.Billboards();
    if (quads.empty()) return;
    // Camera-facing: the quad spans the view's right and up directions, read from the view matrix.
    const glm::mat4& view = list.View();
    // glm indexes by column and then row, so these are the first two rows of the view's rotation:
    // the camera's right and up axes in world space.
    const glm::vec3 right(view[0][0], view[1][0], view[2][0]);
    const glm::vec3 up(view[0][1], view[1][1], view[2][1]);
    billboardVertices.resize(quads.size() * 4);
    billboardIndices.resize(quads.size() * 6);
    constexpr glm::vec2 CORNERS[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    // Corners start at the bottom left, while v grows downwards in a texture, so the bottom
    // corners get v 1.
    constexpr glm::vec2 UVS[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (std::size_t i = 0; i < quads.size(); ++i) {
        const Billboard& quad = quads[i];
        const float c = std::cos(quad.rotation), s = std::sin(quad.rotation);
        for (int k = 0; k < 4; ++k) {
            const glm::vec2 corner = CORNERS[k] * quad.size;
            // Turns the corner counter-clockwise within the right and up plane: at a quarter turn
            // (0.5, 0) becomes (0, 0.5). Scaling comes first, so a non-square quad keeps its
            // shape.
            const glm::vec2 turned(corner.x * c - corner.y * s, corner.x * s + corner.y * c);
            billboardVertices[i * 4 + k] = {quad.position + right * turned.x + up * turned.y, UVS[k], quad.color};
        }
        // Four vertices and six indices per quad, in list order. Quad 2 starts at vertex 8 and
        // gets the indices 8, 11, 10, 8, 10, 9.
        const auto v = static_cast<std::uint32_t>(i * 4);
        const std::uint32_t quadIndices[6] = {v, v + 3, v + 2, v, v + 2, v + 1};
        std::copy(std::begin(quadIndices), std::end(quadIndices), billboardIndices.begin() + static_cast<std::ptrdiff_t>(i * 6));
    }
    UploadDynamic(billboardVertices, billboardIndices);

    glUseProgram(unlitProgram.Id());
    const glm::mat4 viewProjection = list.Projection() * list.View();
    glUniformMatrix4fv(unlitProgram.Uniform("uMatrix"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    // Set again here because DrawMeshes returns early when there are no meshes. Billboards are
    // hidden by nearer opaque meshes but write no depth, so they don't cut into each other.
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    for (const BillboardBatch& batch : list.BillboardBatches()) {
        // Additive quads brighten what is behind them; the others cover it by their alpha.
        if (batch.blend == BlendMode::Additive) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        else glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        BindTexture(batch.texture);
        // The batch counts quads but GL wants a byte offset: first 3 is index 18, at byte 72.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.count * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<std::size_t>(batch.first) * 6 * sizeof(std::uint32_t)));
        ++lastDrawCalls;
    }
    glDepthMask(GL_TRUE);
}

void GlRenderDevice::DrawUi(const DrawList& list) {
    if (list.UiBatches().empty()) return;
    UploadDynamic(list.UiVertices(), list.UiIndices());
    glUseProgram(unlitProgram.Id());
    // Screen space is in pixels with the origin at the bottom left and y up, the same corner
    // glScissor measures from.
    const glm::mat4 screen = glm::ortho(0.0f, static_cast<float>(list.ViewportWidth()), 0.0f,
                                        static_cast<float>(list.ViewportHeight()), -1.0f, 1.0f);
    const glm::mat4 world = list.Projection() * list.View();
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // Starts empty, so the first batch always differs and sets the matrix and depth test; later
    // batches do so only when the space changes.
    std::optional<UiSpace> space;
    for (const UiBatch& batch : list.UiBatches()) {
        if (space != batch.space) {
            space = batch.space;
            glUniformMatrix4fv(unlitProgram.Uniform("uMatrix"), 1, GL_FALSE,
                               glm::value_ptr(batch.space == UiSpace::Screen ? screen : world));
            // Screen UI lies over everything drawn so far, while world UI can be hidden by opaque
            // meshes.
            if (batch.space == UiSpace::Screen) glDisable(GL_DEPTH_TEST);
            else glEnable(GL_DEPTH_TEST);
        }
        // A clip width of 0 or less means no clipping. A negative height is raised to 0, which
        // hides the batch, as glScissor rejects negative sizes.
        if (batch.clip.width > 0) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(batch.clip.x, batch.clip.y, batch.clip.width, std::max(batch.clip.height, 0));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        BindTexture(batch.texture);
        // Again an offset in bytes: firstIndex 12 starts at byte 48.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<std::size_t>(batch.firstIndex) * sizeof(std::uint32_t)));
        ++lastDrawCalls;
    }
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
}

}  // namespace engine::render::gl
