// Checks a screenshot of the game's first frames for what the stage must show: not one flat
// colour, the night sky in the top corner, the table's wood beside the hand grid, the jester's
// face above it and the coin counter's text and icon in the top bar. Colours are sampled over small patches, not compared pixel for pixel.
#include <cstdio>
#include <set>
#include <string>

#include <SDL.h>
#include <SDL_image.h>
#include <glm/vec3.hpp>

#include "Engine/core/Camera.h"
#include "Source/environment/CarnivalStage.h"
#include "Source/environment/JesterMeshes.h"
#include "Source/environment/StageLayout.h"

namespace {

struct Picture {
    SDL_Surface* surface = nullptr;

    glm::vec3 At(int x, int y) const {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        const std::uint8_t* p = row + x * 4;
        return glm::vec3(p[0], p[1], p[2]) / 255.0f;
    }

    // The mean colour of a patch around a point given from the lower-left, as the camera gives it.
    glm::vec3 Patch(const glm::vec3& screen, int radius = 3) const {
        const int cx = static_cast<int>(screen.x), cy = surface->h - 1 - static_cast<int>(screen.y);
        glm::vec3 sum(0.0f);
        int count = 0;
        for (int y = cy - radius; y <= cy + radius; ++y)
            for (int x = cx - radius; x <= cx + radius; ++x)
                if (x >= 0 && y >= 0 && x < surface->w && y < surface->h) {
                    sum += At(x, y);
                    ++count;
                }
        return count ? sum / static_cast<float>(count) : glm::vec3(-1.0f);
    }
};

int failures = 0;

void Expect(bool ok, const char* what, const glm::vec3& colour) {
    std::printf("%s %s (colour %.2f %.2f %.2f)\n", ok ? "ok  " : "FAIL", what, colour.r, colour.g, colour.b);
    if (!ok) ++failures;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: stage_screenshot_check FILE.png\n");
        return 2;
    }
    Picture picture;
    SDL_Surface* loaded = IMG_Load(argv[1]);
    if (!loaded) {
        std::fprintf(stderr, "cannot read %s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    picture.surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    SDL_LockSurface(picture.surface);

    std::set<std::uint32_t> colours;
    for (int y = 0; y < picture.surface->h; y += 4)
        for (int x = 0; x < picture.surface->w; x += 4) {
            const glm::vec3 c = picture.At(x, y) * 255.0f;
            colours.insert((static_cast<std::uint32_t>(c.r) << 16) | (static_cast<std::uint32_t>(c.g) << 8) | static_cast<std::uint32_t>(c.b));
        }
    Expect(colours.size() > 200, "the picture is not one flat colour", glm::vec3(static_cast<float>(colours.size())));

    engine::Camera camera;
    CarnivalStage::PlaceCamera(camera);
    camera.SetPixelSize(picture.surface->w, picture.surface->h);

    const glm::vec3 sky = picture.Patch({6.0f, static_cast<float>(picture.surface->h) - 6.0f, 0.0f});
    Expect(sky.b > sky.g && sky.b > 0.08f && sky.r < 0.5f, "the top-left corner is night sky", sky);

    // The table's wooden border, left of the hand grid and level with its middle.
    const float border = (StageLayout::TABLE_SIZE.x * 0.5f + StageLayout::HAND_GRID_WIDTH * 0.5f) * 0.5f;
    const glm::vec3 wood = picture.Patch(camera.WorldToScreenPoint({-border, 0.0f, StageLayout::TABLE_TOP_Z}));
    Expect(wood.r > wood.g && wood.g > wood.b && wood.r - wood.b > 0.15f, "the table's wood lies beside the grid", wood);

    // The jester's face, above the grid's top edge.
    const glm::vec3 face = StageLayout::JESTER_POSITION + glm::vec3(-2.6f, 19.0f, -4.0f) * StageLayout::JESTER_SCALE;
    const glm::vec3 skin = picture.Patch(camera.WorldToScreenPoint(face), 2);
    Expect(skin.r > 0.7f && skin.g > 0.65f && skin.b > 0.55f, "the jester's pale face shows above the grid", skin);

    // The coin counter: light digits and the gold coin icon on the dark panel in the middle of the
    // top bar, where without it the tent's stripes show.
    int light = 0, gold = 0, dark = 0, all = 0;
    const int w = picture.surface->w, h = picture.surface->h;
    for (int y = h / 100; y < h * 8 / 100; ++y)
        for (int x = w * 44 / 100; x < w * 56 / 100; ++x) {
            const glm::vec3 c = picture.At(x, y);
            ++all;
            if (c.r < 0.35f && c.g < 0.35f && c.b < 0.45f) ++dark;
            if (c.r > 0.8f && c.g > 0.75f && c.b > 0.65f) ++light;
            if (c.r > 0.8f && c.g > 0.5f && c.g < 0.85f && c.b < 0.35f) ++gold;
        }
    Expect(light > 20 && gold > 20 && dark * 2 > all, "the coin counter's digits and coin show in the top bar",
           glm::vec3(static_cast<float>(light), static_cast<float>(gold), static_cast<float>(dark) / static_cast<float>(all)));

    SDL_UnlockSurface(picture.surface);
    SDL_FreeSurface(picture.surface);
    return failures == 0 ? 0 : 1;
}
