/*
 * Builds the promotion interface in code, as one canvas holding the promo button and the promotion
 * screen. Small helpers place rectangles and dress them as panels, texts and buttons; the three
 * Build functions combine them and store the results in the fields of the components they serve.
 * The card and the strip entry are made once as inactive templates, to be copied later for each
 * promoted game. Offsets count upwards and to the right from the anchor, so a negative y under a
 * top anchor moves down.
 */
#include "CrossPromoPlugin/CrossPromo/CrossPromoLayout.h"

#include <string>

#include "CrossPromoPlugin/CrossPromo/AutoScrollPingPong.h"
#include "CrossPromoPlugin/CrossPromo/CrossPromoButtonActivator.h"
#include "CrossPromoPlugin/CrossPromo/CrossPromoItemUI.h"
#include "CrossPromoPlugin/CrossPromo/CrossPromoScreen.h"
#include "Engine/core/GameObject.h"
#include "Engine/core/Scene.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/ContentSizeFitter.h"
#include "Engine/ui/HorizontalLayoutGroup.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Label.h"
#include "Engine/ui/LayoutElement.h"
#include "Engine/ui/RectMask.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/ScrollRect.h"

namespace CrossPromo {

namespace {

using engine::Color;
using glm::vec2;

const Color PANEL{0.11f, 0.09f, 0.19f, 0.97f};
const Color CARD{0.18f, 0.15f, 0.29f, 1.0f};
const Color BORDER{0.93f, 0.88f, 0.78f, 0.9f};
const Color CREAM{0.98f, 0.95f, 0.88f, 1.0f};
const Color MUTED{0.74f, 0.70f, 0.84f, 1.0f};
const Color ACTION{0.87f, 0.27f, 0.25f, 1.0f};
const Color GOLD{0.98f, 0.76f, 0.22f, 1.0f};
const Color TEAL{0.20f, 0.62f, 0.58f, 1.0f};

// The card template and the screen's content row share the card height, and the strip's viewport,
// content and entries share STRIP_ENTRY, so changing a value here keeps them in step.
constexpr float CARD_WIDTH = 340.0f;
constexpr float CARD_HEIGHT = 600.0f;
constexpr float STRIP_ENTRY = 96.0f;

// A rectangle placed by its anchors (all at one point unless max differs), pivot and offset.
engine::RectTransform* Place(engine::GameObject* parent, const std::string& name, vec2 anchorMin, vec2 anchorMax,
                             vec2 pivot, vec2 position, vec2 size) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    // Where the two anchors differ on an axis, the size on that axis is added to the stretch
    // between them: a width of -32 in a parent of 340 gives 308.
    rect->SetAnchors(anchorMin, anchorMax);
    rect->pivot = pivot;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return rect;
}

// Position is the distance between the two centres, since anchors and pivot all sit at the middle.
engine::RectTransform* Centered(engine::GameObject* parent, const std::string& name, vec2 position, vec2 size) {
    return Place(parent, name, vec2(0.5f), vec2(0.5f), vec2(0.5f), position, size);
}

engine::Image* Panel(engine::RectTransform* rect, const Color& color, bool border) {
    auto* image = rect->GetGameObject()->AddComponent<engine::Image>();
    image->SetSprite("panel");
    // Slicing keeps the sprite's corners at their own size while the middle stretches, so one
    // sprite serves panels of different sizes.
    image->type = engine::ImageType::Sliced;
    image->color = color;
    // The border needs an object of its own, stretched over the panel, because its sprite and
    // colour differ from the panel's.
    if (border) {
        engine::RectTransform* edge = engine::RectTransform::Create("Border", rect->GetGameObject());
        edge->StretchToParent();
        auto* line = edge->GetGameObject()->AddComponent<engine::Image>();
        line->SetSprite("panel-border");
        line->type = engine::ImageType::Sliced;
        line->color = BORDER;
        // Clicks must pass through the border to the panel image beneath it.
        line->raycastTarget = false;
    }
    return image;
}

engine::Label* Text(engine::RectTransform* rect, const std::string& text, float size, const Color& color,
                    engine::TextAnchor alignment, bool bold = false) {
    auto* label = rect->GetGameObject()->AddComponent<engine::Label>();
    label->SetText(text);
    label->fontSize = size;
    label->color = color;
    label->alignment = alignment;
    label->bold = bold;
    // A text lying over a button would otherwise catch the click meant for it.
    label->raycastTarget = false;
    return label;
}

// A rounded button with a centred caption.
engine::Button* CaptionButton(engine::RectTransform* rect, const std::string& caption, const Color& color,
                              float fontSize, const char* labelName = "Caption") {
    engine::Image* face = Panel(rect, color, false);
    auto* button = rect->GetGameObject()->AddComponent<engine::Button>();
    // The button uses the panel image on its own object as its graphic.
    button->targetGraphic = face;
    // The caption's name is a parameter because a card's action label has to be found by
    // CrossPromoItemUI, while other captions are not looked up.
    engine::RectTransform* label = engine::RectTransform::Create(labelName, rect->GetGameObject());
    label->StretchToParent();
    Text(label, caption, fontSize, CREAM, engine::TextAnchor::MiddleCenter, true);
    return button;
}

// One promoted game's card; CrossPromoItemUI finds its parts by these names.
engine::GameObject* BuildCardTemplate(engine::GameObject* parent) {
    engine::RectTransform* card = Centered(parent, "CardTemplate", vec2(0.0f), vec2(CARD_WIDTH, CARD_HEIGHT));
    // The template stays hidden. A copy starts inactive as well and has to be switched on by
    // whoever makes it.
    card->GetGameObject()->SetActive(false);
    Panel(card, CARD, true);
    // The preferred size tells the layout row that holds the copies how much room a card wants.
    auto* layout = card->GetGameObject()->AddComponent<engine::LayoutElement>();
    layout->preferredWidth = CARD_WIDTH;
    layout->preferredHeight = CARD_HEIGHT;
    engine::GameObject* root = card->GetGameObject();

    // Hangs from the middle of the top edge: 20 down and 300 high, so the picture ends 320 below
    // the card's top.
    engine::RectTransform* icon = Place(root, CrossPromoItemUI::ICON_PART, vec2(0.5f, 1.0f), vec2(0.5f, 1.0f),
                                        vec2(0.5f, 1.0f), vec2(0.0f, -20.0f), vec2(300.0f));
    auto* picture = icon->GetGameObject()->AddComponent<engine::Image>();
    // The colour is a placeholder; SetContent turns it white when a picture arrives, so that the
    // picture is not tinted.
    picture->color = Color(0.30f, 0.26f, 0.42f, 1.0f);

    // The picture is also the second open button.
    engine::RectTransform* pictureButton = engine::RectTransform::Create(CrossPromoItemUI::OPEN_BUTTON_2_PART, icon->GetGameObject());
    pictureButton->StretchToParent();
    auto* hit = pictureButton->GetGameObject()->AddComponent<engine::Image>();
    // Fully transparent, yet present, so the button has a graphic that can be hit while the
    // picture shows through.
    hit->color = Color(1.0f, 1.0f, 1.0f, 0.0f);
    pictureButton->GetGameObject()->AddComponent<engine::Button>()->targetGraphic = hit;

    // The title starts 334 down, 14 below the picture, and ends at 384. The genre follows at 388
    // and ends at 428.
    Text(Place(root, CrossPromoItemUI::TITLE_PART, vec2(0.0f, 1.0f), vec2(1.0f, 1.0f), vec2(0.5f, 1.0f),
               vec2(0.0f, -334.0f), vec2(-32.0f, 50.0f)),
         "", 34.0f, CREAM, engine::TextAnchor::UpperCenter, true);
    Text(Place(root, CrossPromoItemUI::GENRE_PART, vec2(0.0f, 1.0f), vec2(1.0f, 1.0f), vec2(0.5f, 1.0f),
               vec2(0.0f, -388.0f), vec2(-32.0f, 40.0f)),
         "", 26.0f, MUTED, engine::TextAnchor::UpperCenter);

    // Sits 28 above the bottom edge and is 76 high, so its top is 600 - 104 = 496 below the card's
    // top, clear of the genre line.
    CaptionButton(Place(root, CrossPromoItemUI::OPEN_BUTTON_PART, vec2(0.5f, 0.0f), vec2(0.5f, 0.0f), vec2(0.5f, 0.0f),
                        vec2(0.0f, 28.0f), vec2(260.0f, 76.0f)),
                  "Play", ACTION, 32.0f, CrossPromoItemUI::ACTION_LABEL_PART);

    // With the pivot in the top right corner, an offset of 8 on both axes lets the badge stick out
    // of the card by 8.
    engine::RectTransform* discount = Place(root, CrossPromoItemUI::DISCOUNT_PART, vec2(1.0f), vec2(1.0f), vec2(1.0f),
                                            vec2(8.0f, 8.0f), vec2(130.0f, 56.0f));
    Panel(discount, GOLD, false);
    engine::RectTransform* discountText = engine::RectTransform::Create(CrossPromoItemUI::DISCOUNT_TEXT_PART, discount->GetGameObject());
    discountText->StretchToParent();
    Text(discountText, "", 28.0f, Color(0.18f, 0.10f, 0.05f, 1.0f), engine::TextAnchor::MiddleCenter, true);

    // Both stickers take the same place in the top left corner, since UpdateActionButtonText shows
    // one of them at a time.
    const std::pair<const char*, std::pair<const char*, Color>> stickers[] = {
        {CrossPromoItemUI::PREORDER_PART, {"PRE-ORDER", GOLD}},
        {CrossPromoItemUI::RELEASED_PART, {"OUT NOW", TEAL}},
    };
    for (const auto& [name, look] : stickers) {
        engine::RectTransform* sticker = Place(root, name, vec2(0.0f, 1.0f), vec2(0.0f, 1.0f), vec2(0.0f, 1.0f),
                                               vec2(-8.0f, 8.0f), vec2(176.0f, 48.0f));
        Panel(sticker, look.second, false);
        engine::RectTransform* caption = engine::RectTransform::Create("Caption", sticker->GetGameObject());
        caption->StretchToParent();
        // Wrapping is off so that the caption stays on one line in the 48 high sticker.
        Text(caption, look.first, 24.0f, CREAM, engine::TextAnchor::MiddleCenter, true)->wrap = false;
    }
    // The named parts must be in the tree before the component wakes, as it searches for them
    // once; hence it is added last.
    root->AddComponent<CrossPromoItemUI>();
    return root;
}

CrossPromoScreen* BuildScreen(engine::GameObject* canvas) {
    engine::RectTransform* host = engine::RectTransform::Create("CrossPromoScreen", canvas);
    host->StretchToParent();
    // The component sits on the host and not on the container below, so hiding the container
    // leaves the component's own object active.
    auto* screen = host->GetGameObject()->AddComponent<CrossPromoScreen>();

    engine::RectTransform* container = engine::RectTransform::Create("ScreenContainer", host->GetGameObject());
    container->StretchToParent();
    container->GetGameObject()->SetActive(false);
    // The dimmed board under the panel takes the clicks that miss it.
    container->GetGameObject()->AddComponent<engine::Image>()->color = Color(0.02f, 0.01f, 0.06f, 0.72f);
    screen->ScreenContainer = container->GetGameObject();

    // The panel spans 450 above and below its centre; the rows inside are measured against that.
    engine::RectTransform* panel = Centered(container->GetGameObject(), "Panel", vec2(0.0f, -10.0f), vec2(1600.0f, 900.0f));
    Panel(panel, PANEL, true);
    // The title is 1600 - 200 = 1400 wide, leaving 100 on either side. The close button takes 28 +
    // 72 = 100 from the right edge, so the two meet without overlapping.
    Text(Place(panel->GetGameObject(), "Title", vec2(0.0f, 1.0f), vec2(1.0f, 1.0f), vec2(0.5f, 1.0f), vec2(0.0f, -36.0f),
               vec2(-200.0f, 70.0f)),
         "More games from our studio", 52.0f, CREAM, engine::TextAnchor::UpperCenter, true);
    screen->closeButton = CaptionButton(Place(panel->GetGameObject(), "CloseButton", vec2(1.0f), vec2(1.0f), vec2(1.0f),
                                              vec2(-28.0f, -28.0f), vec2(72.0f)),
                                        "X", ACTION, 36.0f);

    // Raised by 10, the 600 high row starts 450 - 310 = 140 below the panel's top, under the title
    // that ends at 106. It ends 160 above the bottom, over the social row that reaches 94.
    engine::RectTransform* content = Centered(panel->GetGameObject(), "Content", vec2(0.0f, 10.0f), vec2(1480.0f, CARD_HEIGHT));
    auto* row = content->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    // Four cards take 4 * 340 + 3 * 32 = 1456 and fit the width of 1480; a fifth would bring it to
    // 1828.
    row->spacing = 32.0f;
    row->childAlignment = engine::TextAnchor::MiddleCenter;
    screen->contentContainer = content->GetGameObject();

    // The social buttons share a centred row, so a hidden one leaves no gap.
    engine::RectTransform* socialRow = Place(panel->GetGameObject(), "Socials", vec2(0.5f, 0.0f), vec2(0.5f, 0.0f),
                                             vec2(0.5f, 0.0f), vec2(0.0f, 30.0f), vec2(900.0f, 64.0f));
    auto* socialLayout = socialRow->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    socialLayout->spacing = 30.0f;
    socialLayout->childAlignment = engine::TextAnchor::MiddleCenter;
    // The table holds pointers to the screen's fields, so the loop below can build a button and
    // store it in the right one.
    const std::pair<const char*, engine::Ref<engine::Button>*> socials[] = {
        {"Discord", &screen->discordButton}, {"X / Twitter", &screen->twitterButton}, {"YouTube", &screen->youtubeButton}};
    for (const auto& [caption, field] : socials) {
        engine::RectTransform* rect = Centered(socialRow->GetGameObject(), std::string(caption) + "Button", vec2(0.0f),
                                               vec2(230.0f, 64.0f));
        auto* size = rect->GetGameObject()->AddComponent<engine::LayoutElement>();
        // Three buttons and two gaps take 3 * 230 + 2 * 30 = 750 of the row's 900.
        size->preferredWidth = 230.0f;
        size->preferredHeight = 64.0f;
        *field = CaptionButton(rect, caption, Color(0.30f, 0.26f, 0.46f, 1.0f), 28.0f);
    }
    // The template hangs under the host, outside the content row, so it is not one of the row's
    // entries.
    screen->itemPrefab = BuildCardTemplate(host->GetGameObject());
    return screen;
}

CrossPromoButtonActivator* BuildPromoButton(engine::GameObject* canvas) {
    engine::RectTransform* host = engine::RectTransform::Create("CrossPromoButtonActivator", canvas);
    host->StretchToParent();
    // The component is on the host because the button itself gets switched off; PopulateScroll
    // later turns the button on through promoButton.
    auto* activator = host->GetGameObject()->AddComponent<CrossPromoButtonActivator>();

    // Below the HUD's top bar, at the left margin, away from the hand rows.
    engine::RectTransform* button = Place(host->GetGameObject(), "PromoButton", vec2(0.0f, 1.0f), vec2(0.0f, 1.0f),
                                          vec2(0.0f, 1.0f), vec2(24.0f, -120.0f), vec2(336.0f, 178.0f));
    engine::Image* face = Panel(button, PANEL, true);
    auto* promo = button->GetGameObject()->AddComponent<engine::Button>();
    promo->targetGraphic = face;
    // Hidden until the promotion may show.
    button->GetGameObject()->SetActive(false);
    activator->promoButton = promo;
    // The caption ends 52 below the button's top. The strip reaches 16 + 96 = 112 above its
    // bottom, which leaves 14 of the 178 between them.
    Text(Place(button->GetGameObject(), "Caption", vec2(0.0f, 1.0f), vec2(1.0f, 1.0f), vec2(0.5f, 1.0f),
               vec2(0.0f, -12.0f), vec2(-24.0f, 40.0f)),
         "More games", 30.0f, CREAM, engine::TextAnchor::UpperCenter, true);

    // The width is that of three entries with their gaps, 3 * 96 + 2 * 8 = 304. A fourth brings
    // the row to 408, and the strip begins to scroll.
    engine::RectTransform* viewport = Place(button->GetGameObject(), "Strip", vec2(0.5f, 0.0f), vec2(0.5f, 0.0f),
                                            vec2(0.5f, 0.0f), vec2(0.0f, 16.0f), vec2(304.0f, STRIP_ENTRY));
    // Cuts off the entries that reach beyond the viewport.
    viewport->GetGameObject()->AddComponent<engine::RectMask>();
    auto* scroll = viewport->GetGameObject()->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    // Anchor and pivot are at the left edge, so the content grows to the right as entries are
    // added.
    engine::RectTransform* content = Place(viewport->GetGameObject(), "Content", vec2(0.0f, 0.5f), vec2(0.0f, 0.5f),
                                           vec2(0.0f, 0.5f), vec2(0.0f), vec2(STRIP_ENTRY));
    auto* row = content->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 8.0f;
    row->childAlignment = engine::TextAnchor::MiddleLeft;
    // The content takes the width its entries ask for. AutoScrollPingPong compares that width with
    // the viewport's, so at a fixed width it would not notice more entries.
    content->GetGameObject()->AddComponent<engine::ContentSizeFitter>()->horizontalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    // AutoScrollPingPong does nothing unless both of these are set.
    scroll->content = content;
    scroll->viewport = viewport;
    // Giving it the view here spares the search its Start would make.
    viewport->GetGameObject()->AddComponent<AutoScrollPingPong>()->scrollRect = scroll;
    activator->scrollContent = content->GetGameObject();

    engine::RectTransform* entry = Centered(host->GetGameObject(), "StripEntryTemplate", vec2(0.0f), vec2(STRIP_ENTRY));
    entry->GetGameObject()->SetActive(false);
    auto* picture = entry->GetGameObject()->AddComponent<engine::Image>();
    picture->color = Color(0.30f, 0.26f, 0.42f, 1.0f);
    // The pictures lie on top of the promo button and must let clicks through to it.
    picture->raycastTarget = false;
    auto* size = entry->GetGameObject()->AddComponent<engine::LayoutElement>();
    // The row reads the preferred size from here, and the 304 wide viewport counts on it.
    size->preferredWidth = size->preferredHeight = STRIP_ENTRY;
    activator->promoItemPrefab = entry->GetGameObject();
    return activator;
}

}  // namespace

// The returned pointers give the caller the canvas and the two components that drive it. The
// screen is created after the button and so follows it among the canvas's children.
CrossPromoLayout::Built CrossPromoLayout::Build(engine::Scene& scene) {
    engine::GameObject* canvasObject = scene.CreateObject("CrossPromoCanvas");
    canvasObject->AddComponent<engine::RectTransform>();
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->sortingOrder = SORTING_ORDER;
    canvas->UpdateRootRect();
    Built built;
    built.canvas = canvasObject;
    built.activator = BuildPromoButton(canvasObject);
    built.screen = BuildScreen(canvasObject);
    return built;
}

}  // namespace CrossPromo
