/*
 * Applies a spring's offset to the anchored position recorded at creation, restarting from the
 * start offset on each enable.
 */
#include "Source/lib/animations/TranslateOnEnable.h"

#include <stdexcept>

#include "Engine/ui/RectTransform.h"
#include "Source/Springs/Vector3Spring.h"
#include "Source/core/AudioManager.h"

void TranslateOnEnable::Awake()
{
    const auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) throw std::logic_error("TranslateOnEnable needs a RectTransform on " + GetName());
    initialPosition = rect->anchoredPosition;
    // Comes last because the base creates the spring and applies its first value, which needs the
    // recorded position.
    RunAnimationOnEvent::Awake();
}

void TranslateOnEnable::OnEnable()
{
    InstantFrom();
    AnimateTo();
    AudioManager::PlaySound(audioToPlayOnEnable, GetGameObject());
}

void TranslateOnEnable::Execute(glm::vec3 value)
{
    // Written as recorded position plus offset, so repeated calls do not add up; z is ignored.
    if (auto* rect = GetComponent<engine::RectTransform>())
        rect->anchoredPosition = {initialPosition.x + value.x, initialPosition.y + value.y};
}

std::unique_ptr<ISpring<glm::vec3>> TranslateOnEnable::CreateSpring()
{
    return std::make_unique<Vector3Spring>(startTranslation, endTranslation, config);
}
