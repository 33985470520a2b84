/*
 * Checks how joker types map to materials, icons and colours, how a controller applies that look,
 * and how tooltip text is laid out. ThreeMaterials supplies small pools, and JokerData assigns
 * from them an appearance that must come out the same in every instance. Controllers then tint
 * their own copy of the assigned material, leaving the shared one untouched.
 */
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Source/jokers/Jokers.h"
#include "Source/jokers/ui/JokerController.h"
#include "Source/jokers/ui/JokerControllerHandContainer.h"
#include "Source/jokers/ui/JokerData.h"
#include "tests/Source/jokers/ui/JokerViewFixture.h"

namespace {

// Each call creates new material objects, so materials from two results can only be matched by
// name, while icons and colours compare by value.
JokerData ThreeMaterials() {
    JokerData data;
    for (const char* name : {"A", "B", "C"}) data.backgroundMaterials.push_back(std::make_shared<engine::Material>(name));
    data.icons = {"x", "y", "z", "w"};
    data.backgroundColors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    return data;
}

TEST(JokerVisuals, EveryKindKeepsItsLookAcrossRunsAndMaterialsCycle) {
    JokerData first = ThreeMaterials(), second = ThreeMaterials();
    for (std::int32_t i = 0; i <= JOKER_TYPE_MAX; ++i) {
        const auto kind = static_cast<JokerType>(i);
        EXPECT_EQ(first.GetBackgroundMaterial(kind), first.GetBackgroundMaterial(kind));
        // Materials go round in type order: type 4 gives 4 % 3 = 1, hence "B".
        EXPECT_EQ(first.GetBackgroundMaterial(kind)->GetName(), std::string(1, "ABC"[i % 3])) << i;
        EXPECT_EQ(first.GetTopIcon(kind), second.GetTopIcon(kind)) << i;
        EXPECT_EQ(first.GetBottomIcon(kind), first.GetTopIcon(kind));
        EXPECT_EQ(first.GetColor(kind), second.GetColor(kind)) << i;
    }
    // One entry per type from 0 to JOKER_TYPE_MAX inclusive, and repeated lookups add none.
    EXPECT_EQ(first.GetJokerDatas().size(), static_cast<std::size_t>(JOKER_TYPE_MAX + 1));
    // A type outside the range is not an error: it gets opaque black and no material.
    EXPECT_EQ(first.GetColor(static_cast<JokerType>(999)), engine::Color(0, 0, 0, 1));
    EXPECT_EQ(first.GetBackgroundMaterial(static_cast<JokerType>(999)), nullptr);
}

TEST(JokerVisuals, AnEmptyPoolIsASetUpError) {
    JokerData data = ThreeMaterials();
    data.icons.clear();
    // Only the icons are missing, yet asking for a colour throws, so one empty pool makes the
    // whole look unavailable.
    EXPECT_THROW(data.GetColor(JokerType::None), std::logic_error);
}

TEST(JokerVisuals, IconsShineBrighterThanTheBackgroundUnclamped) {
    const engine::Color brighter = JokerController::Brighten({0.8f, 0.4f, 0.2f, 1.0f}, 1.5f);
    // 0.8 * 1.5 = 1.2 stays above 1, whereas alpha is not scaled at all.
    EXPECT_NEAR(brighter.r, 1.2f, 1e-5f);
    EXPECT_NEAR(brighter.g, 0.6f, 1e-5f);
    EXPECT_NEAR(brighter.b, 0.3f, 1e-5f);
    EXPECT_EQ(brighter.a, 1.0f);
}

TEST(JokerVisuals, BindingTintsAPrivateCopyOfTheSharedMaterial) {
    engine::Application app;
    JokerData data = ThreeMaterials();
    auto* a = engine::GameObject::Create("A")->AddComponent<JokerController>();
    auto* b = engine::GameObject::Create("B")->AddComponent<JokerController>();
    // Both controllers borrow the same data, and it must be set before Bind looks anything up.
    a->jokerData = b->jokerData = &data;
    const auto kind = static_cast<JokerType>(4);
    a->Bind(kind);
    b->Bind(kind);
    EXPECT_NE(a->GetBackground(), b->GetBackground());
    EXPECT_NE(a->GetBackground(), data.GetBackgroundMaterial(kind));
    EXPECT_EQ(a->GetBackground()->GetColor(JokerController::COLOR_PROPERTY), data.GetColor(kind));
    // The shared material never receives the property, which proves the colour was written to the
    // copy alone.
    EXPECT_FALSE(data.GetBackgroundMaterial(kind)->HasColor(JokerController::COLOR_PROPERTY));
    EXPECT_EQ(a->GetTopIcon(), data.GetTopIcon(kind));
}

TEST(JokerVisuals, TooltipHasSevenLinesEvenWithoutADescription) {
    for (std::int32_t i = 0; i <= JOKER_TYPE_MAX; ++i) {
        const IJoker& joker = Jokers::GetJoker(static_cast<JokerType>(i));
        const std::string text = JokerControllerHandContainer::GetTooltipText(joker, std::nullopt);
        std::vector<std::string> lines;
        std::stringstream stream(text);
        // getline reports no extra entry for a final line break, so the last element is the last
        // line with content or an explicit blank before it.
        for (std::string line; std::getline(stream, line, '\n');) lines.push_back(line);
        // Must stop the test on failure, because the checks below index from the end; with seven
        // lines, size - 4 is index 3.
        ASSERT_GE(lines.size(), 7u) << i;
        // rfind limited to position 0 is a starts-with test.
        EXPECT_EQ(lines.front().rfind("<b><size=36>", 0), 0u);
        EXPECT_TRUE(lines[lines.size() - 4].empty()) << "the line before the sell price is empty";
        EXPECT_NE(lines.back().find("</i></size>"), std::string::npos);
    }
}

}  // namespace
