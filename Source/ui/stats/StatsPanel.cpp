/*
 * Builds the statistics panel's object tree, leaves it hidden and returns its controller. Titles,
 * headings and the scrolling viewport are made here once, while the data rows come from two
 * factory functions handed to the controller, which calls them with a container and a row index
 * whenever it needs more rows. Each factory places its row from that index alone, so indexes have
 * to run up from 0 without repeats. Headings and table rows take their columns from the same
 * offsets, which keeps them aligned.
 */
#include "Source/ui/stats/StatsPanel.h"

#include <string>

#include "Engine/core/GameObject.h"
#include "Engine/ui/RectMask.h"
#include "Engine/ui/ScrollRect.h"
#include "Source/ui/stats/StatsScreenController.h"
#include "Source/views/screens/ScreenKit.h"

namespace {

constexpr float LEFT_WIDTH = 760.0f;
constexpr float RIGHT_WIDTH = 820.0f;
// Offsets and widths go together by index, and the last column ends at 650 + 170 = 820, exactly
// RIGHT_WIDTH. Changing one column means checking its neighbours: column 1 covers 330 to 460 and
// column 2 starts at 470.
constexpr float COLUMN_X[] = {20, 330, 470, 650};
constexpr float COLUMN_WIDTH[] = {300, 130, 170, 170};

// Column 0 holds the name and is left-aligned; the number columns are right-aligned so that their
// ends line up from row to row.
engine::Label* Cell(engine::GameObject* row, int column, float fontSize, engine::Color color) {
    engine::Label* label = ScreenKit::Text(ScreenKit::Rect("Column" + std::to_string(column), row, {0, 0.5f}, {0, 0.5f},
                                                           {COLUMN_X[column], 0}, {COLUMN_WIDTH[column], 50}),
                                           fontSize, column == 0 ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleRight,
                                           color);
    label->wrap = false;
    return label;
}

// Rows are stacked downwards with a gap of 10: index 2 sits at -2 * (140 + 10) = -300. Five rows
// take 4 * 150 + 140 = 740, which fits the 760 of the container made in Build.
StatsTopHandRowController* MakeTopHandRow(engine::GameObject* parent, int index) {
    engine::RectTransform* rect = ScreenKit::Rect("TopHand" + std::to_string(index), parent, {0.5f, 1}, {0.5f, 1},
                                                  {0, -index * (StatsPanel::TOP_ROW_HEIGHT + 10)},
                                                  {LEFT_WIDTH, StatsPanel::TOP_ROW_HEIGHT});
    ScreenKit::Card(rect, ScreenKit::ROW_COLOR);
    engine::GameObject* row = rect->GetGameObject();
    engine::Label* text = ScreenKit::Text(ScreenKit::Rect("HandText", row, {0, 1}, {0, 1}, {20, -6}, {LEFT_WIDTH - 40, 36}),
                                          26.0f, engine::TextAnchor::MiddleLeft);
    text->wrap = false;
    // The strip of cards sits 8 above the bottom edge and is 92 high, reaching 100 of the row's
    // 140; the text line takes the top 42.
    engine::RectTransform* cards = ScreenKit::Rect("Cards", row, {0, 0}, {0, 0}, {20, 8}, {LEFT_WIDTH - 40, 92});
    auto* controller = row->AddComponent<StatsTopHandRowController>();
    controller->handText = text;
    controller->cardsContainer = cards;
    return controller;
}

// Rows repeat every 56 but are 52 high, leaving a gap of 4; index 3 sits at -168. The stripe
// colour alternates with the index, so a row keeps its colour when it is later bound to another
// hand type.
HandTypeStatsRowController* MakeHandTypeRow(engine::GameObject* parent, int index) {
    engine::RectTransform* rect = ScreenKit::Rect("HandType" + std::to_string(index), parent, {0.5f, 1}, {0.5f, 1},
                                                  {0, -index * StatsPanel::TABLE_ROW_HEIGHT},
                                                  {RIGHT_WIDTH, StatsPanel::TABLE_ROW_HEIGHT - 4});
    auto* stripe = rect->GetGameObject()->AddComponent<engine::Image>();
    stripe->SetSprite("panel");
    stripe->type = engine::ImageType::Sliced;
    stripe->color = index % 2 == 0 ? ScreenKit::ROW_COLOR : engine::Color{0.14f, 0.10f, 0.26f, 0.95f};
    stripe->raycastTarget = false;
    engine::GameObject* row = rect->GetGameObject();
    auto* controller = row->AddComponent<HandTypeStatsRowController>();
    controller->handTypeNameText = Cell(row, 0, 28.0f, ScreenKit::TEXT_COLOR);
    controller->handsPlayedText = Cell(row, 1, 28.0f, ScreenKit::SUB_TEXT_COLOR);
    controller->totalEarnedText = Cell(row, 2, 28.0f, ScreenKit::TEXT_COLOR);
    controller->averageEarnedText = Cell(row, 3, 28.0f, ScreenKit::TEXT_COLOR);
    return controller;
}

}  // namespace

