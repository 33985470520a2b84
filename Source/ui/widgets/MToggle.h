#pragma once

#include <memory>

#include "Engine/core/Component.h"
#include "Engine/core/Ref.h"
#include "Engine/text/Sprite.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Toggle.h"

// A toggle that shows one of two pictures and clicks whenever it changes, and once when it starts.
class MToggle : public engine::Component {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<MToggle>(*this); }

    engine::Ref<engine::Image> toggleImage;
    engine::Ref<engine::Toggle> toggle;
    engine::Sprite onSprite;
    engine::Sprite offSprite;

protected:
    void Start() override;

private:
    void UpdateToggle(bool newVal);
};
