/*
 * Assembles the screens and wires them to the buttons that open them. Build creates one canvas for
 * the panels and another for the menu, then for each screen builds the panel, records it in the
 * panels list and connects a menu button. A press goes through a Ref to ScreenPanels into Open,
 * which walks that list and shows the panel whose object name matches while hiding the rest. The
 * names given to the buttons therefore have to agree with the names of the panel objects. Badges
 * belong to the buttons, but some are handed to the screen controllers.
 */
#include "Source/views/screens/ScreenPanels.h"

#include "Engine/core/GameObject.h"
#include "Engine/core/Scene.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/RectTransform.h"
#include "Source/GlobalActionsManager.h"
#include "Source/localization/StaticTextLocalizer.h"
#include "Source/quests/ui/AchievementTrophyController.h"
#include "Source/quests/ui/AchievementUIController.h"
#include "Source/quests/ui/QuestPanels.h"
#include "Source/quests/ui/QuestUIController.h"
#include "Source/ui/goals/Phase3ObjectManager.h"
#include "Source/ui/runes/RunePanel.h"
#include "Source/ui/runes/RuneUIController.h"
#include "Source/ui/stats/StatsPanel.h"
#include "Source/ui/stats/StatsScreenController.h"
#include "Source/ui/widgets/CanvasOrder.h"
#include "Source/views/hud/HudBar.h"
#include "Source/views/screens/ScreenKit.h"
#include "Source/views/settings/SettingsController.h"
#include "Source/views/settings/SettingsManager.h"
#include "Source/views/settings/SettingsPanel.h"