StatsScreenController* StatsPanel::Build(engine::GameObject* canvas) {
    const ScreenKit::Panel panel = ScreenKit::ModalPanel("StatsPanel", canvas, "STATS_TITLE", {WIDTH, HEIGHT});
    engine::GameObject* card = panel.card;
    // Both are offsets from the card's centre line. Left is -860 + 40 + 380 = -440 and right is
    // 860 - 40 - 410 = 410, so the halves cover -820 to -60 and 0 to 820, with 60 between them.
    const float left = -WIDTH / 2 + 40 + LEFT_WIDTH / 2;
    const float right = WIDTH / 2 - 40 - RIGHT_WIDTH / 2;

    ScreenKit::LocalizedText(ScreenKit::Rect("BestHandsTitle", card, {0.5f, 1}, {0.5f, 1}, {left, -110}, {LEFT_WIDTH, 50}),
                             "STATS_BEST_HANDS", 34.0f, engine::TextAnchor::MiddleLeft, ScreenKit::PRIMARY_COLOR)
        ->bold = true;
    engine::RectTransform* topHands =
        ScreenKit::Rect("BestHands", card, {0.5f, 1}, {0.5f, 1}, {left, -170}, {LEFT_WIDTH, HEIGHT - 200});
    engine::RectTransform* empty = ScreenKit::Rect("NoBestHands", card, {0.5f, 1}, {0.5f, 1}, {left, -200}, {LEFT_WIDTH, 60});
    ScreenKit::LocalizedText(empty, "STATS_NO_BEST_HANDS", 30.0f, engine::TextAnchor::MiddleCenter, ScreenKit::SUB_TEXT_COLOR);

    ScreenKit::LocalizedText(ScreenKit::Rect("HandTypesTitle", card, {0.5f, 1}, {0.5f, 1}, {right, -110}, {RIGHT_WIDTH, 50}),
                             "STATS_HAND_TYPES", 34.0f, engine::TextAnchor::MiddleLeft, ScreenKit::PRIMARY_COLOR)
        ->bold = true;
    engine::RectTransform* header = ScreenKit::Rect("Header", card, {0.5f, 1}, {0.5f, 1}, {right, -165}, {RIGHT_WIDTH, 44});
    const char* headings[] = {"STATS_COLUMN_HAND", "STATS_COLUMN_PLAYED", "STATS_COLUMN_TOTAL", "STATS_COLUMN_AVERAGE"};
    // Cells are placed as in Cell, from the same column arrays, but hold localized text; the count
    // of 4 has to match the headings and both arrays.
    for (int column = 0; column < 4; ++column) {
        engine::RectTransform* cell = ScreenKit::Rect("Heading" + std::to_string(column), header->GetGameObject(), {0, 0.5f},
                                                      {0, 0.5f}, {COLUMN_X[column], 0}, {COLUMN_WIDTH[column], 44});
        ScreenKit::LocalizedText(cell, headings[column], 26.0f,
                                 column == 0 ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleRight,
                                 ScreenKit::SUB_TEXT_COLOR)
            ->wrap = false;
    }
    engine::RectTransform* viewport =
        ScreenKit::Rect("Viewport", card, {0.5f, 1}, {0.5f, 1}, {right, -195}, {RIGHT_WIDTH, HEIGHT - 230});
    // The content is taller than the viewport, so the mask is what keeps scrolled rows from being
    // drawn over the header.
    viewport->GetGameObject()->AddComponent<engine::RectMask>();
    // Alpha 0 keeps this image invisible while it still covers the whole viewport.
    viewport->GetGameObject()->AddComponent<engine::Image>()->color = {0, 0, 0, 0};
    // The height is fixed here and does not follow the number of rows made: 27 * 56 = 1512,
    // scrolled inside a viewport of 960 - 230 = 730.
    engine::RectTransform* content =
        ScreenKit::Rect("Content", viewport->GetGameObject(), {0.5f, 1}, {0.5f, 1}, {0, 0}, {RIGHT_WIDTH, 27 * TABLE_ROW_HEIGHT});
    auto* scroll = viewport->GetGameObject()->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->viewport = viewport;
    scroll->horizontal = false;

    // The root is inactive before the controller is added, so the containers and factories below
    // are in place by the time showing the panel enables it and OnEnable binds the rows.
    panel.root->SetActive(false);
    auto* controller = panel.root->AddComponent<StatsScreenController>();
    controller->topHandsContainer = topHands;
    controller->noBestHands = empty->GetGameObject();
    controller->handTypeStatsContainer = content;
    controller->makeTopHandRow = MakeTopHandRow;
    controller->makeHandTypeRow = MakeHandTypeRow;
    return controller;
}
