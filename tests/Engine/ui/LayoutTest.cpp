/*
 * Arranges boxes and labels under layout groups, calls LayoutUtility::Apply on the canvas object
 * and compares the resulting positions and sizes. Changes to a group's settings are followed by
 * another Apply before the children are read again. Positions are lower-left corners with y
 * pointing up, so a child at the top of its group has the larger y. The text sizes rest on a font
 * whose letters are half the font size wide.
 */
#include <gtest/gtest.h>

#include "Engine/ui/ContentSizeFitter.h"
#include "Engine/ui/GridLayoutGroup.h"
#include "Engine/ui/HorizontalLayoutGroup.h"
#include "Engine/ui/Label.h"
#include "Engine/ui/LayoutElement.h"
#include "Engine/ui/LayoutUtility.h"
#include "Engine/ui/VerticalLayoutGroup.h"
#include "UiFixture.h"

namespace {

using engine::RectTransform;

class LayoutTest : public uitest::UiFixture {
protected:
    // The lower-left corner of a child in reference units of the canvas.
    static glm::vec2 LowerLeft(RectTransform* rect) { return glm::vec2(rect->GetWorldCorners()[0]); }
};

TEST_F(LayoutTest, HorizontalGroupLinesChildrenUpWithPaddingSpacingAndAlignment) {
    auto* row = Box("row", nullptr, 0, 0, 500, 100);
    auto* group = row->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    group->padding = {10, 10, 5, 5};
    group->spacing = 20;
    RectTransform* a = Box("a", row->GetGameObject(), 0, 0, 50, 40);
    RectTransform* b = Box("b", row->GetGameObject(), 0, 0, 80, 60);
    Box("hidden", row->GetGameObject(), 0, 0, 80, 60)->GetGameObject()->SetActive(false);
    // Neither this box nor the hidden one may take up room. If either did, the positions and the
    // preferred size below would come out different.
    Box("free", row->GetGameObject(), 300, 0, 10, 10)->GetGameObject()->AddComponent<engine::LayoutElement>()->ignoreLayout = true;

    struct Case {
        engine::TextAnchor alignment;
        glm::vec2 a, b;
    };
    // The children and the gap take 50 + 20 + 80 = 150 of the 480 inside the padding. Centred, "a"
    // starts at 10 + 330 / 2 = 175; at the right it starts at 500 - 10 - 150 = 340. At the top its
    // lower edge is 100 - 5 - 40 = 55.
    const Case cases[] = {
        {engine::TextAnchor::UpperLeft, {10, 55}, {80, 35}},
        {engine::TextAnchor::MiddleCenter, {175, 30}, {245, 20}},
        {engine::TextAnchor::LowerRight, {340, 5}, {410, 5}},
    };
    for (const Case& c : cases) {
        group->childAlignment = c.alignment;
        engine::LayoutUtility::Apply(*canvasObject);
        EXPECT_EQ(LowerLeft(a), c.a) << static_cast<int>(c.alignment);
        EXPECT_EQ(LowerLeft(b), c.b) << static_cast<int>(c.alignment);
    }
    // Padding counts towards the preferred size: 20 + 150 across, and 10 plus the taller child's
    // 60 up.
    EXPECT_EQ(group->PreferredSize(*row), glm::vec2(170, 70));
}

TEST_F(LayoutTest, ControlledChildrenTakeTheirPreferredSizesAndShareFreeRoom) {
    auto* column = Box("column", nullptr, 0, 0, 200, 400);
    auto* group = column->GetGameObject()->AddComponent<engine::VerticalLayoutGroup>();
    group->childControlWidth = group->childControlHeight = true;
    group->childForceExpandWidth = true;
    RectTransform* a = Box("a", column->GetGameObject(), 0, 0, 10, 10);
    a->GetGameObject()->AddComponent<engine::LayoutElement>()->preferredHeight = 30;
    RectTransform* b = Box("b", column->GetGameObject(), 0, 0, 10, 10);
    b->GetGameObject()->AddComponent<engine::LayoutElement>()->preferredHeight = 50;
    engine::LayoutUtility::Apply(*canvasObject);
    EXPECT_EQ(a->GetSize(), glm::vec2(200, 30));
    // The column fills from its top edge at 400: 400 - 30 = 370 for "a", then 370 - 50 = 320 for
    // "b".
    EXPECT_EQ(LowerLeft(a), glm::vec2(0, 370));
    EXPECT_EQ(LowerLeft(b), glm::vec2(0, 320));

    group->childForceExpandHeight = true;
    engine::LayoutUtility::Apply(*canvasObject);
    // The preferred heights leave 400 - 80 = 320 free. It is shared equally, 160 to each child,
    // and not in proportion to their heights.
    EXPECT_EQ(a->GetSize(), glm::vec2(200, 190));
    EXPECT_EQ(b->GetSize(), glm::vec2(200, 210));
}

TEST_F(LayoutTest, GridFillsRowsFromTheUpperLeft) {
    auto* grid = Box("grid", nullptr, 0, 0, 340, 400);
    auto* group = grid->GetGameObject()->AddComponent<engine::GridLayoutGroup>();
    group->cellSize = {100, 50};
    group->spacing = {10, 20};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(Box("cell", grid->GetGameObject(), 0, 0, 1, 1));
    engine::LayoutUtility::Apply(*canvasObject);
    // Three columns of 100 with 10 between fit in 340.
    EXPECT_EQ(LowerLeft(cells[0]), glm::vec2(0, 350));
    EXPECT_EQ(LowerLeft(cells[2]), glm::vec2(220, 350));
    // The fourth cell opens the second row, one cell height and one gap lower: 350 - 50 - 20 =
    // 280.
    EXPECT_EQ(LowerLeft(cells[3]), glm::vec2(0, 280));
    EXPECT_EQ(cells[4]->GetSize(), glm::vec2(100, 50));

    group->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    group->constraintCount = 2;
    engine::LayoutUtility::Apply(*canvasObject);
    EXPECT_EQ(LowerLeft(cells[2]), glm::vec2(0, 280));
    // Five cells in two columns need three rows: 2 * 100 + 10 across and 3 * 50 + 2 * 20 up. The
    // grid's actual size of 340 by 400 plays no part.
    EXPECT_EQ(group->PreferredSize(*grid), glm::vec2(210, 190));
}

TEST_F(LayoutTest, ContentSizeFitterGrowsWithItsGroupAndWrappedText) {
    auto* content = Box("content", nullptr, 0, 0, 300, 10);
    auto* group = content->GetGameObject()->AddComponent<engine::VerticalLayoutGroup>();
    group->childControlHeight = group->childControlWidth = group->childForceExpandWidth = true;
    group->spacing = 10;
    auto* fitter = content->GetGameObject()->AddComponent<engine::ContentSizeFitter>();
    // Only the height is fitted. The width stays at 300, and the label needs that width to know
    // where its text wraps and how tall it is.
    fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    auto* label = engine::RectTransform::Create("label", content->GetGameObject())->GetGameObject()->AddComponent<engine::Label>();
    label->fontSize = 20;
    // Thirty letters of 10 in a row of 300 fill one line; sixty wrap to two lines of 24.
    label->SetText(std::string(30, 'a') + " " + std::string(30, 'b'));
    Box("row", content->GetGameObject(), 0, 0, 10, 10)->GetGameObject()->AddComponent<engine::LayoutElement>()->preferredHeight = 40;
    engine::LayoutUtility::Apply(*canvasObject);
    // Two lines of text, the spacing and the row's preferred height add up to 98, in place of the
    // 10 the box began with.
    EXPECT_EQ(content->GetSize(), glm::vec2(300, 48 + 10 + 40));
}

TEST_F(LayoutTest, TextFittedToItsWidthStaysOnOneLineAtAnyWindowSize) {
    // At 1280x720 a size-22 glyph is drawn at 15 pixels, a little wider than 22 reference units
    // would suggest; the fit must measure what is drawn.
    engine::Camera::Main().SetPixelSize(1280, 720);
    // The window has just changed size, so the canvas must take up its new rectangle and scale
    // before anything is laid out.
    canvas->UpdateRootRect();
    auto* rect = engine::RectTransform::Create("label", canvasObject);
    auto* label = rect->GetGameObject()->AddComponent<engine::Label>();
    label->fontSize = 22;
    label->SetText("abc def ghi");
    rect->GetGameObject()->AddComponent<engine::ContentSizeFitter>()->horizontalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    engine::LayoutUtility::Apply(*canvasObject);
    // The layout is asked for at the canvas scale, as it would be drawn. 22 * 2/3 is about 14.7,
    // drawn at 15, which is 22.5 in reference units. A width measured at 22 would be slightly too
    // narrow, and the last word would wrap.
    EXPECT_EQ(label->GetLayout(canvas->GetScaleFactor()).lines.size(), 1u);
    engine::Camera::Main().SetPixelSize(1920, 1080);
}

}  // namespace
