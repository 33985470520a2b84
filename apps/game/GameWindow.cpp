#include "apps/game/GameWindow.h"

#include <exception>

#include "Engine/core/Camera.h"
#include "Engine/render/RenderDevice.h"
#include "Engine/render/gl/GlRenderDevice.h"

using engine::render::RenderDevice;

std::unique_ptr<GameWindow> GameWindow::Open(int width, int height, std::string& error) {
    auto window = engine::render::gl::GlWindow::Open("Carnival Poker", width, height, error);
    if (!window) return nullptr;
    try {
        RenderDevice::SetCurrent(std::make_unique<engine::render::gl::GlRenderDevice>());
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
    return std::unique_ptr<GameWindow>(new GameWindow(std::move(window)));
}

GameWindow::GameWindow(std::unique_ptr<engine::render::gl::GlWindow> window) : window(std::move(window)) {
    const glm::ivec2 size = this->window->WindowSize(), drawable = this->window->DrawableSize();
    input.SetScale(size.x, size.y, drawable.x, drawable.y);
}

GameWindow::~GameWindow() { RenderDevice::SetCurrent(nullptr); }

bool GameWindow::PumpEvents() {
    return window->PollEvents([this](const SDL_Event& event) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            const glm::ivec2 size = window->WindowSize(), drawable = window->DrawableSize();
            input.SetScale(size.x, size.y, drawable.x, drawable.y);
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
