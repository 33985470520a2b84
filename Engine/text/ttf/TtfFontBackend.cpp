/*
 * Rasterises glyphs through SDL_ttf from a regular, bold, italic, bold italic and CJK face. Create
 * opens what it finds and returns the null backend when SDL_ttf cannot start or neither the
 * regular nor the CJK face opens, so in a finished backend the regular slot is filled. Rasterize
 * lets Pick choose the face and Sized set its size, then trims the rendered glyph to its ink.
 * Metrics come from the regular slot whatever the style or script, so they depend on the size
 * alone.
 */
#include "Engine/text/ttf/TtfFontBackend.h"

#include <algorithm>
#include <filesystem>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <spdlog/spdlog.h>

#include "Engine/text/NullFontBackend.h"

namespace engine::text {

namespace {

// Faces open at this size; each use sets the size it needs.
constexpr int OPEN_SIZE = 32;

// The order of the paths is the order of preference. A file that is missing or does not open is
// passed over, and the error_code overload keeps a failed check from throwing. The caller owns the
// font.
TTF_Font* OpenFirst(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error)) continue;
        if (TTF_Font* font = TTF_OpenFont(path.c_str(), OPEN_SIZE)) return font;
    }
    return nullptr;
}

TTF_Font* OpenLatin(const std::vector<std::string>& folders, const char* file) {
    std::vector<std::string> paths;
    for (const std::string& folder : folders) paths.push_back((std::filesystem::path(folder) / file).string());
    return OpenFirst(paths);
}

}  // namespace