namespace {

// A button of the two-by-two menu in the bottom-left corner that opens panel, with a badge.
MButton* MenuButton(ScreenPanels& screens, engine::GameObject* menu, int index, const std::string& captionKey,
                    const std::string& panel) {
    // Indices run left to right and then down, while y grows upwards from the bottom edge, hence
    // the 1 minus the row. Index 0 lands at (20, 96), index 1 at (232, 96), index 2 at (20, 20)
    // and index 3 at (232, 20).
    const float x = 20.0f + static_cast<float>(index % 2) * (ScreenPanels::MENU_BUTTON_WIDTH + 12.0f);
    const float y = 20.0f + static_cast<float>(1 - index / 2) * (ScreenPanels::MENU_BUTTON_HEIGHT + 12.0f);
    engine::RectTransform* rect = ScreenKit::Rect(panel + "Button", menu, {0, 0}, {0, 0}, {x, y},
                                                  {ScreenPanels::MENU_BUTTON_WIDTH, ScreenPanels::MENU_BUTTON_HEIGHT});
    // The caption starts empty because the localizer added to its label supplies the text.
    MButton* button = ScreenKit::Button(rect, "", ScreenKit::SECONDARY_COLOR, 30.0f);
    button->buttonText->GetGameObject()->AddComponent<StaticTextLocalizer>(captionKey);
    // The badge is centred 10 units left of and 8 below the button's top-right corner. Being 44
    // wide and high, it sticks out 12 units to the right and 14 above.
    engine::RectTransform* badge =
        ScreenKit::Rect("Badge", rect->GetGameObject(), {1, 1}, {0.5f, 0.5f}, {-10, -8}, {44, 44});
    ScreenKit::Card(badge, {0.85f, 0.16f, 0.22f, 1.0f});
    engine::Label* count = ScreenKit::Text(ScreenKit::Fill("Count", badge->GetGameObject()), 28.0f,
                                           engine::TextAnchor::MiddleCenter);
    count->bold = true;
    count->wrap = false;
    // This is the starting text. Build passes the label on to the achievement and rune
    // controllers, while the quest controller gets only the badge object.
    count->SetText("!");
    button->badge = badge->GetGameObject();
    button->badgeText = count;
    badge->GetGameObject()->SetActive(false);
    const engine::Ref<ScreenPanels> owner(&screens);
    // The lambda copies the panel name and holds a Ref, so it depends neither on this call's
    // arguments nor on the screens object still being there.
    button->onClick.Subscribe([owner, panel] {
        if (ScreenPanels* s = owner.Get()) s->Open(panel);
    });
    return button;
}

// The global expedition and view-deck buttons, stacked in the bottom-right corner.
void BuildGlobalActions(engine::GameObject* menu) {
    const glm::vec2 size{ScreenPanels::MENU_BUTTON_WIDTH + 40, ScreenPanels::MENU_BUTTON_HEIGHT};
    engine::GameObject* holder = ScreenKit::Fill("GlobalActions", menu)->GetGameObject();
    // The holder stays inactive while components are added and their fields filled, and is
    // activated as the last step, so that they do not start running half wired.
    holder->SetActive(false);
    MButton* deck = ScreenKit::Button(ScreenKit::Rect("GlobalViewDeck", holder, {1, 0}, {1, 0}, {-20, 20}, size), "",
                                      ScreenKit::SECONDARY_COLOR, 30.0f);
    deck->buttonText->GetGameObject()->AddComponent<StaticTextLocalizer>("GLOBAL_VIEW_DECK_BUTTON");
    // The offset of 32 plus the button height of 64 puts this button 96 units up: the deck
    // button's 20, its height and a gap of 12.
    MButton* main = ScreenKit::Button(ScreenKit::Rect("GlobalExpedition", holder, {1, 0}, {1, 0}, {-20, 32 + size.y}, size),
                                      "", {0.20f, 0.45f, 0.62f, 1.0f}, 30.0f);
    main->buttonText->GetGameObject()->AddComponent<StaticTextLocalizer>("GLOBAL_EXPEDITION_BUTTON");
    auto* expedition = main->GetGameObject()->AddComponent<ExpeditionButton>();
    expedition->expeditionButton = main;
    engine::RectTransform* bar = ScreenKit::Rect("Progress", main->GetGameObject(), {0.5f, 0}, {0.5f, 0}, {0, 6}, {size.x - 24, 8});
    auto* fill = bar->GetGameObject()->AddComponent<engine::Image>();
    fill->type = engine::ImageType::Filled;
    fill->raycastTarget = false;
    fill->SetFillAmount(0);
    expedition->expeditionProgressBar = fill;
    // The bottom-left corner of the options hangs 10 units above the button's top-left corner, so
    // the list opens upwards. Its height is four rows of 64 units, 256 in all, and has to grow
    // with the number of kinds.
    engine::RectTransform* options = ScreenKit::Rect("Options", main->GetGameObject(), {0, 1}, {0, 0}, {0, 10}, {size.x, 4 * 64.0f});
    ScreenKit::Card(options);
    const char* kinds[] = {"EXPEDITION_EXPLORE", "EXPEDITION_DESTROY", "EXPEDITION_MERGE", "EXPEDITION_UPGRADE"};
    // Both arrays are read with the same index, so their order must match: kinds[0] labels the
    // button stored in exploreExpeditionButton, and so on. Reordering only one would put captions
    // on the wrong actions.
    engine::Ref<MButton>* targets[] = {&expedition->exploreExpeditionButton, &expedition->destroyExpeditionButton,
                                       &expedition->mergeExpeditionButton, &expedition->upgradeExpeditionButton};
    for (int i = 0; i < 4; ++i) {
        // Rows are 64 units apart and buttons 56 high, leaving 8 between them. The last starts at
        // -200 and ends at -256, the lower edge of the card.
        MButton* kind = ScreenKit::Button(ScreenKit::Rect(kinds[i], options->GetGameObject(), {0.5f, 1}, {0.5f, 1},
                                                          {0, -8.0f - 64.0f * static_cast<float>(i)}, {size.x - 16, 56}),
                                          "", ScreenKit::SECONDARY_COLOR, 26.0f);
        kind->buttonText->GetGameObject()->AddComponent<StaticTextLocalizer>(kinds[i]);
        *targets[i] = kind;
    }
    options->GetGameObject()->SetActive(false);
    expedition->expeditionOptions = options->GetGameObject();
    // Both buttons start hidden on their own, so activating the holder below does not reveal them.
    // The manager receives references to both.
    main->GetGameObject()->SetActive(false);
    deck->GetGameObject()->SetActive(false);

    auto* manager = holder->AddComponent<GlobalActionsManager>();
    manager->expeditionButton = expedition;
    manager->viewDeckButton = deck;
    holder->SetActive(true);
}

}  // namespace

