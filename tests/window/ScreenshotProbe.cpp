// Reads a screenshot and prints the share of pixels in a box that show a card's cream face, so a
// window test can tell cards lying face up from cards showing their backs.
//
//     screenshot_probe FILE.png X Y WIDTH HEIGHT      (box from the top-left, in pixels)
#include <cstdio>
#include <cstdlib>

#include <SDL.h>
#include <SDL_image.h>

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: screenshot_probe FILE.png X Y WIDTH HEIGHT\n");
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
    int cream = 0, total = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            if (x < 0 || y < 0 || x >= image->w || y >= image->h) continue;
            const auto* p = static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * 4;
            ++total;
            // The face is a warm near-white; the back is deep red and gold, the table brown.
            if (p[0] > 190 && p[1] > 180 && p[2] > 150) ++cream;
        }
    SDL_FreeSurface(image);
    std::printf("%.3f\n", total ? static_cast<double>(cream) / total : 0.0);
    return 0;
}
