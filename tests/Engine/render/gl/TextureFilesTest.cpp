/*
 * Loads image files into textures on a null device and checks the size and the log. A good file
 * gives its own size and no warnings; a missing or damaged one gives a placeholder and one
 * warning.
 */
#include "Engine/render/gl/TextureFiles.h"

#include <filesystem>
#include <fstream>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "Engine/core/LogCapture.h"
#include "Engine/io/TemporaryFolder.h"
#include "Engine/render/NullRenderDevice.h"

namespace engine::render::gl {
namespace {

TEST(TextureFiles, LoadsAnImageAtItsSize) {
    TemporaryFolder folder;
    const std::string path = (folder.Path() / "icon.png").string();
    // Width and height differ, so swapping them would be noticed.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 10, 10, 255));
    ASSERT_EQ(IMG_SavePNG(surface, path.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(surface);

    NullRenderDevice device;
    LogCapture log;
    const TextureId texture = TextureFiles::Load(device, path);
    EXPECT_NE(texture, WHITE_TEXTURE);
    EXPECT_EQ(device.TextureSize(texture), glm::ivec2(5, 3));
    EXPECT_EQ(log.CountAtLeast(spdlog::level::warn), 0u);
}

// A missing or damaged image must not stop the game: one line says which, and a placeholder
// that is plain to see takes its place.
TEST(TextureFiles, FallsBackWithOneLogLineForAMissingOrDamagedFile) {
    TemporaryFolder folder;
    const std::string damaged = (folder.Path() / "damaged.png").string();
    // Begins like a PNG but breaks off within the signature, so this file opens and then fails in
    // decoding, unlike the missing one.
    std::ofstream(damaged) << "\x89PNG\r\n not really";
    for (const std::string& path : {(folder.Path() / "missing.png").string(), damaged}) {
        // A new device and log for each path, so the second file's counts start from zero.
        NullRenderDevice device;
        LogCapture log;
        const TextureId texture = TextureFiles::Load(device, path);
        EXPECT_NE(texture, WHITE_TEXTURE) << path;
        EXPECT_EQ(device.TextureSize(texture), glm::ivec2(8, 8)) << path;
        // The first count shows that the warning names the file, the second that nothing else was
        // logged at warning level or above.
        EXPECT_EQ(log.CountContaining(spdlog::level::warn, path), 1u) << path;
        EXPECT_EQ(log.CountAtLeast(spdlog::level::warn), 1u) << path;
    }
}

}  // namespace
}  // namespace engine::render::gl
