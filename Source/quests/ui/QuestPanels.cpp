/*
 * Builds the object trees of the two panels in code and wires the created parts into their
 * controllers. Both panels get their rows from MakeRow: the quest panel makes a fixed number up
 * front, while the achievement panel hands its controller a function that makes them on demand
 * inside a scroll area. Objects are switched off while their controller is added and wired, and
 * both panels are left hidden.
 */
#include "Source/quests/ui/QuestPanels.h"

#include <string>

#include "Engine/core/GameObject.h"
#include "Engine/ui/RectMask.h"
#include "Engine/ui/ScrollRect.h"
#include "Source/quests/ui/AchievementUIController.h"
#include "Source/quests/ui/QuestUIController.h"
#include "Source/views/screens/ScreenKit.h"

namespace {

constexpr float BUTTON_HEIGHT = 72.0f;
constexpr float PRIMARY_WIDTH = 260.0f;

}  // namespace

QuestRowUIController* QuestPanels::MakeRow(engine::GameObject* parent, int index) {
    // Rows hang from the top of the parent, 110 apart, so index 2 sits at y = -220.
    // AchievementUIController::ROW_HEIGHT is this same step and sizes the scroll content; the two
    // must change together.
    const float step = ROW_HEIGHT + 10.0f;
    engine::RectTransform* rect = ScreenKit::Rect("QuestRow" + std::to_string(index), parent, {0.5f, 1}, {0.5f, 1},
                                                  {0, -index * step}, {ROW_WIDTH, ROW_HEIGHT});
    ScreenKit::Card(rect, ScreenKit::ROW_COLOR);
    engine::GameObject* row = rect->GetGameObject();
    // Inactive until the end of the method, so the controller is not enabled before its parts are
    // set.
    row->SetActive(false);
    auto* controller = row->AddComponent<QuestRowUIController>();

    auto* icon = ScreenKit::Rect("Icon", row, {0, 0.5f}, {0, 0.5f}, {20, 0}, {60, 60})->GetGameObject()->AddComponent<engine::Image>();
    icon->SetSprite("rune");
    icon->raycastTarget = false;
    controller->icon = icon;

    // What is left for the text after the icon side, both buttons and some spacing: 1300 - 100 -
    // 260 - 240 - 60 = 640.
    const float textWidth = ROW_WIDTH - 100 - PRIMARY_WIDTH - 240 - 60;
    engine::Label* objective = ScreenKit::Text(ScreenKit::Rect("Objective", row, {0, 0.5f}, {0, 0.5f}, {100, 0}, {textWidth, ROW_HEIGHT - 12}),
                                               30.0f, engine::TextAnchor::MiddleLeft);
    controller->objectiveText = objective;

    engine::RectTransform* secondaryRect =
        ScreenKit::Rect("Secondary", row, {1, 0.5f}, {1, 0.5f}, {-16, 0}, {QuestRowUIController::OFFERED_SECONDARY_WIDTH, BUTTON_HEIGHT});
    controller->secondaryButton = ScreenKit::Button(secondaryRect, "", ScreenKit::SECONDARY_COLOR, 30.0f);
    controller->secondaryButtonLayoutElement = secondaryRect;
    // Starts to the left of the wide secondary button: its 16 margin, its 240 width and a 12 gap
    // put the right edge at -268. These numbers match OFFERED_SECONDARY_WIDTH and BUTTON_GAP, from
    // which SetSecondaryWidth later recomputes the place.
    controller->primaryButton =
        ScreenKit::Button(ScreenKit::Rect("Primary", row, {1, 0.5f}, {1, 0.5f}, {-16 - 240 - 12, 0}, {PRIMARY_WIDTH, BUTTON_HEIGHT}), "",
                          ScreenKit::PRIMARY_COLOR, 30.0f);

    // The text stands on the row's middle line and the bar hangs 8 below it, so the two don't
    // overlap. They share the space of the objective and buttons, which Bind hides while a slot is
    // filling.
    engine::Label* filling = ScreenKit::Text(ScreenKit::Rect("Filling", row, {0.5f, 0.5f}, {0.5f, 0}, {0, 0}, {ROW_WIDTH - 80, 44}),
                                             30.0f, engine::TextAnchor::LowerCenter, ScreenKit::SUB_TEXT_COLOR);
    filling->wrap = false;
    controller->fillingText = filling;
    engine::RectTransform* bar = ScreenKit::Rect("FillBar", row, {0.5f, 0.5f}, {0.5f, 1}, {0, -8}, {ROW_WIDTH - 200, 22});
    controller->questFillProgressImage = ScreenKit::Bar(bar, ScreenKit::PRIMARY_COLOR);
    // The container is the whole bar, so hiding it takes the background away along with the fill.
    controller->questFillContainer = bar->GetGameObject();
    row->SetActive(true);
    return controller;
}

