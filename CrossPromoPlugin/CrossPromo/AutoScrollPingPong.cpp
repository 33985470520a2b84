/*
 * Adds a small step to a scroll view's horizontal normalised position on each frame that is not
 * part of a rest, and on reaching 0 or 1 turns round and starts the rest countdown.
 */
#include "CrossPromoPlugin/CrossPromo/AutoScrollPingPong.h"

#include "Engine/core/GameObject.h"
#include "Engine/core/Time.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/ScrollRect.h"

namespace CrossPromo {

void AutoScrollPingPong::Start() {
    if (!scrollRect) scrollRect = GetGameObject()->GetComponentInParent<engine::ScrollRect>(true);
}

void AutoScrollPingPong::Update() {
    engine::ScrollRect* view = scrollRect.Get();
    if (!view) return;
    const engine::RectTransform* content = view->content.Get();
    const engine::RectTransform* viewport = view->viewport.Get();
    if (!content || !viewport || content->GetSize().x <= viewport->GetSize().x) return;

    const float deltaTime = engine::Time::DeltaTime();
    if (delayTimer > 0.0f) {
        delayTimer -= deltaTime;
        return;
    }
    glm::vec2 position = view->GetNormalizedPosition();
    position.x += speed * static_cast<float>(direction) * deltaTime;
    // At the default speed a crossing takes 1 / 0.2 = 5 seconds. Clamping here keeps the overshoot
    // of a long frame from reaching the view.
    if (position.x >= 1.0f) {
        position.x = 1.0f;
        direction = -1;
        delayTimer = REST_SECONDS;
    } else if (position.x <= 0.0f) {
        position.x = 0.0f;
        direction = 1;
        delayTimer = REST_SECONDS;
    }
    view->SetNormalizedPosition(position);
}

}  // namespace CrossPromo
