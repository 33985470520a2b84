/*
 * The upgrade interface is assembled in code, with no scene asset: Build creates the canvases, the
 * bar and its buttons, then the sign, and last the panels, each wired to its button. The panels
 * and the sign are put together while inactive, so their components wake with every field set.
 * Afterwards control runs through click handlers, which hold Refs and look their panel up at the
 * moment of the click.
 */
#include "Source/views/upgrades/UpgradePanels.h"

#include <string>

#include "Engine/core/GameObject.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/HorizontalLayoutGroup.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Label.h"
#include "Engine/ui/RectMask.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/ScrollRect.h"
#include "Source/ui/widgets/MButton.h"
#include "Source/views/upgrades/HandRowUpgradeButtonsInstaller.h"
#include "Source/views/upgrades/UpgradeButtonView.h"
#include "Source/views/upgrades/UpgradeContainerButton.h"
#include "Source/views/upgrades/UpgradeContainerButton3D.h"
#include "Engine/particles/ParticleSystemRenderer.h"
#include "Source/environment/StageLayout.h"
#include "Source/localization/StaticTextLocalizer.h"
#include "Source/ui/goals/AscensionPlatformManager.h"
#include "Source/ui/goals/RunePlatformManager.h"
#include "Source/ui/widgets/CanvasOrder.h"
#include "Source/views/screens/ScreenKit.h"
#include "Source/views/upgrades/UpgradeStorePanel.h"

namespace {

using Kit = ScreenKit;

// The ascension and rune keys serve twice, as bar caption and as panel title. This one is used for
// the panel title alone, because the global button's caption is written by its counter.
constexpr const char* GLOBAL_TITLE_KEY = "UPGRADES_TITLE";
constexpr const char* ASCENSION_TITLE_KEY = "ASCENSION_UPGRADES_TITLE";
constexpr const char* RUNE_TITLE_KEY = "RUNE_UPGRADES_TITLE";
const engine::Color ASCENSION_COLOR{0.55f, 0.36f, 0.85f, 1.0f};
const engine::Color RUNE_COLOR{0.22f, 0.62f, 0.72f, 1.0f};
const engine::Color BADGE_COLOR{0.90f, 0.22f, 0.25f, 1.0f};
const engine::Color TREE_BOARD_COLOR{0.34f, 0.29f, 0.48f, 1.0f};
constexpr float LINE_THICKNESS = 5.0f;
// The tree is laid out in 80-unit buttons; the panel shows it larger, so the names read.
constexpr float TREE_SCALE = 1.45f;

// A coloured bar button; a shade over its colour takes the button's tint, so a dark normal colour
// greys the button out.
MButton* BarButton(engine::GameObject* bar, const std::string& name, engine::Color color)
{
    // The position stays at zero because the layout group on the bar places the buttons; only the
    // size matters here.
    engine::RectTransform* rect = Kit::Rect(name, bar, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f},
                                            {UpgradePanels::BAR_BUTTON_WIDTH, UpgradePanels::BAR_BUTTON_HEIGHT});
    engine::GameObject* object = rect->GetGameObject();
    Kit::RoundedPanel(rect, color);
    engine::Image* shade = Kit::RoundedPanel(Kit::Fill("Shade", object), {1, 1, 1, 1});
    // The shade covers the whole button, so it must leave pointer hits to the coloured panel
    // beneath it.
    shade->raycastTarget = false;
    auto* button = object->AddComponent<MButton>();
    button->targetGraphic = shade;
    // The shade is white, so each tint shows as given: nothing at rest, 12% white on hover, 25%
    // black when pressed and 60% black when disabled. A colour channel of 0.55 thus drops to about
    // 0.22 on a disabled button.
    button->colors.normal = {0, 0, 0, 0};
    button->colors.highlighted = {1, 1, 1, 0.12f};
    button->colors.pressed = {0, 0, 0, 0.25f};
    button->colors.disabled = {0, 0, 0, 0.6f};
    button->activeScale = 0.93f;
    button->hoverScale = 1.04f;
    button->buttonText = Kit::Caption(object, 36.0f);

