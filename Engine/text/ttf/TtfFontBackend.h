#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/text/FontBackend.h"

typedef struct _TTF_Font TTF_Font;

namespace engine::text {

// The window's fonts through SDL_ttf: DejaVu Sans (regular, bold, oblique) for Latin and
// Cyrillic, and WenQuanYi Micro Hei for every glyph DejaVu lacks (Chinese, Japanese, Korean),
// looked up per character. Game thread only.
class TtfFontBackend : public FontBackend {
public:
    // Where the fonts may be installed: folders holding the DejaVu Sans files, and paths of the
    // WenQuanYi Micro Hei collection, each tried in order.
    struct FontPaths {
        std::vector<std::string> latinFolders;
        std::vector<std::string> cjkFiles;
    };
    static const FontPaths& InstalledPaths();

    // The fonts found on the fixed list of places they are installed to. With one family missing,
    // one log line says so and the other draws everything it can; with neither, one log line says
    // so and the fixed metrics of the null back end are used instead.
    static std::unique_ptr<FontBackend> Create(const FontPaths& paths = InstalledPaths());

    ~TtfFontBackend() override;

    FaceMetrics Metrics(int pixelSize) override;
    GlyphBitmap Rasterize(char32_t codePoint, int pixelSize, bool bold, bool italic) override;

private:
    enum Face { REGULAR, BOLD, ITALIC, BOLD_ITALIC, CJK, FACE_COUNT };

    TtfFontBackend() = default;
    // The face to draw a character with, sized; the style bits it still has to fake.
    TTF_Font* Pick(char32_t codePoint, int pixelSize, bool bold, bool italic, int& style);
    TTF_Font* Sized(Face face, int pixelSize);

    TTF_Font* faces[FACE_COUNT] = {};
    int sizes[FACE_COUNT] = {};
    std::unordered_map<int, FaceMetrics> metrics;
};

}  // namespace engine::text
