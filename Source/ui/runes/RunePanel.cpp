/*
 * Builds the rune panel and the row of buff icons in code. Build puts the labels, the progress bar
 * and the button on a card, adds a controller to the panel's root, hands it those widgets and
 * returns it with the panel hidden. BuildBuffRow looks up the scene's buff row and makes a view
 * that follows it.
 */
#include "Source/ui/runes/RunePanel.h"

#include "Engine/core/GameObject.h"
#include "Engine/core/Scene.h"
#include "Source/ui/buffs/BuffRowController.h"
#include "Source/ui/runes/BuffRowView.h"
#include "Source/ui/runes/RuneUIController.h"
#include "Source/views/screens/ScreenKit.h"

RuneUIController* RunePanel::Build(engine::GameObject* canvas) {
    const ScreenKit::Panel panel = ScreenKit::ModalPanel("RunePanel", canvas, "RUNES_TITLE", {WIDTH, HEIGHT}, true);
    engine::GameObject* card = panel.card;
    // The rows are placed downward from the card's top edge, at 120, 215, 290 and 355, while the
    // button is placed from the bottom edge.
    engine::Label* balance = ScreenKit::Text(ScreenKit::Rect("Balance", card, {0.5f, 1}, {0.5f, 1}, {0, -120}, {WIDTH - 120, 80}),
                                             64.0f, engine::TextAnchor::MiddleCenter, {1.0f, 0.93f, 0.72f, 1.0f});
    balance->bold = true;
    balance->wrap = false;
    engine::Label* collectors = ScreenKit::Text(
        ScreenKit::Rect("Collectors", card, {0.5f, 1}, {0.5f, 1}, {0, -215}, {WIDTH - 120, 56}), 38.0f,
        engine::TextAnchor::MiddleCenter);
    collectors->wrap = false;
    engine::Label* progress = ScreenKit::Text(
        ScreenKit::Rect("Progress", card, {0.5f, 1}, {0.5f, 1}, {0, -290}, {WIDTH - 120, 50}), 32.0f,
        engine::TextAnchor::MiddleCenter, ScreenKit::SUB_TEXT_COLOR);
    progress->wrap = false;
    engine::Image* fill = ScreenKit::Bar(ScreenKit::Rect("Mission", card, {0.5f, 1}, {0.5f, 1}, {0, -355}, {WIDTH - 200, 30}),
                                         {0.62f, 0.36f, 0.95f, 1.0f});
    // Made without a caption, since the controller's RefreshCollectors writes it with the current
    // price.
    MButton* buy = ScreenKit::Button(ScreenKit::Rect("BuyCollector", card, {0.5f, 0}, {0.5f, 0}, {0, 50}, {640, 96}), "",
                                     ScreenKit::PRIMARY_COLOR, 34.0f);

    // The controller checks its widget references before use, so it can be added before they are
    // assigned. No badge or bounce parent is set here, so it shows no badge and bounces its own
    // object.
    auto* controller = panel.root->AddComponent<RuneUIController>();
    controller->runeCountText = balance;
    controller->runeCollectorCountText = collectors;
    controller->runeProgressText = progress;
    controller->runeProgressFill = fill;
    controller->buyCollectorButton = buy;
    controller->notifAudioConfig.audioFile = "chime";
    controller->notifAudioConfig.twoD = true;
    ScreenKit::SetPanelShown(panel.root, false);
    return controller;
}

void RunePanel::BuildBuffRow(engine::Scene& scene, engine::GameObject* canvas) {
    BuffRowController* source = scene.FindComponentInChildren<BuffRowController>(true);
    // Room for six icons, one for each row of the buff table: 6 * (84 + 12) = 576 wide, starting
    // 288 left of the middle, which centres the row.
    engine::RectTransform* row = ScreenKit::Rect("BuffIcons", canvas, {0.5f, 1}, {0, 1},
                                                 {-3 * (BuffRowView::ICON_SIZE + BuffRowView::ICON_GAP), -BUFF_ROW_TOP},
                                                 {6 * (BuffRowView::ICON_SIZE + BuffRowView::ICON_GAP), BuffRowView::ICON_SIZE});
    auto* view = row->GetGameObject()->AddComponent<BuffRowView>();
    // May be null, in which case the view shows no icons.
    view->buffRow = source;
    view->contentRoot = row;
}
