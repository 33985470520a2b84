// Checks the window tests' pictures of the promotion: "strip FILE" wants the promo button's strip
// at the upper left to show the magenta picture; "panel FILE" wants the open panel's cards to show
// both the magenta and the cyan pictures. Exit code 0 when they do, 1 (saying why) when not.

#include <cstdio>
#include <cstdlib>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

namespace {

// Pixels within a small distance of a colour, in a rectangle given from the top-left corner.
int Count(SDL_Surface* image, int r, int g, int b, int x0, int y0, int x1, int y1) {
    int count = 0;
    for (int y = y0; y < y1 && y < image->h; ++y)
        for (int x = x0; x < x1 && x < image->w; ++x) {
            const auto* p = static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * 4;
            if (std::abs(p[0] - r) + std::abs(p[1] - g) + std::abs(p[2] - b) < 40) ++count;
        }
    return count;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const std::string mode = argv[1];
    SDL_Surface* loaded = IMG_Load(argv[2]);
    if (!loaded) {
        std::fprintf(stderr, "cannot read %s: %s\n", argv[2], IMG_GetError());
        return 1;
    }
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    const int w = image->w, h = image->h;
    bool ok = false;
    if (mode == "strip") {
        const int magenta = Count(image, 255, 0, 255, 0, 0, w / 4, h / 3);
        std::printf("strip: %d magenta pixels at the upper left\n", magenta);
        ok = magenta > (w * h) / 2000;
    } else if (mode == "panel") {
        const int magenta = Count(image, 255, 0, 255, 0, 0, w, h);
        const int cyan = Count(image, 0, 255, 255, 0, 0, w, h);
        std::printf("panel: %d magenta and %d cyan pixels\n", magenta, cyan);
        ok = magenta > (w * h) / 40 && cyan > (w * h) / 40;
    }
    SDL_FreeSurface(image);
    return ok ? 0 : 1;
}
