// Reads a screenshot and prints the share of pixels in a box whose colour lies in a range, so a
// window test can tell what a part of the screen shows: within a distance of a given colour, or
// above a floor in every channel (a card's cream face, say).
//
//     colour_share_probe FILE.png X Y WIDTH HEIGHT R G B TOLERANCE   (box from the top-left)
//     colour_share_probe FILE.png X Y WIDTH HEIGHT --above R G B
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <SDL.h>
#include <SDL_image.h>

int main(int argc, char** argv)
{
    if (argc != 10) {
        std::fprintf(stderr, "usage: colour_share_probe FILE.png X Y WIDTH HEIGHT R G B TOLERANCE\n"
                             "       colour_share_probe FILE.png X Y WIDTH HEIGHT --above R G B\n");
        return 2;
    }
    // Each channel counts when it lies in [low, high].
    int low[3], high[3];
    if (std::strcmp(argv[6], "--above") == 0) {
        for (int c = 0; c < 3; ++c) {
            low[c] = std::atoi(argv[7 + c]) + 1;
            high[c] = 255;
        }
    } else {
        const int tolerance = std::atoi(argv[9]);
        for (int c = 0; c < 3; ++c) {
            const int want = std::atoi(argv[6 + c]);
            low[c] = want - tolerance;
            high[c] = want + tolerance;
        }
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
    int inRange = 0, total = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            if (x < 0 || y < 0 || x >= image->w || y >= image->h) continue;
            const auto* p = static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * 4;
            ++total;
            bool inside = true;
            for (int c = 0; c < 3; ++c) inside = inside && p[c] >= low[c] && p[c] <= high[c];
            if (inside) ++inRange;
        }
    SDL_FreeSurface(image);
    std::printf("%.3f\n", total ? static_cast<double>(inRange) / total : 0.0);
    return 0;
}