    // Anchor and pivot are both the top right corner, so the positive offset makes the badge stick
    // out 12 units to the right and 14 above the button.
    engine::RectTransform* badge = Kit::Rect("Badge", object, {1.0f, 1.0f}, {1.0f, 1.0f}, {12.0f, 14.0f}, {56.0f, 44.0f});
    Kit::RoundedPanel(badge, BADGE_COLOR)->raycastTarget = false;
    button->badge = badge->GetGameObject();
    button->badgeText = Kit::Caption(badge->GetGameObject(), 28.0f);
    button->SetBadge("");
    return button;
}

UpgradeStorePanel* StorePanel(engine::GameObject* canvas, UpgradeType type, const std::string& name,
                              const std::string& titleKey)
{
    engine::RectTransform* root = Kit::Fill(name + "Panel", canvas);
    engine::GameObject* object = root->GetGameObject();
    // The panel must be inactive before the tree is added: the tree's OnEnable binds its store and
    // plays the opening sound, and at that point it would still have the default type and no
    // prefabs. UpgradeStorePanel::Open activates it later.
    object->SetActive(false);
    // The dimmer takes presses off the board and closes the panel.
    object->AddComponent<engine::Image>()->color = Kit::DIM_COLOR;
    auto* dimmer = object->AddComponent<engine::Button>();
    auto* panel = object->AddComponent<UpgradeStorePanel>();

    engine::RectTransform* card = Kit::Rect("Card", object, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 10.0f},
                                            {UpgradePanels::PANEL_WIDTH, UpgradePanels::PANEL_HEIGHT});
    Kit::Card(card);

    engine::RectTransform* heading = engine::RectTransform::Create("Title", card->GetGameObject());
    // The two anchors span the card's top edge, so a width delta of 0 means the full card width,
    // while 64 is the actual height because both anchors share one y.
    heading->anchorMin = {0.0f, 1.0f};
    heading->anchorMax = heading->pivot = {1.0f, 1.0f};
    heading->anchoredPosition = {0.0f, -12.0f};
    heading->sizeDelta = {0.0f, 64.0f};
    Kit::Caption(heading->GetGameObject(), 46.0f)->GetGameObject()->AddComponent<StaticTextLocalizer>(titleKey);

    engine::RectTransform* close =
        Kit::Rect("Close", card->GetGameObject(), {1.0f, 1.0f}, {1.0f, 1.0f}, {-18.0f, -16.0f}, {64.0f, 56.0f});
    Kit::RoundedPanel(close, Kit::SECONDARY_COLOR);
    auto* closeButton = close->GetGameObject()->AddComponent<MButton>();
    closeButton->activeScale = 0.9f;
    closeButton->hoverScale = 1.08f;
    closeButton->buttonText = Kit::Caption(close->GetGameObject(), 34.0f);
    closeButton->SetText("\u2716");

    engine::RectTransform* viewport = Kit::Fill("Viewport", card->GetGameObject());
    // With the viewport stretched over the 1700 by 860 card about its centre, these values leave
    // 1660 by 750 units, 95 below the card's top and 15 above its bottom. The title ends 12 + 64 =
    // 76 units down, so 19 units remain between them. Changing the heading's height means changing
    // both values here.
    viewport->anchoredPosition = {0.0f, -40.0f};
    viewport->sizeDelta = {-40.0f, -110.0f};
    // A lighter board under the tree, on which both the black and the white lines read; it takes
    // the pointer so the whole view drags.
    Kit::RoundedPanel(viewport, TREE_BOARD_COLOR);
    viewport->GetGameObject()->AddComponent<engine::RectMask>();
    auto* scroll = viewport->GetGameObject()->AddComponent<engine::ScrollRect>();
    scroll->viewport = viewport;

    engine::RectTransform* content = engine::RectTransform::Create("Tree", viewport->GetGameObject());
    // Anchors and pivot sit at the top centre, so the enlarged tree grows downwards and evenly to
    // both sides, and its first row stays at the top of the viewport. At this scale an 80 unit
    // button covers 116 units of the card.
    content->anchorMin = content->anchorMax = content->pivot = {0.5f, 1.0f};
    content->GetGameObject()->GetTransform().localScale = glm::vec3(TREE_SCALE);
    scroll->content = content;
    auto* tree = content->GetGameObject()->AddComponent<UpgradeGraphRenderer>();
    tree->upgradeType = type;
    tree->nodeParent = content->GetGameObject();
    tree->scrollRect = scroll;
    // The prefabs are factory functions that build a fresh object under the given parent. The
    // button size must equal the NODE_SIZE given to the graph nodes, or the buttons would no
    // longer fit the places laid out for them.
    tree->nodePrefab = [](engine::GameObject& parent) {
        return UpgradeButtonView::Create(parent, {UpgradeGraphRenderer::NODE_SIZE, UpgradeGraphRenderer::NODE_SIZE});
    };
    tree->uILineRendererPrefab = [](engine::GameObject& parent) {
        engine::RectTransform* rect = engine::RectTransform::Create("Line", &parent);
        rect->sizeDelta = {0.0f, 0.0f};
        auto* line = rect->GetGameObject()->AddComponent<UILineRenderer>();
        line->thickness = LINE_THICKNESS;
        // Lines pass between and near the buttons, so they must not catch presses or drags meant
        // for what lies under them.
        line->raycastTarget = false;
        return line;
    };
    panel->tree = tree;

    // The dimmer and the close button share one handler. It holds a Ref rather than the raw
    // pointer, so a click that arrives after the panel is destroyed finds null and does nothing.
    const engine::Ref<UpgradeStorePanel> self(panel);
    const auto closeIt = [self] {
        if (UpgradeStorePanel* live = self.Get()) live->Close();
    };
    dimmer->onClick.Subscribe(closeIt);
    closeButton->onClick.Subscribe(closeIt);
    return panel;
}