QuestUIController* QuestPanels::BuildQuestPanel(engine::GameObject* canvas) {
    // Five rows give 140 + 5 * 110 + 30 = 720. The list below is 150 shorter, 570, which holds the
    // 550 the rows take up.
    const float height = 140 + QUEST_ROWS * (ROW_HEIGHT + 10) + 30;
    const ScreenKit::Panel panel = ScreenKit::ModalPanel("QuestPanel", canvas, "QUESTS_TITLE", {PANEL_WIDTH, height}, true);
    engine::RectTransform* list = ScreenKit::Rect("Rows", panel.card, {0.5f, 1}, {0.5f, 1}, {0, -120}, {ROW_WIDTH, height - 150});
    panel.root->SetActive(false);
    auto* controller = panel.root->AddComponent<QuestUIController>();
    for (int i = 0; i < QUEST_ROWS; ++i) controller->questRows.emplace_back(MakeRow(list->GetGameObject(), i));
    ScreenKit::SetPanelShown(panel.root, false);
    return controller;
}

AchievementUIController* QuestPanels::BuildAchievementPanel(engine::GameObject* canvas) {
    const glm::vec2 size{PANEL_WIDTH, 920};
    const ScreenKit::Panel panel = ScreenKit::ModalPanel("AchievementPanel", canvas, "ACHIEVEMENTS_TITLE", size, true);
    engine::RectTransform* viewport = ScreenKit::Rect("Viewport", panel.card, {0.5f, 1}, {0.5f, 1}, {0, -115}, {ROW_WIDTH + 20, size.y - 250});
    viewport->GetGameObject()->AddComponent<engine::RectMask>();
    // Fully transparent: it draws nothing, but gives the viewport a surface the pointer can hit,
    // also between the rows.
    auto* hit = viewport->GetGameObject()->AddComponent<engine::Image>();
    hit->color = {0, 0, 0, 0};
    // Starts with no height; AchievementUIController::Bind sets it as rows are added. The pivot at
    // the top makes it grow downwards.
    engine::RectTransform* content = ScreenKit::Rect("Content", viewport->GetGameObject(), {0.5f, 1}, {0.5f, 1}, {0, 0}, {ROW_WIDTH + 20, 0});
    auto* scroll = viewport->GetGameObject()->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->viewport = viewport;
    scroll->horizontal = false;

    MButton* claimAll = ScreenKit::Button(ScreenKit::Rect("ClaimAll", panel.card, {0.5f, 0}, {0.5f, 0}, {140, 30}, {420, 84}), "",
                                          ScreenKit::PRIMARY_COLOR, 34.0f);
    // The label ends at -90 and the button, 420 wide around 140, begins at -70, which leaves a gap
    // of 20 between them.
    ScreenKit::LocalizedText(ScreenKit::Rect("ClaimAllLabel", panel.card, {0.5f, 0}, {1, 0}, {-90, 30}, {400, 84}),
                             "ACHIEVEMENTS_CLAIM_ALL", 36.0f, engine::TextAnchor::MiddleRight)
        ->wrap = false;

    panel.root->SetActive(false);
    auto* controller = panel.root->AddComponent<AchievementUIController>();
    controller->questRowParent = content;
    controller->claimAllButton = claimAll;
    // The number of children before the new row is its index: 0 for the first, 1 for the next.
    // This holds only while the content has no children other than rows.
    controller->makeRow = [](engine::GameObject* parent) {
        return MakeRow(parent, static_cast<int>(parent->GetChildCount()));
    };
    ScreenKit::SetPanelShown(panel.root, false);
    return controller;
}
