/*
 * Ties the SDL window, the OpenGL device, the input state and the frame drawer together. Open
 * creates the window first and the device second; after that, each PumpEvents call applies changed
 * settings and passes events to the input, and Draw renders at the current drawable size. The
 * destructor undoes the device installation.
 */
#include "apps/game/GameWindow.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "Engine/core/ApplicationSettings.h"
#include "Engine/core/Camera.h"
#include "Engine/core/Screen.h"
#include "Engine/render/RenderDevice.h"
#include "Engine/render/gl/GlRenderDevice.h"

using engine::render::RenderDevice;

std::unique_ptr<GameWindow> GameWindow::Open(int width, int height, std::string& error) {
    auto window = engine::render::gl::GlWindow::Open("Carnival Poker", width, height, error);
    if (!window) return nullptr;
    try {
        // The device needs the window's OpenGL context, hence the order. If its constructor
        // throws, returning null also destroys the window.
        RenderDevice::SetCurrent(std::make_unique<engine::render::gl::GlRenderDevice>());
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
    // The constructor is private, so make_unique cannot call it.
    return std::unique_ptr<GameWindow>(new GameWindow(std::move(window)));
}

GameWindow::GameWindow(std::unique_ptr<engine::render::gl::GlWindow> window) : window(std::move(window)) {
    const glm::ivec2 size = this->window->WindowSize(), drawable = this->window->DrawableSize();
    // Window size and drawable size can differ on high-density displays, for example 1280x720
    // against 2560x1440, so the input needs both to map pointer positions.
    input.SetScale(size.x, size.y, drawable.x, drawable.y);
    // A negative refresh rate is raised to 0 before the cast, which would otherwise turn it into a
    // huge unsigned number.
    std::vector<engine::Screen::Resolution> resolutions;
    for (const auto& mode : this->window->DisplayModes())
        resolutions.push_back({mode.width, mode.height, static_cast<unsigned>(std::max(mode.refreshRate, 0)), 1});
    engine::Screen::SetResolutions(std::move(resolutions));
}

// The body runs before the members are destroyed, so the device is released while the window still
// exists.
GameWindow::~GameWindow() { RenderDevice::SetCurrent(nullptr); }

void GameWindow::ApplyScreenSettings() {
    const bool fullScreen = engine::Screen::IsFullScreen();
    // The applied values start empty, and an empty optional differs from any value, so the first
    // call sends all three settings to the window.
    if (appliedFullScreen != fullScreen) {
        window->SetFullScreen(fullScreen);
        appliedFullScreen = fullScreen;
    }
    // The lowest quality level draws without multisampling, the cheapest way to lighten a frame.
    const int quality = engine::ApplicationSettings::GetQualityLevel();
    if (appliedQuality != quality) {
        window->SetMultisampling(quality > 0);
        appliedQuality = quality;
    }
    const bool neverSleep = engine::Screen::GetSleepTimeout() == engine::Screen::SleepTimeout::NeverSleep;
    if (appliedNeverSleep != neverSleep) {
        window->SetScreenSaverAllowed(!neverSleep);
        appliedNeverSleep = neverSleep;
    }
}

bool GameWindow::PumpEvents() {
    ApplyScreenSettings();
    return window->PollEvents([this](const SDL_Event& event) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_MINIMIZED) minimized = true;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_RESTORED) minimized = false;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            const glm::ivec2 size = window->WindowSize(), drawable = window->DrawableSize();
            input.SetScale(size.x, size.y, drawable.x, drawable.y);
            // A size change ends here and is not passed to the input; minimize and restore events
            // do go on to it.
            return;
        }
        input.Handle(event);
    });
}

void GameWindow::Draw() {
    const glm::ivec2 drawable = window->DrawableSize();
    drawer.Draw(RenderDevice::Current(), engine::Camera::Main(), drawable.x, drawable.y);
}

int GameWindow::LastDrawCalls() const { return RenderDevice::Current().LastDrawCalls(); }
