/*
 * Animates one pooled label with two springs, one for its scale and one for its height above a
 * world point, and projects that point onto the canvas. OnEnableCall starts a use and schedules
 * StartFadeout through CoroutineHelper; LateUpdateCall then advances both springs. Setting the
 * world point raises a flag, so the next LateUpdateCall places the text even under a still camera.
 */
#include "Source/ui/floatingtext/FloatingText.h"

#include "Engine/core/GameObject.h"
#include "Engine/core/Time.h"
#include "Engine/core/Transform.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/RectTransform.h"
#include "Source/tools/CoroutineHelper.h"

void FloatingText::SetText(const std::string& value) {
    if (engine::TextLabel* label = text.Get()) label->SetText(value);
}

void FloatingText::SetColor(const engine::Color& value) {
    color = value;
    if (engine::TextLabel* label = text.Get()) label->color = value;
}

void FloatingText::SetTextSize(int size) {
    fontSize = size;
    if (engine::TextLabel* label = text.Get()) label->fontSize = static_cast<float>(size);
}

void FloatingText::SetWorldPos(const glm::vec3& value) {
    worldPos = value;
    isChangedPosition = true;
}

void FloatingText::OnEnableCall() {
    isFaded = false;
    scaleSpring.emplace(0.0f, 1.0f, scaleSpringConfig);
    translateSpring.emplace(0.0f, initialTranslateHeight, translatepringConfig);
    // The first use's callback carries 1; if the text is handed out again before it fires,
    // useCount is 2 and the callback does nothing.
    const std::uint64_t use = ++useCount;
    const engine::Ref<FloatingText> self(this);
    CoroutineHelper::After(fadeTimeS, [self, use] {
        FloatingText* live = self.Get();
        if (live && live->useCount == use) live->StartFadeout();
    });
}

void FloatingText::StartFadeout() {
    if (isFaded) return;
    isFaded = true;
    if (scaleSpring) scaleSpring->To(0.0f, 0.0f);
    // With the default heights the lift now aims for 0.5 + 0.5 = 1.0, so the text rises while it
    // shrinks.
    if (translateSpring) translateSpring->To(initialTranslateHeight + fadeOutTranslateHeight, 0.0f);
}

void FloatingText::LateUpdateCall(bool cameraChanged, const engine::Camera* camera) {
    const float deltaTime = engine::Time::DeltaTime();
    engine::Transform& transform = GetTransform();
    if (scaleSpring) {
        scaleSpring->Tick(deltaTime);
        transform.localScale = glm::vec3(1.0f) * scaleSpring->Get();
    }
    if (translateSpring) translateSpring->Tick(deltaTime);
    // Both springs have advanced by now, so a later placement uses the lift of its own frame.
    if (!cameraChanged && !isChangedPosition) return;
    const float lift = translateSpring ? translateSpring->Get() : 0.0f;
    const glm::vec3 anchor = worldPos + glm::vec3(0.0f, 1.0f, 0.0f) * lift;
    const glm::vec3 screen = camera ? camera->WorldToScreenPoint(anchor) : anchor;
    // Window pixels to the units of the text's canvas.
    const engine::Canvas* canvas = GetGameObject()->GetComponentInParent<engine::Canvas>();
    const float scale = canvas ? canvas->GetScaleFactor() : 1.0f;
    // A screen x of 800 at scale factor 2 becomes 400 canvas units; a factor of 0 or less is not
    // divided by.
    const glm::vec2 p = scale > 0.0f ? glm::vec2(screen) / scale : glm::vec2(screen);
    anchoredPosition = glm::vec2(p.x + offset.x, p.y + offset.y);
    if (auto* rect = GetComponent<engine::RectTransform>()) rect->anchoredPosition = anchoredPosition;
    transform.localPosition.z = 0.0f;
    isChangedPosition = false;
}