const TtfFontBackend::FontPaths& TtfFontBackend::InstalledPaths() {
    static const FontPaths paths{
        {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF"},
        {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "/usr/share/fonts/wqy-microhei/wqy-microhei.ttc"},
    };
    return paths;
}

std::unique_ptr<FontBackend> TtfFontBackend::Create(const FontPaths& paths) {
    // SDL_ttf may already be running; it is started only if it is not.
    if (!TTF_WasInit() && TTF_Init() != 0) {
        spdlog::error("Fonts: SDL_ttf could not start ({}); text uses fixed metrics", TTF_GetError());
        return std::make_unique<NullFontBackend>();
    }
    std::unique_ptr<TtfFontBackend> backend(new TtfFontBackend());
    backend->faces[REGULAR] = OpenLatin(paths.latinFolders, "DejaVuSans.ttf");
    backend->faces[BOLD] = OpenLatin(paths.latinFolders, "DejaVuSans-Bold.ttf");
    backend->faces[ITALIC] = OpenLatin(paths.latinFolders, "DejaVuSans-Oblique.ttf");
    backend->faces[BOLD_ITALIC] = OpenLatin(paths.latinFolders, "DejaVuSans-BoldOblique.ttf");
    backend->faces[CJK] = OpenFirst(paths.cjkFiles);

    if (!backend->faces[REGULAR] && !backend->faces[CJK]) {
        spdlog::error("Fonts: neither DejaVu Sans nor WenQuanYi Micro Hei was found; text uses fixed metrics");
        // Leaving here destroys the half-filled backend, whose destructor closes a bold or italic
        // face that did open.
        return std::make_unique<NullFontBackend>();
    }
    if (!backend->faces[REGULAR]) {
        spdlog::warn("Fonts: DejaVu Sans was not found; all text uses WenQuanYi Micro Hei");
        // The font moves to the regular slot, which the other methods count on; with the CJK slot
        // empty, Pick has no second face to try.
        backend->faces[REGULAR] = backend->faces[CJK];
        backend->faces[CJK] = nullptr;
    } else if (!backend->faces[CJK]) {
        spdlog::warn("Fonts: WenQuanYi Micro Hei was not found; Chinese, Japanese and Korean show as boxes");
    }
    // Records the size the faces were opened at, so Sized can skip a change that is not needed.
    for (int& size : backend->sizes) size = OPEN_SIZE;
    return backend;
}

TtfFontBackend::~TtfFontBackend() {
    for (int i = 0; i < FACE_COUNT; ++i) {
        if (!faces[i]) continue;
        // The regular face may stand in for the others; close each font once.
        for (int j = i + 1; j < FACE_COUNT; ++j)
            if (faces[j] == faces[i]) faces[j] = nullptr;
        TTF_CloseFont(faces[i]);
    }
}

// The size is noted only when the change succeeds, so a failed one is tried again at the next use.
// An empty slot gives null.
TTF_Font* TtfFontBackend::Sized(Face face, int pixelSize) {
    TTF_Font* font = faces[face];
    if (font && sizes[face] != pixelSize && TTF_SetFontSize(font, pixelSize) == 0) sizes[face] = pixelSize;
    return font;
}

// Prefers the face made for the wanted style. If it is absent, the regular face is used and style
// asks SDL_ttf to imitate the missing weight or slant; a face of the right style keeps the normal
// style, so bold is not thickened twice.
TTF_Font* TtfFontBackend::Pick(char32_t codePoint, int pixelSize, bool bold, bool italic, int& style) {
    const Face wanted = bold && italic ? BOLD_ITALIC : bold ? BOLD : italic ? ITALIC : REGULAR;
    style = TTF_STYLE_NORMAL;
    Face face = faces[wanted] ? wanted : REGULAR;
    if (face != wanted) style = (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
    // The CJK face steps in only for a character it has and the chosen face lacks; when neither
    // has it, the chosen face draws its own missing-glyph shape. There is a single CJK face, so
    // bold and italic are imitated.
    if (!TTF_GlyphIsProvided32(faces[face], codePoint) && faces[CJK] && TTF_GlyphIsProvided32(faces[CJK], codePoint)) {
        face = CJK;
        style = (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
    }
    TTF_Font* font = Sized(face, pixelSize);
    // Set on every call because the font keeps the style of the previous glyph.
    TTF_SetFontStyle(font, style);
    return font;
}

// Layout asks for every character; kept per size so the face is not resized back and forth.
FaceMetrics TtfFontBackend::Metrics(int pixelSize) {
    if (auto found = metrics.find(pixelSize); found != metrics.end()) return found->second;
    TTF_Font* font = Sized(REGULAR, pixelSize);
    // SDL_ttf gives the descent as a negative number below the baseline; it is stored as a
    // positive depth, which the layout adds to the ascent.
    const FaceMetrics face{static_cast<float>(TTF_FontAscent(font)), static_cast<float>(-TTF_FontDescent(font)),
                           static_cast<float>(TTF_FontLineSkip(font))};
    return metrics.emplace(pixelSize, face).first->second;
}

// When rendering or conversion fails, the glyph still carries its advance but has no pixels, so
// the text keeps its spacing.
GlyphBitmap TtfFontBackend::Rasterize(char32_t codePoint, int pixelSize, bool bold, bool italic) {
    int style = 0;
    TTF_Font* font = Pick(codePoint, pixelSize, bold, italic, style);
    GlyphBitmap glyph;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, codePoint, &minX, &maxX, &minY, &maxY, &advance) == 0)
        glyph.advance = static_cast<float>(advance);
    // The space, no-break space and ideographic space have no ink, only an advance.
    if (codePoint == U' ' || codePoint == 0x00A0 || codePoint == 0x3000) return glyph;

    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, codePoint, SDL_Color{255, 255, 255, 255});
    if (!rendered) return glyph;
    // RGBA32 fixes the byte order in memory on every platform, so alpha is the fourth byte of each
    // pixel.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!surface) return glyph;

    // The surface is the glyph's whole cell, its top at the ascent; keep only the inked part.
    SDL_LockSurface(surface);
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    // Rows are found by pitch, since they may be padded beyond four bytes per pixel.
    const auto alpha = [&](int x, int y) { return pixels[y * surface->pitch + x * 4 + 3]; };
    // The bounds start inside out, so a surface with no ink fails the test after the loop and
    // leaves the glyph empty.
    int x0 = surface->w, y0 = surface->h, x1 = -1, y1 = -1;
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x)
            if (alpha(x, y)) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 >= x0 && y1 >= y0) {
        glyph.width = x1 - x0 + 1;
        glyph.height = y1 - y0 + 1;
        glyph.bearingX = static_cast<float>(x0);
        // Row 0 lies at the ascent: with an ascent of 30 and the first ink in row 8, the glyph's
        // top is 22 above the baseline.
        glyph.bearingY = static_cast<float>(TTF_FontAscent(font) - y0);
        // Coverage is one alpha byte per pixel, with rows packed without padding.
        glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * glyph.height);
        for (int y = 0; y < glyph.height; ++y)
            for (int x = 0; x < glyph.width; ++x)
                glyph.coverage[static_cast<std::size_t>(y) * glyph.width + x] = alpha(x0 + x, y0 + y);
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return glyph;
}

}  // namespace engine::text
