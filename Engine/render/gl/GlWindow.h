#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <glm/vec2.hpp>

namespace engine::render::gl {

// The game's window: a resizable, high-DPI aware SDL window with an OpenGL 3.3 core context,
// 4x multisampling where the driver offers it and vsync where there is one.
class GlWindow {
public:
    // Opens the window; without a display or an OpenGL 3.3 context it returns null and says why.
    static std::unique_ptr<GlWindow> Open(const std::string& title, int width, int height, std::string& error);
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow();

    // Hands every pending event to the handler; returns false once the window was asked to close.
    bool PollEvents(const std::function<void(const SDL_Event&)>& handler);
    void Present();

    // A full-screen window at the desktop's size, or back to a window.
    void SetFullScreen(bool fullScreen);
    // Smooths edges with the multisampled buffer when there is one; off draws single samples.
    void SetMultisampling(bool on);
    // Whether the screen saver may blank the display while the game runs.
    void SetScreenSaverAllowed(bool allowed);

    struct DisplayMode {
        int width = 0, height = 0, refreshRate = 0;  // refreshRate in Hz, 0 when unknown
    };
    // The modes of the display the window is on.
    std::vector<DisplayMode> DisplayModes() const;

    glm::ivec2 WindowSize() const;
    glm::ivec2 DrawableSize() const;
    bool HasVsync() const { return vsync; }
    int Samples() const { return samples; }

    // Saves what the last frame drew (before Present) as a PNG; false with the reason on failure.
    bool SaveScreenshot(const std::string& path, std::string& error) const;

private:
    GlWindow(SDL_Window* window, SDL_GLContext context, bool vsync, int samples)
        : window(window), context(context), vsync(vsync), samples(samples) {}

    SDL_Window* window;
    SDL_GLContext context;
    bool vsync;
    int samples;
};

}  // namespace engine::render::gl
