#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

#include "CrossPromoPlugin/CrossPromo/CrossPromoImageCodec.h"
#include "Engine/core/Application.h"

namespace promotest {

// A small picture as a PNG file, each pixel its own colour so that a wrong copy shows.
inline std::string Png(int width, int height) {
    CrossPromo::CrossPromoTexture texture;
    texture.width = width;
    texture.height = height;
    for (int i = 0; i < width * height; ++i)
        for (std::uint8_t channel : {std::uint8_t(i * 40), std::uint8_t(255 - i), std::uint8_t(i * 7), std::uint8_t(255)})
            texture.rgba.push_back(channel);
    return CrossPromo::CrossPromoImageCodec::EncodePng(texture);
}

// Runs frames of the application until done() holds or ten seconds have passed; false on timeout.
inline bool RunUntil(engine::Application& app, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        app.RunFrame(0.016f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace promotest
