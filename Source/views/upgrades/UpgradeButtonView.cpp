#include "Source/views/upgrades/UpgradeButtonView.h"

#include "Engine/ui/Image.h"
#include "Engine/ui/Label.h"
#include "Engine/ui/RectTransform.h"

namespace {

const engine::Color CARD_COLOR{0.16f, 0.11f, 0.30f, 1.0f};
const engine::Color BORDER_COLOR{1.0f, 0.90f, 0.65f, 0.7f};
const engine::Color TEXT_COLOR{1.0f, 0.95f, 0.85f, 1.0f};
const engine::Color BADGE_COLOR{0.93f, 0.66f, 0.18f, 1.0f};
const engine::Color BADGE_TEXT_COLOR{0.12f, 0.06f, 0.02f, 1.0f};
const engine::Color SHADE_COLOR{0.02f, 0.0f, 0.06f, 0.6f};
const engine::Color CROSS_COLOR{0.95f, 0.45f, 0.45f, 0.9f};
const engine::Color CHECK_COLOR{0.45f, 0.95f, 0.50f, 1.0f};

engine::RectTransform* Child(const char* name, engine::GameObject* parent, glm::vec2 anchor, glm::vec2 position,
                             glm::vec2 size)
{
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->anchorMin = rect->anchorMax = anchor;
    rect->pivot = anchor;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return rect;
}

engine::Image* Panel(engine::GameObject* object, const char* sprite, engine::Color color)
{
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->type = engine::ImageType::Sliced;
    image->color = color;
    return image;
}

engine::Label* Text(engine::GameObject* object, float fontSize, engine::Color color)
{
    auto* label = object->AddComponent<engine::Label>();
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = color;
    label->raycastTarget = false;
    return label;
}

}  // namespace

UpgradeButton* UpgradeButtonView::Create(engine::GameObject& parent, glm::vec2 size)
{
    engine::RectTransform* root = engine::RectTransform::Create("UpgradeButton", &parent);
    root->sizeDelta = size;
    engine::GameObject* object = root->GetGameObject();
    object->SetActive(false);
    engine::Image* card = Panel(object, "panel", CARD_COLOR);
    auto* button = object->AddComponent<MButton>();
    button->targetGraphic = card;
    button->activeScale = 0.92f;
    button->hoverScale = 1.06f;

    engine::RectTransform* border = engine::RectTransform::Create("Border", object);
    border->StretchToParent();
    Panel(border->GetGameObject(), "panel-border", BORDER_COLOR)->raycastTarget = false;

    engine::RectTransform* icon = engine::RectTransform::Create("Icon", object);
    icon->StretchToParent();
    icon->sizeDelta = {-16.0f, -16.0f};
    auto* iconImage = icon->GetGameObject()->AddComponent<engine::Image>();
    iconImage->raycastTarget = false;
    button->buttonBackgroundImage = iconImage;

    engine::RectTransform* name = engine::RectTransform::Create("Name", object);
    name->StretchToParent();
    name->sizeDelta = {-6.0f, -22.0f};
    name->anchoredPosition = {0.0f, 6.0f};
    auto* upgrade = object->AddComponent<UpgradeButton>();
    upgrade->nameLabel = Text(name->GetGameObject(), size.y * 0.16f, TEXT_COLOR);
    upgrade->button = button;

    engine::RectTransform* badge = Child("Badge", object, {1.0f, 0.0f}, {6.0f, -6.0f}, {size.x * 0.62f, size.y * 0.3f});
    Panel(badge->GetGameObject(), "panel", BADGE_COLOR)->raycastTarget = false;
    engine::RectTransform* badgeTextRect = engine::RectTransform::Create("Text", badge->GetGameObject());
    badgeTextRect->StretchToParent();
    engine::Label* badgeText = Text(badgeTextRect->GetGameObject(), size.y * 0.2f, BADGE_TEXT_COLOR);
    badgeText->bold = true;
    badgeText->wrap = false;
    button->badge = badge->GetGameObject();
    button->badgeText = badgeText;

    engine::RectTransform* lock = engine::RectTransform::Create("Lock", object);
    lock->StretchToParent();
    Panel(lock->GetGameObject(), "panel", SHADE_COLOR)->raycastTarget = false;
    // In the lower-left corner, clear of the name and opposite the badge.
    engine::RectTransform* cross = Child("Cross", lock->GetGameObject(), {0.0f, 0.0f}, {-4.0f, -4.0f},
                                         {size.x * 0.3f, size.y * 0.3f});
    Text(cross->GetGameObject(), size.y * 0.22f, CROSS_COLOR)->SetText("\u2716");
    upgrade->lockIcon = lock->GetGameObject();

    engine::RectTransform* check = Child("Check", object, {1.0f, 1.0f}, {4.0f, 4.0f}, {size.x * 0.34f, size.y * 0.34f});
    engine::Label* checkText = Text(check->GetGameObject(), size.y * 0.3f, CHECK_COLOR);
    checkText->bold = true;
    checkText->SetText("\u2714");
    upgrade->checkmarkIcon = check->GetGameObject();

    object->SetActive(true);
    return upgrade;
}
