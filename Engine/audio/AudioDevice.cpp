/*
 * Keeps the installed device in a function-local static that starts as a null device; a null
 * replacement becomes a fresh null device, so Current always has an object to return.
 */
#include "Engine/audio/AudioDevice.h"

#include <utility>

#include "Engine/audio/NullAudioDevice.h"

namespace engine {
namespace {

std::unique_ptr<AudioDevice>& Installed() {
    static std::unique_ptr<AudioDevice> device = std::make_unique<NullAudioDevice>();
    return device;
}

}  // namespace

AudioDevice& AudioDevice::Current() { return *Installed(); }

std::unique_ptr<AudioDevice> AudioDevice::SetCurrent(std::unique_ptr<AudioDevice> device) {
    if (!device) device = std::make_unique<NullAudioDevice>();
    std::swap(Installed(), device);
    return device;
}

}  // namespace engine
