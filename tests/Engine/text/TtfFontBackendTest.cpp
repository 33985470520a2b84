#include <filesystem>

#include <gtest/gtest.h>

#include "Engine/text/NullFontBackend.h"
#include "Engine/text/ttf/TtfFontBackend.h"

namespace {

using engine::text::TtfFontBackend;

bool FontsInstalled() {
    return std::filesystem::exists("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf") &&
           std::filesystem::exists("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
}

TEST(TtfFontBackend, DrawsLatinAndFallsBackToTheCjkFontPerGlyph) {
    if (!FontsInstalled()) GTEST_SKIP() << "fonts-dejavu-core and fonts-wqy-microhei are not installed";
    auto backend = TtfFontBackend::Create();
    ASSERT_EQ(dynamic_cast<engine::text::NullFontBackend*>(backend.get()), nullptr);

    const auto metrics = backend->Metrics(32);
    EXPECT_GT(metrics.ascent, 20.0f);
    EXPECT_GT(metrics.lineHeight, metrics.ascent);

    struct Case {
        char32_t codePoint;
        const char* what;
    };
    const Case cases[] = {{U'A', "Latin"}, {U'Ж', "Cyrillic"}, {U'中', "Chinese"}, {U'あ', "Japanese"}, {U'한', "Korean"}};
    for (const Case& c : cases) {
        const auto glyph = backend->Rasterize(c.codePoint, 32, false, false);
        EXPECT_GT(glyph.width, 4) << c.what;
        EXPECT_GT(glyph.height, 4) << c.what;
        EXPECT_GT(glyph.advance, 10.0f) << c.what;
        int inked = 0;
        for (auto coverage : glyph.coverage) inked += coverage > 128;
        EXPECT_GT(inked, 20) << c.what;
    }
    // Bold is drawn wider than regular; a larger size is drawn larger.
    EXPECT_GT(backend->Rasterize(U'W', 32, true, false).advance, backend->Rasterize(U'W', 32, false, false).advance);
    EXPECT_GT(backend->Rasterize(U'W', 64, false, false).height, backend->Rasterize(U'W', 32, false, false).height);
}

}  // namespace
