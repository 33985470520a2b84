#pragma once

#include <functional>
#include <memory>

#include "Engine/core/Component.h"
#include "Engine/ui/PointerHandlers.h"

// Tells its owner when the pointer lets go of its object, after a press or at the end of a drag.
class PointerUpRelay : public engine::Component, public engine::IPointerUpHandler {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<PointerUpRelay>(*this); }

    std::function<void()> onPointerUp;

    void OnPointerUp(engine::PointerEventData&) override {
        if (onPointerUp) onPointerUp();
    }
};
