/*
 * Assembles a joker shop with its toggle button, a deck viewer and a card picker on one canvas.
 * Each builder makes its root inactive, adds the controllers, fills in their references and prefab
 * functions, and only then lets anything wake, so no controller starts with half its fields set.
 * The viewer and picker roots are activated at the end of their builders, while the shop root is
 * left inactive. Tile makes the card tiles for the viewer and the picker, and MakeTile offers the
 * small size to other code.
 */
#include "Source/views/jokers/JokerPanels.h"

#include <string>

#include "Engine/core/GameObject.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/GridLayoutGroup.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Label.h"
#include "Engine/ui/RectMask.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/ScrollRect.h"
#include "Source/CardPickerChestController.h"
#include "Source/CardPickerController.h"
#include "Source/DeckViewerCardContainer.h"
#include "Source/DeckViewerController.h"
#include "Source/jokers/JokerShopManager.h"
#include "Source/jokers/ui/JokerController.h"
#include "Source/jokers/ui/JokerControllerShopContainer.h"
#include "Source/jokers/ui/JokerShopController.h"
#include "Source/localization/StaticTextLocalizer.h"
#include "Source/ui/widgets/CanvasOrder.h"
#include "Source/ui/widgets/MButton.h"
#include "Source/views/handrow/HandRowControlsInstaller.h"
#include "Source/views/jokers/DeckViewerLayout.h"
#include "Source/views/jokers/JokerShopToggle.h"
#include "Source/views/jokers/JokerViewKit.h"

