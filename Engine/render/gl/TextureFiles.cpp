/*
 * Decodes an image file into tightly packed RGBA bytes and hands them to the device as an sRGB
 * texture. A file that cannot be read, converted or accepted for its size gives a newly made check
 * pattern instead, so the caller gets a texture either way.
 */
#include "Engine/render/gl/TextureFiles.h"

#include <array>
#include <cstdint>

#include <SDL_image.h>
#include <spdlog/spdlog.h>

namespace engine::render::gl {

namespace {

// Images wider or taller than this are not ones the game ships or downloads.
constexpr int MAX_SIDE = 8192;

TextureId Fallback(RenderDevice& device) {
    constexpr int SIDE = 8;
    std::array<std::uint8_t, SIDE * SIDE * 4> rgba{};
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            // Squares of four texels: (0,0) and (4,4) sum to an even number and are magenta, (4,0)
            // sums to 1 and is black.
            const bool magenta = ((x / 4) + (y / 4)) % 2 == 0;
            std::uint8_t* p = &rgba[static_cast<std::size_t>((y * SIDE + x) * 4)];
            p[0] = magenta ? 255 : 0;
            p[1] = 0;
            p[2] = magenta ? 255 : 0;
            p[3] = 255;
        }
    }
    return device.CreateTexture(SIDE, SIDE, rgba.data(), TextureFormat::Rgba8Srgb);
}

}  // namespace

TextureId TextureFiles::Load(RenderDevice& device, const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        spdlog::warn("Cannot read image {}: {}; drawing a placeholder", path, IMG_GetError());
        return Fallback(device);
    }
    // RGBA32 means bytes in the order R, G, B, A on any endianness, whatever format the file had.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba || rgba->w > MAX_SIDE || rgba->h > MAX_SIDE) {
        spdlog::warn("Cannot use image {}: {}; drawing a placeholder", path, rgba ? "it is too large" : SDL_GetError());
        if (rgba) SDL_FreeSurface(rgba);
        return Fallback(device);
    }
    // Rows may be padded; the device takes them packed.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4);
    SDL_LockSurface(rgba);
    for (int row = 0; row < rgba->h; ++row) {
        // The pitch is the surface's row length in bytes and may exceed width times 4, so each
        // row's start is found from it.
        const auto* source = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(row) * rgba->pitch;
        std::copy_n(source, rgba->w * 4, pixels.begin() + static_cast<std::ptrdiff_t>(row) * rgba->w * 4);
    }
    SDL_UnlockSurface(rgba);
    const TextureId texture = device.CreateTexture(rgba->w, rgba->h, pixels.data(), TextureFormat::Rgba8Srgb);
    SDL_FreeSurface(rgba);
    return texture;
}

}  // namespace engine::render::gl