// The sign on the coin jar's front: the count of buyable global upgrades on a gold plate that
// pops and sparkles when upgrades become available.
void Sign(engine::Scene& scene)
{
    engine::GameObject* object = scene.CreateObject("UpgradeSign");
    object->GetTransform().localPosition = StageLayout::COIN_JAR_POSITION + UpgradePanels::SIGN_OFFSET;
    // Inactive until its fields are set: the sign's Start takes the plate's current scale as the
    // resting size of the bounce and hands the spring settings to the helper.
    object->SetActive(false);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->sizeDelta = {120.0f, 84.0f};
    // A canvas's rectangle stands at its anchored position; the transform gives only its depth.
    rect->anchoredPosition = glm::vec2(object->GetTransform().localPosition);
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::CanvasRenderMode::WorldSpace;
    canvas->dynamicPixelsPerUnit = 2.0f;

    engine::RectTransform* plate = Kit::Rect("Plate", object, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {120.0f, 84.0f});
    // The scale sits on the plate, which is also the bounce parent, so the bounce works from this
    // value. The 120 by 84 plate comes out at 7.2 by 5.04 world units.
    plate->GetGameObject()->GetTransform().localScale = glm::vec3(UpgradePanels::SIGN_SCALE);
    Kit::RoundedPanel(plate, Kit::PRIMARY_COLOR)->raycastTarget = false;
    // The count stands on the plate's own object, so the plate hides with it while nothing is to buy.
    engine::Label* count = Kit::Text(plate, 56.0f, engine::TextAnchor::MiddleCenter, {0.16f, 0.08f, 0.02f, 1.0f});
    count->bold = true;
    count->wrap = false;

    engine::GameObject* sparkleObject = object->CreateChild("Sparkles");
    // The negative z brings the sparkles in front of the plate, in the same direction in which
    // SIGN_OFFSET moves the sign to the front of the jar.
    sparkleObject->GetTransform().localPosition = {0.0f, 0.0f, -0.5f};
    auto* sparkles = sparkleObject->AddComponent<engine::ParticleSystem>();
    // The sign emits one particle about every 0.15 seconds, so with lives of 0.6 to 1.1 seconds
    // some four to eight of its sparkles are in the air at once. A longer life or a shorter
    // interval thickens the trickle.
    sparkles->startLifetime = engine::MinMax(0.6f, 1.1f);
    sparkles->startSpeed = engine::MinMax(2.0f, 5.0f);
    sparkles->startSize = engine::MinMax(0.3f, 0.7f);
    sparkles->startColorA = {1.0f, 0.92f, 0.55f, 1.0f};
    sparkles->startColorB = {1.0f, 0.75f, 0.30f, 1.0f};
    sparkles->shape = engine::ParticleSystem::Shape::Sphere;
    sparkles->shapeRadius = 2.5f;
    sparkles->endSizeFactor = 0.2f;
    sparkles->endAlphaFactor = 0.0f;
    sparkles->Seed(5);
    sparkleObject->AddComponent<engine::ParticleSystemRenderer>();

    auto* sign = object->AddComponent<UpgradeContainerButton3D>();
    sign->availableText = count;
    sign->availableParticleSystem = sparkles;
    sign->bounceScaleParent = plate->GetGameObject();
    sign->bounceSpringConfig = SpringConfig::Create(180.0f, 12.0f, 1.0f, 0.1f, 1e-3f);
    object->SetActive(true);
}

