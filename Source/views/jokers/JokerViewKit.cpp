#include "Source/views/jokers/JokerViewKit.h"

#include "Source/jokers/ui/JokerController.h"
#include "Source/ui/widgets/MButton.h"

engine::RectTransform* JokerViewKit::Rect(const std::string& name, engine::GameObject* parent, glm::vec2 anchor,
                                          glm::vec2 position, glm::vec2 size)
{
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->anchorMin = rect->anchorMax = rect->pivot = anchor;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return rect;
}

engine::Image* JokerViewKit::Panel(engine::GameObject* object, engine::Color color, bool bordered)
{
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite("panel");
    image->type = engine::ImageType::Sliced;
    image->color = color;
    if (bordered) {
        engine::RectTransform* border = engine::RectTransform::Create("Border", object);
        border->StretchToParent();
        auto* outline = border->GetGameObject()->AddComponent<engine::Image>();
        outline->SetSprite("panel-border");
        outline->type = engine::ImageType::Sliced;
        outline->color = BORDER_COLOR;
        outline->raycastTarget = false;
    }
    return image;
}

engine::Label* JokerViewKit::Caption(engine::GameObject* parent, float fontSize, engine::TextAnchor alignment)
{
    engine::RectTransform* rect = engine::RectTransform::Create("Caption", parent);
    rect->StretchToParent();
    auto* label = rect->GetGameObject()->AddComponent<engine::Label>();
    label->fontSize = fontSize;
    label->alignment = alignment;
    label->color = TEXT_COLOR;
    label->raycastTarget = false;
    return label;
}

MButton* JokerViewKit::Button(engine::GameObject* parent, const std::string& caption, engine::Color color,
                              glm::vec2 anchor, glm::vec2 position, glm::vec2 size, float fontSize)
{
    engine::RectTransform* rect = Rect(caption, parent, anchor, position, size);
    engine::GameObject* object = rect->GetGameObject();
    engine::Image* background = Panel(object, color, false);
    auto* button = object->AddComponent<MButton>();
    button->targetGraphic = background;
    button->activeScale = 0.92f;
    button->hoverScale = 1.05f;
    engine::Label* label = Caption(object, fontSize, engine::TextAnchor::MiddleCenter);
    label->bold = true;
    label->wrap = false;
    button->buttonText = label;
    button->SetText(caption);
    return button;
}

JokerController* JokerViewKit::JokerCard(engine::GameObject* parent, glm::vec2 size)
{
    engine::RectTransform* rim = Rect("JokerCard", parent, {0.5f, 0.5f}, {0.0f, 0.0f}, size);
    engine::Image* rimImage = Panel(rim->GetGameObject(), {0.98f, 0.94f, 0.84f, 1.0f}, false);
    rimImage->raycastTarget = false;
    engine::RectTransform* inner = Rect("Background", rim->GetGameObject(), {0.5f, 0.5f}, {0.0f, 0.0f}, size * 0.86f);
    engine::Image* background = Panel(inner->GetGameObject(), {0, 0, 0, 1}, false);
    background->raycastTarget = false;
    auto* view = rim->GetGameObject()->AddComponent<JokerController>();
    view->bgImage = background;
    const float iconSize = size.x * 0.5f;
    for (int i = 0; i < 2; ++i) {
        engine::RectTransform* half =
            Rect(i ? "BottomIcon" : "TopIcon", inner->GetGameObject(), {0.5f, i ? 0.25f : 0.75f}, {0, 0},
                 {size.x * 0.8f, size.y * 0.4f});
        half->pivot = {0.5f, 0.5f};
        engine::Label* label = half->GetGameObject()->AddComponent<engine::Label>();
        label->fontSize = iconSize;
        label->alignment = engine::TextAnchor::MiddleCenter;
        label->raycastTarget = false;
        label->wrap = false;
        (i ? view->bottomIconText : view->topIconText) = label;
    }
    return view;
}