void ScreenPanels::Build(engine::Scene& scene) {
    HudBar::Build(scene);
    engine::GameObject* canvasObject = scene.CreateObject(CANVAS_NAME);
    canvasObject->AddComponent<engine::RectTransform>();
    canvasObject->AddComponent<engine::Canvas>()->sortingOrder = CanvasOrder::PANELS;
    // The component has to exist before the menu buttons are made, since each of their handlers
    // captures a Ref to it.
    auto* screens = canvasObject->AddComponent<ScreenPanels>();

    // The menu lies on a canvas of its own under every panel, so no open panel shows its buttons.
    engine::GameObject* menuCanvas = scene.CreateObject(MENU_CANVAS_NAME);
    menuCanvas->AddComponent<engine::RectTransform>();
    menuCanvas->AddComponent<engine::Canvas>()->sortingOrder = CanvasOrder::BOARD_INTERFACE;
    engine::RectTransform* menu = ScreenKit::Fill("Menu", menuCanvas);
    SettingsController* settings = SettingsPanel::Build(canvasObject);
    // A panel takes part in Open only once it is in this list; one left out would neither open by
    // name nor close when another opens.
    screens->panels.push_back(settings->GetGameObject());

    QuestUIController* quests = QuestPanels::BuildQuestPanel(canvasObject);
    screens->panels.push_back(quests->GetGameObject());
    // The last argument must equal the name of the quest panel's object. If they differed, a press
    // would hide the listed panels and show none.
    MButton* questButton = MenuButton(*screens, menu->GetGameObject(), 0, "SCREEN_QUESTS_BUTTON", "QuestPanel");
    quests->notificationBadge = questButton->badge;
    // The controller is given the menu button as well as its badge, because the button lies on the
    // other canvas, outside the panel's own hierarchy.
    quests->bounceScaleParent = questButton->GetGameObject();
    quests->notifAudioConfig.audioFile = "chime";
    quests->notifAudioConfig.twoD = true;

    AchievementUIController* achievements = QuestPanels::BuildAchievementPanel(canvasObject);
    screens->panels.push_back(achievements->GetGameObject());
    MButton* trophyButton = MenuButton(*screens, menu->GetGameObject(), 1, "SCREEN_ACHIEVEMENTS_BUTTON", "AchievementPanel");
    achievements->claimableBadge = trophyButton->badge;
    achievements->claimableBadgeText = trophyButton->badgeText;
    // The trophy's glow: a warm halo behind the button while a tier waits.
    engine::RectTransform* halo = ScreenKit::Fill("Glow", trophyButton->GetGameObject(), -6.0f);
    auto* haloImage = halo->GetGameObject()->AddComponent<engine::Image>();
    haloImage->SetSprite("panel-border");
    haloImage->type = engine::ImageType::Sliced;
    haloImage->color = {1.0f, 0.80f, 0.25f, 0.95f};
    haloImage->raycastTarget = false;
    // The halo starts hidden and is handed to the trophy controller as the object to enable. It
    // ignores raycasts, so the button still gets its presses while the halo is lit.
    halo->GetGameObject()->SetActive(false);
    auto* trophy = trophyButton->GetGameObject()->AddComponent<AchievementTrophyController>();
    trophy->enabledIfClaimable = halo->GetGameObject();
    trophy->audioConfigAchClaimable.audioFile = "chime";
    trophy->audioConfigAchClaimable.twoD = true;

    StatsScreenController* stats = StatsPanel::Build(canvasObject);
    screens->panels.push_back(stats->GetGameObject());
    MenuButton(*screens, menu->GetGameObject(), 2, "SCREEN_STATS_BUTTON", "StatsPanel");

    RuneUIController* runes = RunePanel::Build(canvasObject);
    screens->panels.push_back(runes->GetGameObject());
    MButton* runeButton = MenuButton(*screens, menu->GetGameObject(), 3, "SCREEN_RUNES_BUTTON", "RunePanel");
    runes->notificationBadge = runeButton->badge;
    runes->notificationBadgeText = runeButton->badgeText;
    runes->bounceScaleParent = runeButton->GetGameObject();
    // Runes only mean something once the jester phase has begun.
    GatedObjectManager::Attach<Phase3ObjectManager>(*menu->GetGameObject(), *runeButton->GetGameObject());
    RunePanel::BuildBuffRow(scene, menu->GetGameObject());
    BuildGlobalActions(menu->GetGameObject());

    // The gear sits outside the two-by-two grid, as a square in the top-right corner. It is made
    // directly with ScreenKit, so it has no badge, but it opens its panel through the same Open
    // call.
    MButton* gear = ScreenKit::Button(ScreenKit::Rect("SettingsButton", menu->GetGameObject(), {1, 1}, {1, 1}, {-20, -20},
                                                      {MENU_BUTTON_HEIGHT, MENU_BUTTON_HEIGHT}),
                                      "\u2699", ScreenKit::SECONDARY_COLOR, 40.0f);
    const engine::Ref<ScreenPanels> owner(screens);
    gear->onClick.Subscribe([owner] {
        if (ScreenPanels* s = owner.Get()) s->Open("SettingsPanel");
    });

    auto* manager = scene.CreateObject("SettingsManager")->AddComponent<SettingsManager>();
    manager->settingsController = settings;
}

void ScreenPanels::Open(const std::string& name) {
    // Showing and hiding happen in one pass, and panels that no longer exist are skipped. Opening
    // the panel already shown leaves it open, and a name that matches nothing closes them all.
    for (const auto& panel : panels)
        if (engine::GameObject* object = panel.Get()) ScreenKit::SetPanelShown(object, object->GetName() == name);
}
