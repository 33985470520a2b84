#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include <SDL.h>
#include <spdlog/spdlog.h>

#include "Engine/core/Application.h"
#include "Engine/core/ApplicationSettings.h"
#include "Engine/core/Camera.h"
#include "Engine/core/Input.h"
#include "Engine/core/Log.h"
#include "Engine/core/Random.h"
#include "Engine/input/InputScript.h"
#include "Engine/input/ScriptedInput.h"
#include "Engine/io/PersistentData.h"
#include "Engine/render/FrameDrawer.h"
#include "Engine/render/RenderDevice.h"
#include "Engine/text/FontBackend.h"
#include "Engine/text/ttf/TtfFontBackend.h"
#include "Engine/ui/EventSystem.h"
#include "Source/environment/CarnivalProps.h"
#include "Source/environment/CarnivalStage.h"
#include "Source/environment/GoalSceneViews.h"
#include "Source/views/ascension/AscensionScreenView.h"
#include "Source/views/dialogs/DialogPanelView.h"
#include "Source/views/hud/CoinCounterHud.h"
#include "Source/views/screens/ScreenPanels.h"
#include "apps/game/CrossPromoSetup.h"
#include "apps/game/AudioSetup.h"
#include "apps/game/FramePacer.h"
#include "apps/game/GameOptions.h"
#include "apps/game/GameScenes.h"
#include "apps/game/SystemBrowser.h"
#include "apps/game/GameWindow.h"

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
    // From the first moment, so a stop asked while the window and the sound are still opening also
    // ends through the quit save.
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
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

    engine::input::InputScript script;
    if (!options.inputScript.empty() && !engine::input::InputScript::Load(options.inputScript, script, error)) {
        std::fprintf(stderr, "game: %s\n", error.c_str());
        return 2;
    }

    engine::Log::Setup(spdlog::level::info);
    const std::uint64_t seed = options.seed.value_or(FreshSeed());
    engine::Random::Seed(seed);
    engine::PersistentData::SetPath(options.dataDir.empty() ? DefaultDataDir() : std::filesystem::path(options.dataDir));

    std::unique_ptr<GameWindow> window;
    if (!options.headless && HasDisplay()) {
        window = GameWindow::Open(options.windowWidth, options.windowHeight, error);
        if (!window) spdlog::warn("No window ({}); running headless", error);
    }
    const bool headless = !window;
    // Links reach the browser only when a person is there to see them.
    if (window) SystemBrowser::Install();
    // Headless runs keep the fixed font metrics, so they lay text out the same everywhere.
    if (window) engine::text::FontBackend::SetCurrent(engine::text::TtfFontBackend::Create());
    // Sound only with a window: headless runs and tests keep the silent device that records.
    if (window) AudioSetup::Open();
    if (headless && !options.screenshots.empty()) spdlog::warn("Screenshots need a window; none will be saved");
    spdlog::info("Starting {}; data folder {}, random seed {}",
                 headless ? "headless" : (window->HasVsync() ? "in a window with vsync" : "in a window"),
                 engine::PersistentData::Path().string(), seed);

    {
        engine::Application app;
        std::int64_t frame = 0;
        const bool replaying = !script.Events().empty();
        engine::input::ScriptedInput replay(std::move(script));
        engine::render::FrameDrawer headlessDrawer;
        // Input first in the frame: the window's events, then the replayed ones on top.
        const auto inputHook = app.OnInputStep.Subscribe([&] {
            engine::Input::BeginFrame();
            if (window && !window->PumpEvents()) app.Quit();
            if (window) app.SetPaused(window->IsMinimized());
            replay.ApplyFrame(frame, window ? window->Height() : options.windowHeight);
        });
        // The pointer's events go out right after the input is read, before any component updates.
        engine::EventSystem::Current().Install(app);
        // Drawing last: a headless frame builds and sorts the same list for the null device.
        const auto drawHook = app.OnDrawStep.Subscribe([&] {
            if (!window) {
                headlessDrawer.Draw(engine::render::RenderDevice::Current(), engine::Camera::Main(), options.windowWidth,
                                    options.windowHeight);
                return;
            }
            window->Draw();
            for (const GameOptions::Screenshot& shot : options.screenshots) {
                if (shot.frame != frame) continue;
                std::string reason;
                if (window->SaveScreenshot(shot.path, reason))
                    spdlog::info("Saved frame {} to {} ({} draw calls)", frame, shot.path, window->LastDrawCalls());
                else
                    spdlog::error("Cannot save frame {} to {}: {}", frame, shot.path, reason);
            }
        });

        GameScenes::Configure(options);
        CrossPromoSetup::Register(options);
        GameScenes::AddSetup(GameScenes::GAME_SCENE, CarnivalStage::Build);
        GameScenes::AddSetup(GameScenes::GAME_SCENE, CarnivalProps::Build);
        GameScenes::AddSetup(GameScenes::GAME_SCENE, DialogPanelView::Build);
        GameScenes::AddSetup(GameScenes::GAME_SCENE, GoalSceneViews::Build);
        GameScenes::AddSetup(GameScenes::GAME_SCENE, AscensionScreenView::Build);
        GameScenes::AddSetup(GameScenes::GAME_SCENE, CoinCounterHud::Build);
        GameScenes::AddSetup(GameScenes::GAME_SCENE, ScreenPanels::Build);
        GameScenes::RegisterAll(app.GetSceneManager());
        app.GetSceneManager().LoadScene(GameScenes::BOOT_SCENE);

        // Headless frames are 1/60 s each and follow one another at once; a windowed frame lasts
        // as long as it really took, paced by vsync or the limiter. A replayed input script is a
        // recording: its frames are 1/60 s of game time each however slowly the machine draws them,
        // so a replay gives the same game every time.
        FramePacer pacer(engine::ApplicationSettings::EffectiveFrameRate());
        float delta = FRAME_SECONDS;
        for (frame = 1; !options.frames || frame <= *options.frames; ++frame) {
            if (stopSignalled || app.IsQuitRequested()) break;
            if (headless) {
                app.RunFrame(FRAME_SECONDS);
                continue;
            }
            app.RunFrame(replaying ? FRAME_SECONDS : delta);
            window->Present();
            pacer.SetFramesPerSecond(engine::ApplicationSettings::EffectiveFrameRate());
            delta = pacer.Wait();
        }
        spdlog::info("Quitting after {} frames", app.GetClock().FrameCount());
        app.Shutdown();
        engine::EventSystem::Current().Uninstall();
        app.OnInputStep.Unsubscribe(inputHook);
        app.OnDrawStep.Unsubscribe(drawHook);
    }
    AudioSetup::Close();
    window.reset();
    return 0;
}
