/*
 * Runs TtfFontBackend against real font files and checks the measurements, pixels and log messages
 * it produces. Because results depend on what the machine has installed, each test first asks
 * FontsInstalled and skips if either font is absent. The first test uses the default paths, while
 * the other two pass Create altered paths to see how it copes with absent or unreadable files.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "Engine/core/LogCapture.h"
#include "Engine/io/TemporaryFolder.h"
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
    // Create can hand back a NullFontBackend when no font loads, so this rules that out before
    // anything is measured.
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
        // A glyph with a size but no ink would pass the checks above, so pixels more than about
        // half covered are counted too.
        int inked = 0;
        for (auto coverage : glyph.coverage) inked += coverage > 128;
        EXPECT_GT(inked, 20) << c.what;
    }
    // Bold is drawn wider than regular; a larger size is drawn larger.
    EXPECT_GT(backend->Rasterize(U'W', 32, true, false).advance, backend->Rasterize(U'W', 32, false, false).advance);
    EXPECT_GT(backend->Rasterize(U'W', 64, false, false).height, backend->Rasterize(U'W', 32, false, false).height);
}

TEST(TtfFontBackend, AMissingFontFamilyLogsOnceAndFallsBack) {
    if (!FontsInstalled()) GTEST_SKIP() << "fonts-dejavu-core and fonts-wqy-microhei are not installed";
    const auto& installed = TtfFontBackend::InstalledPaths();
    using Paths = TtfFontBackend::FontPaths;
    struct Case {
        const char* what;
        Paths paths;
        bool nullMetrics;
        spdlog::level::level_enum level;
    };
    // Only the loss of both families leads to the null font and an error. With one family left the
    // real backend stays in use and a warning is logged.
    const Case cases[] = {
        {"neither", Paths{{"/nonexistent"}, {"/nonexistent/wqy.ttc"}}, true, spdlog::level::err},
        {"no Latin", Paths{{"/nonexistent"}, installed.cjkFiles}, false, spdlog::level::warn},
        {"no CJK", Paths{installed.latinFolders, {}}, false, spdlog::level::warn},
    };
    for (const Case& c : cases) {
        // The capture has to exist before Create runs, since the messages counted below come from
        // choosing the fonts.
        engine::LogCapture log;
        auto backend = TtfFontBackend::Create(c.paths);
        EXPECT_EQ(dynamic_cast<engine::text::NullFontBackend*>(backend.get()) != nullptr, c.nullMetrics) << c.what;
        EXPECT_EQ(log.CountAtLeast(spdlog::level::warn), 1u) << c.what;
        // For the "neither" case this shows that the single message counted above is an error and
        // not a mere warning.
        EXPECT_EQ(log.CountAtLeast(c.level), 1u) << c.what;
        // Whatever is missing, every character still gets a glyph or a box.
        for (char32_t codePoint : {U'A', U'中'}) EXPECT_GT(backend->Rasterize(codePoint, 24, false, false).advance, 0.0f) << c.what;
    }
}

TEST(TtfFontBackend, AnUnreadableFontFileIsPassedOver) {
    if (!FontsInstalled()) GTEST_SKIP() << "fonts-dejavu-core and fonts-wqy-microhei are not installed";
    engine::TemporaryFolder folder;
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // Create looks at the file.
    std::ofstream(folder.Path() / "DejaVuSans.ttf") << "not a font";
    TtfFontBackend::FontPaths paths = TtfFontBackend::InstalledPaths();
    // The bad folder goes in front of the installed ones, so that a good font still follows it in
    // the list. The paths are a copy, which leaves the installed list as it was.
    paths.latinFolders.insert(paths.latinFolders.begin(), folder.Path().string());
    engine::LogCapture log;
    auto backend = TtfFontBackend::Create(paths);
    EXPECT_EQ(log.CountAtLeast(spdlog::level::warn), 0u);
    EXPECT_GT(backend->Rasterize(U'A', 24, false, false).width, 4);
}

}  // namespace
