/*
 * Opens the SDL window with its OpenGL context, pumps events, shows frames and reads them back.
 * Open starts SDL's video and event subsystems, tries for a multisampled context and then a plain
 * one, and undoes its steps before it returns null. The destructor releases the same things in
 * reverse. The GL calls act on the current context, which Open leaves set to the window's own. A
 * frame is drawn, saved by SaveScreenshot if wanted, and only then shown by Present.
 */
#include "Engine/render/gl/GlWindow.h"

#include <algorithm>
#include <vector>

#include <SDL_image.h>
#include <epoxy/gl.h>

namespace engine::render::gl {

namespace {

// SDL picks the pixel format when it creates the window, so the attributes must be set first. The
// reset keeps a second try from inheriting the first one's values. On failure no window is left
// behind and context is null.
SDL_Window* CreateWithContext(const std::string& title, int width, int height, int samples, SDL_GLContext& context) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return nullptr;
    context = SDL_GL_CreateContext(window);
    if (!context) {
        SDL_DestroyWindow(window);
        return nullptr;
    }
    return window;
}

}  // namespace

std::unique_ptr<GlWindow> GlWindow::Open(const std::string& title, int width, int height, std::string& error) {
    // The game handles SIGINT and SIGTERM itself, so that they quit through its quit save.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GLContext context = nullptr;
    int samples = 4;
    // Some drivers refuse a multisampled format outright, so a failed try is repeated with 0
    // samples. The value that worked is kept, and SetMultisampling relies on it.
    SDL_Window* window = CreateWithContext(title, width, height, samples, context);
    if (!window) {
        samples = 0;
        window = CreateWithContext(title, width, height, samples, context);
    }
    if (!window) {
        error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // epoxy gives the version as ten times major plus minor, so 3.3 is 33. It asks the current
    // context, so this has to follow its creation.
    if (epoxy_gl_version() < 33) {
        error = "no OpenGL 3.3 core context: the driver gives version " + std::to_string(epoxy_gl_version());
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // The swap interval belongs to the current context; a driver that refuses it gives a non-zero
    // result, and the window then runs without vsync.
    const bool vsync = SDL_GL_SetSwapInterval(1) == 0;
    if (samples > 0) glEnable(GL_MULTISAMPLE);
    return std::unique_ptr<GlWindow>(new GlWindow(window, context, vsync, samples));
}

GlWindow::~GlWindow() {
    // The context goes before the window it was made for, and the subsystems last.
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void GlWindow::SetMultisampling(bool on) {
    if (samples == 0) return;
    if (on)
        glEnable(GL_MULTISAMPLE);
    else
        glDisable(GL_MULTISAMPLE);
}

// Empties the queue even after a close request, and the handler sees that event too. The result
// covers this call alone, so the caller must act on a false at once.
bool GlWindow::PollEvents(const std::function<void(const SDL_Event&)>& handler) {
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) open = false;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
        handler(event);
    }
    return open;
}

void GlWindow::SetFullScreen(bool fullScreen) {
    SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void GlWindow::SetScreenSaverAllowed(bool allowed) {
    if (allowed) SDL_EnableScreenSaver();
    else SDL_DisableScreenSaver();
}

std::vector<GlWindow::DisplayMode> GlWindow::DisplayModes() const {
    std::vector<DisplayMode> modes;
    // SDL gives a negative index on failure, which becomes the first display. A negative mode
    // count simply leaves the list empty.
    const int display = std::max(SDL_GetWindowDisplayIndex(window), 0);
    const int count = SDL_GetNumDisplayModes(display);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(display, i, &mode) == 0) modes.push_back({mode.w, mode.h, mode.refresh_rate});
    }
    return modes;
}

void GlWindow::Present() { SDL_GL_SwapWindow(window); }

glm::ivec2 GlWindow::WindowSize() const {
    glm::ivec2 size(0);
    SDL_GetWindowSize(window, &size.x, &size.y);
    return size;
}

// Pixels, where WindowSize is in screen coordinates: at a display scale of 2, a 1280x720 window
// may have a 2560x1440 drawable.
glm::ivec2 GlWindow::DrawableSize() const {
    glm::ivec2 size(0);
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

bool GlWindow::SaveScreenshot(const std::string& path, std::string& error) const {
    const glm::ivec2 size = DrawableSize();
    if (size.x <= 0 || size.y <= 0) {
        error = "the window has no area";
        return false;
    }
    const auto width = static_cast<std::size_t>(size.x), height = static_cast<std::size_t>(size.y);
    std::vector<std::uint8_t> pixels(width * height * 4);
    // Reads the back buffer, whose content is undefined after a swap.
    glReadBuffer(GL_BACK);
    // Alignment 1 packs the rows without padding, as the buffer's size and the row copy assume.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL rows run bottom to top, a PNG's top to bottom; the picture is opaque whatever alpha says.
    std::vector<std::uint8_t> image(pixels.size());
    for (std::size_t row = 0; row < height; ++row)
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>((height - 1 - row) * width * 4), width * 4,
                    image.begin() + static_cast<std::ptrdiff_t>(row * width * 4));
    for (std::size_t i = 3; i < image.size(); i += 4) image[i] = 255;
    // The surface borrows the pixels of image, which must outlive it; freeing the surface leaves
    // them to the vector.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.data(), size.x, size.y, 32, size.x * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) error = IMG_GetError();
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace engine::render::gl
