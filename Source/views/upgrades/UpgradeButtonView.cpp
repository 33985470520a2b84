/*
 * Assembles an upgrade button in code and wires its parts into the references that
 * UpgradeButton::Bind later fills. One object carries the card, the MButton and the UpgradeButton;
 * icon, name, badge, lock and check are its children, created in that order. Font sizes and the
 * badge, cross and check scale with the size passed in, while margins and corner offsets are fixed
 * units.
 */
#include "Source/views/upgrades/UpgradeButtonView.h"

#include "Engine/ui/Image.h"
#include "Engine/ui/Label.h"
#include "Engine/ui/RectTransform.h"
#include "Source/views/screens/ScreenKit.h"

namespace {

using Kit = ScreenKit;

// An upgrade button's card is lighter and its border brighter than a screen's.
const engine::Color BUTTON_COLOR{0.16f, 0.11f, 0.30f, 1.0f};
const engine::Color BUTTON_BORDER_COLOR{1.0f, 0.90f, 0.65f, 0.7f};
const engine::Color BADGE_TEXT_COLOR{0.12f, 0.06f, 0.02f, 1.0f};
const engine::Color SHADE_COLOR{0.02f, 0.0f, 0.06f, 0.6f};
const engine::Color CROSS_COLOR{0.95f, 0.45f, 0.45f, 0.9f};
const engine::Color CHECK_COLOR{0.45f, 0.95f, 0.50f, 1.0f};
constexpr engine::TextAnchor CENTRE = engine::TextAnchor::MiddleCenter;

}  // namespace

UpgradeButton* UpgradeButtonView::Create(engine::GameObject& parent, glm::vec2 size)
{
    engine::RectTransform* root = engine::RectTransform::Create("UpgradeButton", &parent);
    root->sizeDelta = size;
    engine::GameObject* object = root->GetGameObject();
    // Kept inactive while components are added, so the button does not go live before its
    // references are set.
    object->SetActive(false);
    engine::Image* card = Kit::Card(root, BUTTON_COLOR, BUTTON_BORDER_COLOR);
    auto* button = object->AddComponent<MButton>();
    button->targetGraphic = card;
    button->activeScale = 0.92f;
    button->hoverScale = 1.06f;

    auto* iconImage = Kit::Fill("Icon", object, 8.0f)->GetGameObject()->AddComponent<engine::Image>();
    // The card is the button's target graphic; the icon must not catch the pointer in front of it.
    // The badge panel and lock shade are set the same way.
    iconImage->raycastTarget = false;
    // Create sets no upgradeData, so Bind hides this image unless the caller supplies icons.
    button->buttonBackgroundImage = iconImage;

    engine::RectTransform* name = Kit::Fill("Name", object);
    // The height shrinks by 22 and the centre rises by 6, leaving 17 units free at the foot for
    // the badge and 5 at the top.
    name->sizeDelta = {-6.0f, -22.0f};
    name->anchoredPosition = {0.0f, 6.0f};
    auto* upgrade = object->AddComponent<UpgradeButton>();
    // On a tile 120 units high the name starts at 19.2 and may shrink to 12.
    upgrade->nameLabel = Kit::Text(name, size.y * 0.16f, CENTRE);
    // Long names ("Explore Expeditions", and longer in German) shrink rather than break a word.
    upgrade->nameLabel->minFontSize = size.y * 0.1f;
    upgrade->button = button;

    // A 240 by 120 tile gets a badge of 148.8 by 36, hanging 6 units out past the lower-right
    // corner.
    engine::RectTransform* badge =
        Kit::Rect("Badge", object, {1.0f, 0.0f}, {1.0f, 0.0f}, {6.0f, -6.0f}, {size.x * 0.62f, size.y * 0.3f});
    Kit::RoundedPanel(badge, Kit::PRIMARY_COLOR)->raycastTarget = false;
    engine::Label* badgeText = Kit::Text(Kit::Fill("Text", badge->GetGameObject()), size.y * 0.2f, CENTRE, BADGE_TEXT_COLOR);
    badgeText->bold = true;
    badgeText->wrap = false;
    button->badge = badge->GetGameObject();
    button->badgeText = badgeText;

    // Covers the whole button and is created after name and badge, so its shade lies over them. It
    // lets the pointer through, so a locked button can still open its tooltip.
    engine::RectTransform* lock = Kit::Fill("Lock", object);
    Kit::RoundedPanel(lock, SHADE_COLOR)->raycastTarget = false;
    // In the lower-left corner, clear of the name and opposite the badge.
    engine::RectTransform* cross = Kit::Rect("Cross", lock->GetGameObject(), {0.0f, 0.0f}, {0.0f, 0.0f}, {-4.0f, -4.0f},
                                             {size.x * 0.3f, size.y * 0.3f});
    Kit::Text(cross, size.y * 0.22f, CENTRE, CROSS_COLOR)->SetText("\u2716");
    upgrade->lockIcon = lock->GetGameObject();

    engine::RectTransform* check =
        Kit::Rect("Check", object, {1.0f, 1.0f}, {1.0f, 1.0f}, {4.0f, 4.0f}, {size.x * 0.34f, size.y * 0.34f});
    engine::Label* checkText = Kit::Text(check, size.y * 0.3f, CENTRE, CHECK_COLOR);
    checkText->bold = true;
    checkText->SetText("\u2714");
    upgrade->checkmarkIcon = check->GetGameObject();

    // Lock and check are both still on at this point; the first Bind chooses between them, so bind
    // the button before it is seen.
    object->SetActive(true);
    return upgrade;
}
