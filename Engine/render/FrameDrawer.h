#pragma once

#include "Engine/render/DrawList.h"

namespace engine {
class Camera;
}

namespace engine::render {

class RenderDevice;

// The frame's draw step: fits the camera to the screen, gathers every registered drawable into
// the frame's list, sorts it and hands it to the device. Headless runs do the same with the null
// device, so a frame costs what it costs in the window, less the GPU.
class FrameDrawer {
public:
    void Draw(RenderDevice& device, Camera& camera, int width, int height);

    const DrawList& List() const { return list; }

private:
    DrawList list;
};

}  // namespace engine::render