namespace {

// The viewer's tiles, its grid cells and the layout's line height all derive from this size, so
// they stay in step when it changes.
constexpr glm::vec2 TILE_SIZE{96.0f, 134.0f};
constexpr glm::vec2 PICK_TILE_SIZE{150.0f, 210.0f};
const engine::Color CREAM{0.98f, 0.95f, 0.86f, 1.0f};
const engine::Color INK{0.12f, 0.08f, 0.16f, 1.0f};
const engine::Color GOLD{1.0f, 0.80f, 0.25f, 1.0f};

using Kit = JokerViewKit;

// Returns the root still inactive. The caller adds controllers, sets their fields and activates it
// last. The dim is the first child, so everything the caller adds comes after it.
engine::GameObject* FullScreen(const char* name, engine::GameObject* canvas)
{
    engine::RectTransform* rect = engine::RectTransform::Create(name, canvas);
    rect->StretchToParent();
    engine::GameObject* object = rect->GetGameObject();
    object->SetActive(false);
    engine::RectTransform* dim = engine::RectTransform::Create("Dim", object);
    dim->StretchToParent();
    dim->GetGameObject()->AddComponent<engine::Image>()->color = Kit::DIM_COLOR;
    return object;
}

// y counts from the panel's top edge, so a negative value moves the title down into the panel.
engine::Label* Title(engine::GameObject* panel, const std::string& text, float y)
{
    engine::RectTransform* rect = Kit::Rect("Title", panel, {0.5f, 1.0f}, {0, y}, {1400, 70});
    engine::Label* label = rect->GetGameObject()->AddComponent<engine::Label>();
    label->fontSize = 44;
    label->bold = true;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = Kit::TEXT_COLOR;
    label->raycastTarget = false;
    label->SetText(text);
    return label;
}

// Shows key in the player's language on label's object, following every change of locale.
void Localize(engine::Label* label, const char* key)
{
    label->GetGameObject()->AddComponent<StaticTextLocalizer>(key);
}

// Closing only deactivates the target, which keeps its contents for the next showing. The Ref is
// tested at each click, as the button may outlive the target.
void CloseOn(MButton* button, engine::GameObject* target)
{
    button->onClick.Subscribe([ref = engine::Ref<engine::GameObject>(target)] {
        if (engine::GameObject* live = ref.Get()) live->SetActive(false);
    });
}

// activeAtOnce false leaves the tile inactive for its owner to show, as the deck viewer shows only
// the tiles within its viewport.
DeckViewerCardContainer* Tile(engine::GameObject& parent, glm::vec2 size, bool activeAtOnce = true)
{
    // The nesting is Tile, Translate, Flip, then Selected and Face. Moving and flipping act on
    // separate pivots, while the button and its hit area stay on the root and keep their place.
    engine::RectTransform* rect = engine::RectTransform::Create("Tile", &parent);
    rect->sizeDelta = size;
    engine::GameObject* object = rect->GetGameObject();
    // Inactive while it is put together, so its components do not wake before their references are
    // set.
    object->SetActive(false);
    auto* hit = object->AddComponent<engine::Image>();
    // A transparent image gives the button its hit area, since the marker and the face both have
    // raycasts off.
    hit->color = {0, 0, 0, 0};
    auto* tile = object->AddComponent<DeckViewerCardContainer>();
    auto* button = object->AddComponent<MButton>();
    button->activeScale = 0.95f;
    button->hoverScale = 1.04f;
    tile->button = button;
    engine::RectTransform* translate = engine::RectTransform::Create("Translate", object);
    translate->StretchToParent();
    tile->translatePivot = translate;
    engine::RectTransform* flip = engine::RectTransform::Create("Flip", translate->GetGameObject());
    flip->StretchToParent();
    tile->flipPivot = flip->GetGameObject();
    engine::RectTransform* mark = engine::RectTransform::Create("Selected", flip->GetGameObject());
    mark->StretchToParent();
    // The marker is 12 units larger than the tile, 108 by 146 for the small one, and so stands out
    // 6 units on each side. It is created before the face, which covers its middle and leaves a
    // golden rim.
    mark->sizeDelta = {12, 12};
    Kit::Panel(mark->GetGameObject(), GOLD, false)->raycastTarget = false;
    tile->selectedIndicator = mark->GetGameObject();
    engine::RectTransform* face = engine::RectTransform::Create("Face", flip->GetGameObject());
    face->StretchToParent();
    Kit::Panel(face->GetGameObject(), CREAM, false)->raycastTarget = false;
    // The font follows the tile's width: 28.8 for a tile 96 wide, 45 for one 150 wide.
    engine::Label* text = Kit::Caption(face->GetGameObject(), size.x * 0.3f, engine::TextAnchor::MiddleCenter);
    text->color = INK;
    text->bold = true;
    tile->faceText = text;
    mark->GetGameObject()->SetActive(false);
    if (activeAtOnce) object->SetActive(true);
    return tile;
}

// Fixes the size, so that the function has the single-parameter form cardContainerPrefab takes.
DeckViewerCardContainer* PickTile(engine::GameObject& parent) { return Tile(parent, PICK_TILE_SIZE); }

void BuildDeckViewer(engine::GameObject* canvas)
{
    engine::GameObject* screen = FullScreen("DeckViewer", canvas);
    engine::RectTransform* panel = Kit::Rect("Panel", screen, {0.5f, 0.5f}, {0, 0}, {1640, 900});
    Kit::Panel(panel->GetGameObject(), Kit::PANEL_COLOR);
    Localize(Title(panel->GetGameObject(), "", -20), "DECK_VIEWER_TITLE");
    engine::RectTransform* viewport = Kit::Rect("Viewport", panel->GetGameObject(), {0.5f, 0.5f}, {0, -20}, {1560, 760});
    viewport->GetGameObject()->AddComponent<engine::Image>()->color = {0, 0, 0, 0.001f};
    viewport->GetGameObject()->AddComponent<engine::RectMask>();
    // The height of 760 is only a starting value; DeckViewerLayout sets it each frame to the sum
    // of the rows and gaps.
    engine::RectTransform* content = Kit::Rect("Content", viewport->GetGameObject(), {0.5f, 1.0f}, {0, 0}, {1560, 760});
    auto* scroll = panel->GetGameObject()->AddComponent<engine::ScrollRect>();
    scroll->viewport = viewport;
    scroll->content = content;
    // Content and viewport are both 1560 wide, so there is nothing to scroll sideways.
    scroll->horizontal = false;

    auto* viewer = screen->AddComponent<DeckViewerController>();
    viewer->cardContainerPrefab = [](engine::GameObject& parent) { return Tile(parent, TILE_SIZE, false); };
    auto* layout = screen->AddComponent<DeckViewerLayout>();
    layout->content = content;
    layout->viewport = viewport;
    // Each inner list is one row of the viewer: the first four suits have a row each and the last
    // four share the fifth.
    const std::vector<std::vector<Suit>> suits = {{Suit::Club}, {Suit::Heart}, {Suit::Diamond}, {Suit::Spade},
                                                  {Suit::Baton, Suit::Cup, Suit::Coin, Suit::Sword}};
    // Runs once more than there are suit lists. With five lists i goes from 0 to 5, and the sixth
    // row gets no suits but takes the wildcards; the bounds test below keeps suits[5] from being
    // read.
    for (std::size_t i = 0; i <= suits.size(); ++i) {
        engine::RectTransform* rowRect = Kit::Rect("Row", content->GetGameObject(), {0.5f, 1.0f}, {0, 0}, {1540, TILE_SIZE.y});
        auto* grid = rowRect->GetGameObject()->AddComponent<engine::GridLayoutGroup>();
        grid->cellSize = TILE_SIZE;
        grid->spacing = {10, 10};
        grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = JokerPanels::DECK_COLUMNS;
        DeckViewerRowInfo row;
        row.container = rowRect->GetGameObject();
        if (i < suits.size()) row.suits = suits[i];
        row.forWildcard = i == suits.size();
        // The viewer and the layout hold the same row objects. The layout stacks them in the order
        // of this loop, so that order is the one seen from top to bottom.
        viewer->rows.push_back(row);
        layout->rows.emplace_back(rowRect);
    }
    // Tile height plus the grid's vertical spacing: 134 + 10 = 144, so a row of three lines is 432
    // tall. This and the column count must match the grid settings above, or the layout would size
    // rows wrongly and switch off tiles that are in view.
    layout->cellHeight = TILE_SIZE.y + 10;
    layout->columns = JokerPanels::DECK_COLUMNS;
    MButton* close = Kit::Button(panel->GetGameObject(), "Close", Kit::SECONDARY_COLOR, {1.0f, 1.0f}, {-20, -20}, {160, 60}, 28);
    Localize(close->buttonText.Get(), "DECK_VIEWER_CLOSE");
    CloseOn(close, screen);
    // Comes last, so the viewer and the layout wake with all their rows in place.
    screen->SetActive(true);
}

// Builds the tile grid with its buttons, then the chest staging below it. The picker holds the
// chest controller, which in turn holds the pivots, stagings and merged card, so all of these are
// linked before the screen is activated.
void BuildPicker(engine::GameObject* canvas)
{
    engine::GameObject* screen = FullScreen("CardPicker", canvas);
    engine::RectTransform* panel = Kit::Rect("Panel", screen, {0.5f, 0.5f}, {0, 0}, {1500, 900});
    Kit::Panel(panel->GetGameObject(), Kit::PANEL_COLOR);
    auto* picker = screen->AddComponent<CardPickerController>();
    // Gets no localizer, unlike the deck viewer's title; the label is handed to the picker
    // instead.
    picker->titleText = Title(panel->GetGameObject(), "", -24);
    engine::RectTransform* tiles = Kit::Rect("Tiles", panel->GetGameObject(), {0.5f, 1.0f}, {0, -120}, {1400, 460});
    auto* grid = tiles->GetGameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = PICK_TILE_SIZE;
    grid->spacing = {24, 24};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    // Seven columns take 7 * 150 + 6 * 24 = 1194 of the 1400 units, and two lines take 2 * 210 +
    // 24 = 444 of the 460, so up to 14 tiles fit in the area.
    grid->constraintCount = 7;
    picker->container = tiles->GetGameObject();
    picker->cardContainerPrefab = PickTile;
    // This button and the next are 300 wide with centres 400 apart, which leaves 100 units between
    // them.
    picker->acceptButton = Kit::Button(panel->GetGameObject(), "Take", Kit::PRIMARY_COLOR, {0.5f, 0.0f}, {200, 30}, {300, 80}, 32);
    picker->discardButton = Kit::Button(panel->GetGameObject(), "None", Kit::SECONDARY_COLOR, {0.5f, 0.0f}, {-200, 30}, {300, 80}, 32);
    picker->viewDeckButton = Kit::Button(panel->GetGameObject(), "Deck", Kit::SECONDARY_COLOR, {1.0f, 0.0f}, {-30, 30}, {180, 80}, 30);
    Localize(picker->viewDeckButton->buttonText.Get(), "HAND_ROW_DECK_BUTTON");

    // The staging sits in the panel's lower middle, where the hidden tiles wait.
    engine::RectTransform* stage = Kit::Rect("Stage", panel->GetGameObject(), {0.5f, 0.0f}, {0, 130}, {260, 240});
    engine::GameObject* stageObject = stage->GetGameObject();
    stageObject->SetActive(false);
    // Transparent, but it gives the whole stage a hit area; the chest and staging panels have
    // raycasts off and let presses through.
    stageObject->AddComponent<engine::Image>()->color = {0, 0, 0, 0};
    auto* chest = stageObject->AddComponent<CardPickerChestController>();
    engine::RectTransform* chestPivot = Kit::Rect("ChestPivot", stageObject, {0.5f, 0.5f}, {0, 0}, {220, 170});
    // One object serves as both pivot and chest, so whatever is done to either reference affects
    // both, along with the lid and the caption beneath it.
    chest->chestPivot = chestPivot->GetGameObject();
    chest->chest = chestPivot->GetGameObject();
    Kit::Panel(chestPivot->GetGameObject(), {0.55f, 0.31f, 0.14f, 1.0f})->raycastTarget = false;
    engine::RectTransform* lid = Kit::Rect("Lid", chestPivot->GetGameObject(), {0.5f, 1.0f}, {0, 0}, {236, 70});
    // With the pivot on its bottom edge the lid rests on the chest's top edge and turns about that
    // line when rotatePivot is rotated. A centred pivot would sink half of it into the chest and
    // spin it about its middle.
    lid->pivot = {0.5f, 0.0f};
    Kit::Panel(lid->GetGameObject(), {0.68f, 0.40f, 0.18f, 1.0f})->raycastTarget = false;
    Kit::Caption(lid->GetGameObject(), 40, engine::TextAnchor::MiddleCenter)->SetText("\u2726");
    chest->rotatePivot = lid->GetGameObject();
    Localize(Kit::Caption(chestPivot->GetGameObject(), 30, engine::TextAnchor::MiddleCenter), "CHEST_TAP");
    // Each entry names, by pointer to member, the controller field that receives its object, so
    // one loop can build all three. An entry paired with the wrong field would still compile.
    const struct { const char* name; const char* glyph; engine::Color color; engine::Ref<engine::GameObject> CardPickerChestController::*slot; } stagings[] = {
        {"Fire", "\u2668", {0.85f, 0.30f, 0.10f, 1.0f}, &CardPickerChestController::fire},
        {"Acid", "\u2623", {0.30f, 0.75f, 0.25f, 1.0f}, &CardPickerChestController::acid},
        {"Vase", "\u26B1", {0.45f, 0.35f, 0.75f, 1.0f}, &CardPickerChestController::vase},
    };
    for (const auto& staging : stagings) {
        // The three stagings take the same 200 by 200 place in the middle of the stage.
        engine::RectTransform* rect = Kit::Rect(staging.name, stageObject, {0.5f, 0.5f}, {0, 0}, {200, 200});
        Kit::Panel(rect->GetGameObject(), staging.color)->raycastTarget = false;
        Kit::Caption(rect->GetGameObject(), 110, engine::TextAnchor::MiddleCenter)->SetText(staging.glyph);
        chest->*staging.slot = rect->GetGameObject();
    }
    auto* vaseAnimator = stageObject->AddComponent<CardPickerVaseAnimator>();
    // Has to follow the loop above, which fills chest->vase; copied earlier, the reference would
    // be empty.
    vaseAnimator->vaseTransform = chest->vase;
    chest->vaseAnimator = vaseAnimator;
    chest->cardHiddenPosition = stageObject;
    engine::RectTransform* hint = Kit::Rect("TapHint", stageObject, {0.5f, 1.0f}, {0, 120}, {1000, 50});
    Localize(Kit::Caption(hint->GetGameObject(), 30, engine::TextAnchor::MiddleCenter), "CHEST_TAP_HINT");
    chest->tutorialObject = hint->GetGameObject();
    // The phases must exist before their sounds are set: the loop would do nothing on an empty
    // list, and back() needs at least one entry. The fifth entry is set twice, and the later value
    // stays.
    chest->vfxPhases.resize(5);
    // Each tap knocks on the lid; the last phase, the opening, bursts.
    for (CardPickerChestVfxPhase& phase : chest->vfxPhases) phase.audioConfig.audioFile = "tapWood";
    chest->vfxPhases.back().audioConfig.audioFile = "earnUpgrade";
    chest->playOnDestroy.audioFile = "whoosh";
    chest->playOnDestroyParticles.audioFile = "fireballImpact";
    chest->playOnMerge.audioFile = "magicImpact";
    chest->vaseSuckCard.audioFile = "whoosh";
    chest->vasePopCard.audioFile = "cardMove";
    chest->vaseCharge.audioFile = "magicSpawn";
    chest->vaseUpgrade.audioFile = "earnUpgrade";
    picker->audioToPlayOnEnable.audioFile = "whoosh";
    picker->cardPickerChestController = chest;
    // Sets only the stage's own flag. The screen above it is still inactive, which leaves time to
    // add the merged card before the chest controller wakes.
    stageObject->SetActive(true);

    // The merged card shows over the acid.
    DeckViewerCardContainer* merged = Tile(*stageObject, PICK_TILE_SIZE);
    // Tile has just activated it, so it is switched off again to start hidden.
    merged->GetGameObject()->SetActive(false);
    chest->mergedCardResult = merged;
    screen->SetActive(true);
}

// Builds the shop panel and, outside it on the canvas, the button that belongs to it. A button
// inside the panel would vanish whenever the shop is closed.
void BuildShop(engine::GameObject* canvas)
{
    engine::RectTransform* panel = Kit::Rect("JokerShop", canvas, {0.5f, 0.0f}, {0, 150}, {1180, 420});
    engine::GameObject* shopObject = panel->GetGameObject();
    shopObject->SetActive(false);
    Kit::Panel(shopObject, Kit::PANEL_COLOR);
    Localize(Title(shopObject, "", -10), "JOKER_SHOP_TITLE");
    auto* shop = shopObject->AddComponent<JokerShopController>();
    shop->bounceScaleParent = shopObject;
    shop->refreshShopAudio.audioFile = "shopRefresh";
    shop->shopRefreshCompleteAudio.audioFile = "shopRefreshComplete";

    // The open curtain is a strip 26 units high near the top edge, while the closed one is 240
    // high and spans the middle where the offers stand.
    engine::RectTransform* open = Kit::Rect("OpenCurtain", shopObject, {0.5f, 1.0f}, {0, -80}, {1120, 26});
    Kit::Panel(open->GetGameObject(), {0.78f, 0.14f, 0.18f, 1.0f}, false)->raycastTarget = false;
    shop->openCurtain = open->GetGameObject();
    engine::RectTransform* closed = Kit::Rect("ClosedCurtain", shopObject, {0.5f, 0.5f}, {0, 0}, {1120, 240});
    // Eight stripes of 140 units fill the curtain's 1120 exactly. Each is placed by its left edge,
    // so stripe i runs from 140 * i to 140 * (i + 1). Even stripes are red and odd ones cream.
    for (int i = 0; i < 8; ++i) {
        engine::RectTransform* stripe = Kit::Rect("Stripe", closed->GetGameObject(), {0.0f, 0.5f}, {140.0f * i, 0}, {140, 240});
        stripe->pivot = {0.0f, 0.5f};
        Kit::Panel(stripe->GetGameObject(), i % 2 ? engine::Color{0.95f, 0.90f, 0.80f, 1.0f} : engine::Color{0.78f, 0.14f, 0.18f, 1.0f},
                   false)->raycastTarget = false;
    }
    // A child of the closed curtain, so it shows and hides with it, and made after the stripes so
    // that it lies over them.
    engine::RectTransform* countdownRect = Kit::Rect("Countdown", closed->GetGameObject(), {0.5f, 0.5f}, {0, 0}, {500, 90});
    Kit::Panel(countdownRect->GetGameObject(), Kit::PANEL_COLOR)->raycastTarget = false;
    engine::Label* countdown = Kit::Caption(countdownRect->GetGameObject(), 48, engine::TextAnchor::MiddleCenter);
    countdown->bold = true;
    shop->refreshText = countdown;
    shop->closedCurtain = closed->GetGameObject();

    const float step = 150.0f;
    // Centres the offers on the panel for any slot count. Four slots, for example, would stand at
    // -225, -75, 75 and 225; dividing by 2.0f keeps the half step that an even count needs. Cards
    // are 120 wide, which leaves 30 units between neighbours.
    for (int i = 0; i < JokerPanels::SHOP_SLOTS; ++i) {
        engine::RectTransform* slotRect =
            Kit::Rect("Offer", shopObject, {0.5f, 0.5f}, {step * (static_cast<float>(i) - (JokerPanels::SHOP_SLOTS - 1) / 2.0f), 0}, {120, 168});
        // Stays inactive after this loop, so the shop controller receives its slots hidden.
        slotRect->GetGameObject()->SetActive(false);
        slotRect->GetGameObject()->AddComponent<engine::Image>()->color = {0, 0, 0, 0};
        auto* slot = slotRect->GetGameObject()->AddComponent<JokerControllerShopContainer>();
        // Scaling acts on this inner pivot, so the slot's own hit area and position do not change
        // with the card.
        engine::RectTransform* pivot = engine::RectTransform::Create("Pivot", slotRect->GetGameObject());
        pivot->StretchToParent();
        slot->scalePivot = pivot;
        slot->jokerController = Kit::JokerCard(pivot->GetGameObject(), {120, 168});
        shop->jokerSlots.emplace_back(slot);
    }
    MButton* refresh = Kit::Button(shopObject, "Refresh", Kit::PRIMARY_COLOR, {0.5f, 0.0f}, {0, 22}, {420, 72}, 28);
    shop->refreshButton = refresh;
    engine::RectTransform* barRect = Kit::Rect("Progress", refresh->GetGameObject(), {0.5f, 0.0f}, {0, 6}, {390, 8});
    auto* bar = barRect->GetGameObject()->AddComponent<engine::Image>();
    // A filled image draws just a fraction of itself, so progress can be shown without resizing
    // the bar. Raycasts are off so that presses on it reach the refresh button.
    bar->type = engine::ImageType::Filled;
    bar->color = GOLD;
    bar->raycastTarget = false;
    shop->refreshProgressImage = bar;
    MButton* close = Kit::Button(shopObject, "\u2715", Kit::SECONDARY_COLOR, {1.0f, 1.0f}, {-14, -14}, {56, 56}, 30);
    CloseOn(close, shopObject);

    MButton* toggle = Kit::Button(canvas, "Jokers", {0.62f, 0.18f, 0.48f, 1.0f}, {1.0f, 0.0f}, {-40, 24}, {240, 96}, 34);
    Localize(toggle->buttonText.Get(), "JOKER_SHOP_BUTTON");
    // On the canvas, not the button: it shows and hides the button itself.
    auto* opener = canvas->AddComponent<JokerShopToggle>();
    opener->button = toggle;
    opener->shop = shopObject;
}

}  // namespace

// Active at once, unlike the tiles made by the deck viewer's own prefab function.
DeckViewerCardContainer* JokerPanels::MakeTile(engine::GameObject& parent) { return Tile(parent, TILE_SIZE); }

void JokerPanels::Build(engine::Scene& scene)
{
    engine::GameObject* canvasObject = scene.CreateObject(CANVAS_NAME);
    canvasObject->AddComponent<engine::RectTransform>();
    canvasObject->AddComponent<HandRowControlsInstaller>();
    // The panels share this one sorting order, so they move together in front of or behind other
    // canvases.
    canvasObject->AddComponent<engine::Canvas>()->sortingOrder = CanvasOrder::JOKER_PANELS;
    // The three builders share nothing but the canvas, so none relies on objects made by another.
    BuildShop(canvasObject);
    BuildDeckViewer(canvasObject);
    BuildPicker(canvasObject);
}
