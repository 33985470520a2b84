/*
 * Attaches a relay to the slider's object at start, and on pointer release reports the slider's
 * value at that moment through its own event.
 */
#include "Source/ui/widgets/MSlider.h"

#include "Engine/core/GameObject.h"
#include "Source/ui/widgets/PointerUpRelay.h"

std::unique_ptr<engine::Component> MSlider::Clone() const
{
    auto copy = std::make_unique<MSlider>();
    copy->label = label;
    copy->slider = slider;
    return copy;
}

void MSlider::Start()
{
    engine::Slider* control = slider.Get();
    if (!control) return;
    // A release after the owner or the slider is gone reports nothing.
    const engine::Ref<MSlider> self(this);
    control->GetGameObject()->AddComponent<PointerUpRelay>()->onPointerUp = [self] {
        MSlider* owner = self.Get();
        engine::Slider* live = owner ? owner->slider.Get() : nullptr;
        if (live) owner->m_OnValueChangedAndMouseUp.Invoke(live->GetValue());
    };
}
