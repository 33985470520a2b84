// Reads a screenshot and prints the share of pixels in a box whose colour lies within a distance
// of a given colour, so a window test can tell what a part of the screen shows.
//
//     colour_share_probe FILE.png X Y WIDTH HEIGHT R G B TOLERANCE   (box from the top-left)
#include <cstdio>
#include <cstdlib>

#include <SDL.h>
#include <SDL_image.h>

int main(int argc, char** argv)
{
    if (argc != 10) {
        std::fprintf(stderr, "usage: colour_share_probe FILE.png X Y WIDTH HEIGHT R G B TOLERANCE\n");
        return 2;
    }
    SDL_Surface* loaded = IMG_Load(argv[1]);
    if (!loaded) {
        std::fprintf(stderr, "cannot read %s: %s\n", argv[1], IMG_GetError());
        return 2;
    }
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!image) return 2;
    const int x0 = std::atoi(argv[2]), y0 = std::atoi(argv[3]), w = std::atoi(argv[4]), h = std::atoi(argv[5]);
    const int want[3] = {std::atoi(argv[6]), std::atoi(argv[7]), std::atoi(argv[8])};
    const int tolerance = std::atoi(argv[9]);
    int near = 0, total = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            if (x < 0 || y < 0 || x >= image->w || y >= image->h) continue;
            const auto* p = static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * 4;
            ++total;
            if (std::abs(p[0] - want[0]) <= tolerance && std::abs(p[1] - want[1]) <= tolerance &&
                std::abs(p[2] - want[2]) <= tolerance)
                ++near;
        }
    SDL_FreeSurface(image);
    std::printf("%.3f\n", total ? static_cast<double>(near) / total : 0.0);
    return 0;
}