// Takes the panel as a Ref for the same reason as the close handler: a button that outlives its
// panel must not call into a destroyed object.
void Opens(MButton* button, UpgradeStorePanel* panel)
{
    const engine::Ref<UpgradeStorePanel> target(panel);
    button->onClick.Subscribe([target] {
        if (UpgradeStorePanel* live = target.Get()) live->Open();
    });
}

}  // namespace

void UpgradePanels::Build(engine::Scene& scene)
{
    engine::GameObject* canvasObject = scene.CreateObject(CANVAS_NAME);
    canvasObject->AddComponent<engine::RectTransform>();
    canvasObject->AddComponent<engine::Canvas>()->sortingOrder = CanvasOrder::PANELS;
    canvasObject->AddComponent<HandRowUpgradeButtonsInstaller>();

    // The bar lies on a canvas of its own under every panel, so no open panel shows another's bar.
    engine::GameObject* barCanvas = scene.CreateObject(BAR_CANVAS_NAME);
    barCanvas->AddComponent<engine::RectTransform>();
    barCanvas->AddComponent<engine::Canvas>()->sortingOrder = CanvasOrder::BOARD_INTERFACE;
    // The bar has room for all three buttons: 3 * 310 + 2 * 24 = 978 units.
    engine::RectTransform* bar = Kit::Rect("BottomBar", barCanvas, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, BAR_BOTTOM},
                                           {3 * BAR_BUTTON_WIDTH + 2 * BAR_GAP, BAR_BUTTON_HEIGHT});
    // The buttons that show stand side by side, centred, however many of them the game has opened.
    auto* row = bar->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = BAR_GAP;
    // With two buttons showing, the row takes 2 * 310 + 24 = 644 units, which leaves 167 free on
    // either side.
    row->childAlignment = engine::TextAnchor::MiddleCenter;
    // The global button's caption carries the count of upgrades to buy, kept by its counter.
    MButton* global = BarButton(bar->GetGameObject(), "Upgrades", Kit::PRIMARY_COLOR);
    global->GetGameObject()->AddComponent<UpgradeContainerButton>()->button = global;
    MButton* ascension = BarButton(bar->GetGameObject(), "Ascension", ASCENSION_COLOR);
    ascension->buttonText->GetGameObject()->AddComponent<StaticTextLocalizer>(ASCENSION_TITLE_KEY);
    MButton* runes = BarButton(bar->GetGameObject(), "Runes", RUNE_COLOR);
    runes->buttonText->GetGameObject()->AddComponent<StaticTextLocalizer>(RUNE_TITLE_KEY);

    // The chip and rune stores join the bar as their phases of the game begin.
    GatedObjectManager::Attach<AscensionPlatformManager>(*bar->GetGameObject(), *ascension->GetGameObject());
    GatedObjectManager::Attach<RunePlatformManager>(*bar->GetGameObject(), *runes->GetGameObject());

    Sign(scene);
    // The type decides which store the tree looks up when it binds, so button, type and title key
    // must belong together in each call. The name only labels the object, here "UpgradesPanel".
    Opens(global, StorePanel(canvasObject, UpgradeType::Global, "Upgrades", GLOBAL_TITLE_KEY));
    Opens(ascension, StorePanel(canvasObject, UpgradeType::Ascension, "Ascension", ASCENSION_TITLE_KEY));
    Opens(runes, StorePanel(canvasObject, UpgradeType::Rune, "Runes", RUNE_TITLE_KEY));
}
