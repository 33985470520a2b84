/*
 * Times rich-text layout over a fixed set of generated tooltips. The strings are built once,
 * before timing, and each is laid out once untimed, so the loop measures layout with glyphs
 * already cached. Each iteration then lays out one tooltip, cycling through the set and reusing a
 * single result object.
 */
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Engine/text/TextLayout.h"

namespace {

// Tooltips as the game builds them: a sized, bold title and eleven lines of mixed markup, numbers
// with no-break spaces and inline icons, each one different (seeded), laid out at 600 wide.
std::vector<std::string> MakeTooltips(int count) {
    // The literal 22 passed to pick below is the length of this table, so change both together.
    static const char* const WORDS[] = {"Pair",  "of",     "Kings", "pays",   "chips", "for",    "every", "card",
                                        "flip",  "bonus",  "the",   "jester", "takes", "double", "rune",  "gold",
                                        "level", "hand",   "ace",   "multiplier", "upgrade", "expedition"};
    std::mt19937 random(12345);
    // Returns 0 to n - 1; n must be above zero, since it is the divisor.
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    std::vector<std::string> tooltips;
    for (int t = 0; t < count; ++t) {
        std::string text = "<size=130%><b>" + std::string(WORDS[pick(22)]) + " " + WORDS[pick(22)] + "</b></size>";
        for (int line = 0; line < 11; ++line) {
            text += "\n";
            const int words = 4 + pick(6);
            for (int w = 0; w < words; ++w) {
                if (w) text += " ";
                // Values 3 to 5 reach the default, so about half the words are plain.
                switch (pick(6)) {
                    // The literal is split because a hex escape takes every hex digit after it,
                    // and would swallow the zeros.
                    case 0: text += "<color=#FFD24A>" + std::to_string(pick(1000)) + "\xC2\xA0" "000</color>"; break;
                    case 1: text += "<sprite name=\"gold\">"; break;
                    case 2: text += "<i>" + std::string(WORDS[pick(22)]) + "</i>"; break;
                    default: text += WORDS[pick(22)]; break;
                }
            }
        }
        tooltips.push_back(std::move(text));
    }
    return tooltips;
}

void BM_TooltipLayout(benchmark::State& state) {
    const std::vector<std::string> tooltips = MakeTooltips(64);
    engine::text::LayoutSettings settings;
    settings.style.size = 28.0f;
    settings.maxWidth = 600.0f;
    settings.pixelsPerUnit = 2.0f / 3.0f;  // a 1280x720 window
    engine::text::TextLayoutResult result;
    for (const std::string& text : tooltips) engine::text::TextLayout::Layout(text, settings, result);  // cache the glyphs

    std::size_t next = 0;
    for (auto _ : state) {
        engine::text::TextLayout::Layout(tooltips[next], settings, result);
        benchmark::DoNotOptimize(result.glyphs.data());
        next = (next + 1) % tooltips.size();
    }
    // Counts the lines of the last tooltip laid out, not an average.
    state.counters["lines"] = static_cast<double>(result.lines.size());
}
BENCHMARK(BM_TooltipLayout)->Unit(benchmark::kMicrosecond);

}  // namespace
