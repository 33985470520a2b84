/*
 * Owns the current device in a function-local static and fills it with a null device when asked
 * for one before any was set.
 */
#include "Engine/render/RenderDevice.h"

#include "Engine/render/NullRenderDevice.h"

namespace engine::render {

namespace {

std::unique_ptr<RenderDevice>& Slot() {
    static std::unique_ptr<RenderDevice> device;
    return device;
}

}  // namespace

RenderDevice& RenderDevice::Current() {
    auto& device = Slot();
    if (!device) device = std::make_unique<NullRenderDevice>();
    return *device;
}

// The previous device is destroyed here, so references to it end.
void RenderDevice::SetCurrent(std::unique_ptr<RenderDevice> device) { Slot() = std::move(device); }

}  // namespace engine::render
