/*
 * Short forms over ScreenKit that place and style children, plus a joker card built from them.
 * Rect passes one point as both anchor and pivot, so a position is the offset between matching
 * points of parent and child. Button and JokerCard place their objects through it, and no state is
 * kept between calls.
 */
#include "Source/views/jokers/JokerViewKit.h"

#include "Source/jokers/ui/JokerController.h"
#include "Source/ui/widgets/MButton.h"

engine::RectTransform* JokerViewKit::Rect(const std::string& name, engine::GameObject* parent, glm::vec2 anchor,
                                          glm::vec2 position, glm::vec2 size)
{
    return ScreenKit::Rect(name, parent, anchor, anchor, position, size);
}

engine::Image* JokerViewKit::Panel(engine::GameObject* object, engine::Color color, bool bordered)
{
    auto* rect = object->GetComponent<engine::RectTransform>();
    return bordered ? ScreenKit::Card(rect, color) : ScreenKit::RoundedPanel(rect, color);
}

engine::Label* JokerViewKit::Caption(engine::GameObject* parent, float fontSize, engine::TextAnchor alignment)
{
    return ScreenKit::Text(ScreenKit::Fill("Caption", parent), fontSize, alignment);
}

MButton* JokerViewKit::Button(engine::GameObject* parent, const std::string& caption, engine::Color color,
                              glm::vec2 anchor, glm::vec2 position, glm::vec2 size, float fontSize)
{
    return ScreenKit::Button(Rect(caption, parent, anchor, position, size), caption, color, fontSize);
}

JokerController* JokerViewKit::JokerCard(engine::GameObject* parent, glm::vec2 size)
{
    engine::RectTransform* rim = Rect("JokerCard", parent, {0.5f, 0.5f}, {0.0f, 0.0f}, size);
    engine::Image* rimImage = Panel(rim->GetGameObject(), {0.98f, 0.94f, 0.84f, 1.0f}, false);
    rimImage->raycastTarget = false;
    // The background takes 86% of each side, so a card 100 units wide keeps a cream rim of 7 units
    // on the left and right.
    engine::RectTransform* inner = Rect("Background", rim->GetGameObject(), {0.5f, 0.5f}, {0.0f, 0.0f}, size * 0.86f);
    engine::Image* background = Panel(inner->GetGameObject(), {0, 0, 0, 1}, false);
    background->raycastTarget = false;
    auto* view = rim->GetGameObject()->AddComponent<JokerController>();
    view->bgImage = background;
    const float iconSize = size.x * 0.5f;
    for (int i = 0; i < 2; ++i) {
        // Anchors are fractions of the inner background but sizes come from the whole card. With a
        // height of 200 the background is 172 high, the icons centre at 43 and 129, and each is 80
        // high, so they stay 6 units apart.
        engine::RectTransform* half =
            Rect(i ? "BottomIcon" : "TopIcon", inner->GetGameObject(), {0.5f, i ? 0.25f : 0.75f}, {0, 0},
                 {size.x * 0.8f, size.y * 0.4f});
        // Rect has set the pivot to the anchor, 0.25 or 0.75 high; recentring it puts the middle
        // of the icon on the anchor.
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
