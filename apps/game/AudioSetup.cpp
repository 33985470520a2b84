/*
 * Opens the sound output and fills the clip library from two asset folders before making the
 * device current. Without an output it returns early, so no clips are registered and the current
 * device stays as it was.
 */
#include "apps/game/AudioSetup.h"

#include <filesystem>
#include <string>
#include <system_error>

#include <spdlog/spdlog.h>

#include "Engine/audio/AudioDevice.h"
#include "Engine/audio/sdl/SdlMixerAudioDevice.h"
#include "Engine/core/AudioClipLibrary.h"

namespace {

// Registers every .wav and .ogg file of a folder under its resource prefix, by file name without
// extension ("audio/" + "horn").
void LoadFolder(const engine::SdlMixerAudioDevice& device, const std::filesystem::path& folder,
                const std::string& prefix) {
    std::error_code error;
    // The error_code overloads report a missing or unreadable folder without throwing, so a build
    // lacking one of the folders just loads nothing from it.
    if (!std::filesystem::is_directory(folder, error)) return;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string extension = entry.path().extension().string();
        // The comparison is case-sensitive: "horn.wav" is loaded, "horn.WAV" is skipped.
        if (!entry.is_regular_file(error) || (extension != ".wav" && extension != ".ogg")) continue;
        const std::string name = entry.path().stem().string();
        engine::AudioClipLibrary::Register(prefix + name, device.LoadFile(entry.path().string(), name));
    }
}

}  // namespace

void AudioSetup::Open() {
    auto device = engine::SdlMixerAudioDevice::Open();
    if (!device) return;
    const std::filesystem::path assets(GAME_ASSETS_DIR);
    LoadFolder(*device, assets / "audio_normal" / "audio", "audio_normal/audio/");
    LoadFolder(*device, assets / "audio", "audio/");
    spdlog::info("Sound output open");
    // Comes last because the move empties the local pointer that both LoadFolder calls use.
    engine::AudioDevice::SetCurrent(std::move(device));
}

void AudioSetup::Close() { engine::AudioDevice::SetCurrent(nullptr); }
