#pragma once

#include <memory>

#include "Engine/core/Component.h"
#include "Engine/core/Ref.h"
#include "Engine/ui/Label.h"
#include "Engine/ui/Slider.h"
#include "Engine/ui/UiEvent.h"

// A slider with a caption that reports its value once, when the player lets go, rather than at
// every step of a drag.
class MSlider : public engine::Component {
public:
    std::unique_ptr<engine::Component> Clone() const override;

    // Written by the screens, never by the slider.
    engine::Ref<engine::Label> label;
    engine::Ref<engine::Slider> slider;

    engine::UiEvent<float>& onValueChangedAndMouseUp() { return m_OnValueChangedAndMouseUp; }

protected:
    void Start() override;

private:
    engine::UiEvent<float> m_OnValueChangedAndMouseUp;
};
