/*
 * Builds and draws one frame in a fixed order: the camera must have its pixel size before its
 * matrices are read, and the list must be complete before it is sorted.
 */
#include "Engine/render/FrameDrawer.h"

#include "Engine/core/Camera.h"
#include "Engine/render/DrawRegistry.h"
#include "Engine/render/RenderDevice.h"

namespace engine::render {

void FrameDrawer::Draw(RenderDevice& device, Camera& camera, int width, int height) {
    list.Clear();
    // An empty window leaves the camera's previous size in place.
    if (width > 0 && height > 0) camera.SetPixelSize(width, height);
    list.SetViewport(camera.GetPixelWidth(), camera.GetPixelHeight());
    list.SetCamera(camera.GetViewMatrix(), camera.GetProjectionMatrix(), camera.GetPosition());
    DrawRegistry::DrawAll(list);
    list.Sort();
    device.Draw(list);
}

}  // namespace engine::render
