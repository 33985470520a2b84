#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include <SDL.h>
#include <spdlog/spdlog.h>

#include "Engine/core/Application.h"
#include "Engine/core/Log.h"
#include "Engine/core/Random.h"
#include "Engine/io/PersistentData.h"
#include "apps/game/GameOptions.h"
#include "apps/game/GameScenes.h"

namespace {

constexpr float FRAME_SECONDS = 1.0f / 60.0f;

std::atomic<bool> stopSignalled{false};

void OnStopSignal(int) { stopSignalled = true; }

// The per-user folder the platform suggests, or a folder beside the working directory without one.
std::filesystem::path DefaultDataDir() {
    if (char* path = SDL_GetPrefPath("CarnivalPoker", "CarnivalPoker")) {
        std::filesystem::path folder(path);
        SDL_free(path);
        return folder;
    }
    spdlog::warn("No per-user data folder ({}); using ./data", SDL_GetError());
    return "data";
}

// A window needs a display: without one the game runs headless whatever the command line asks.
bool HasDisplay() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(variable); value && *value) return true;
    return false;
}

std::uint64_t FreshSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace

int main(int argc, char** argv) {
    GameOptions options;
    std::string error;
    if (!GameOptions::Parse(argc, argv, options, error)) {
        std::fprintf(stderr, "game: %s\n%s", error.c_str(), GameOptions::USAGE);
        return 2;
    }
    if (options.help) {
        std::fputs(GameOptions::USAGE, stdout);
        return 0;
    }

    engine::Log::Setup(spdlog::level::info);
    const std::uint64_t seed = options.seed.value_or(FreshSeed());
    engine::Random::Seed(seed);
    engine::PersistentData::SetPath(options.dataDir.empty() ? DefaultDataDir() : std::filesystem::path(options.dataDir));
    const bool headless = options.headless || !HasDisplay();
    // Until the window back end exists a windowed run is a headless one kept at real-time pace.
    spdlog::info("Starting {}; data folder {}, random seed {}", headless ? "headless" : "at real-time pace",
                 engine::PersistentData::Path().string(), seed);

    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);

    engine::Application app;
    GameScenes::Configure(options);
    GameScenes::RegisterAll(app.GetSceneManager());
    app.GetSceneManager().LoadScene(GameScenes::BOOT_SCENE);

    // Headless frames are 1/60 s each and follow one another at once; a windowed run measures its
    // frames and keeps to 60 a second.
    using Clock = std::chrono::steady_clock;
    auto frameStart = Clock::now();
    for (std::int64_t frame = 0; !options.frames || frame < *options.frames; ++frame) {
        if (stopSignalled || app.IsQuitRequested()) break;
        if (headless) {
            app.RunFrame(FRAME_SECONDS);
            continue;
        }
        const auto now = Clock::now();
        app.RunFrame(std::chrono::duration<float>(now - frameStart).count());
        frameStart = now;
        std::this_thread::sleep_until(now + std::chrono::microseconds(16667));
    }
    spdlog::info("Quitting after {} frames", app.GetClock().FrameCount());
    app.Shutdown();
    return 0;
}
