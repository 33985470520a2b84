#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Engine/input/SdlInput.h"
#include "Engine/render/FrameDrawer.h"
#include "Engine/render/gl/GlWindow.h"

// The game's window for one run: owns the SDL window and installs the OpenGL device as the
// current one while it is open; each frame it feeds the window's events to the input and draws.
class GameWindow {
public:
    // Null, with the reason, when there is no display or no OpenGL 3.3 context.
    static std::unique_ptr<GameWindow> Open(int width, int height, std::string& error);
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;
    // Puts the null device back before the context goes.
    ~GameWindow();

    // The input step: events to the input state; false once the player closed the window.
    bool PumpEvents();
    // The draw step: the frame's list through the main camera onto the window.
    void Draw();
    bool SaveScreenshot(const std::string& path, std::string& error) const { return window->SaveScreenshot(path, error); }
    void Present() { window->Present(); }

    int Height() const { return window->DrawableSize().y; }
    // Whether the player put the window away; the game treats that as the application pausing.
    bool IsMinimized() const { return minimized; }
    bool HasVsync() const { return window->HasVsync(); }
    int LastDrawCalls() const;

private:
    explicit GameWindow(std::unique_ptr<engine::render::gl::GlWindow> window);
    // Carries the game's screen settings (full screen, sleep, quality) to the window when they change.
    void ApplyScreenSettings();

    std::unique_ptr<engine::render::gl::GlWindow> window;
    engine::input::SdlInput input;
    engine::render::FrameDrawer drawer;
    std::optional<bool> appliedFullScreen;
    std::optional<bool> appliedNeverSleep;
    std::optional<int> appliedQuality;
    bool minimized = false;
};
