#pragma once

#include <memory>

#include "Engine/core/Component.h"
#include "Engine/core/Ref.h"
#include "Engine/ui/FillImage.h"
#include "Engine/ui/Image.h"

// A goal's progress bar in the scene: each frame it draws the fill its goal display wrote.
class GoalBar : public engine::Component {
public:
    engine::Ref<engine::FillImage> source;
    engine::Ref<engine::Image> bar;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<GoalBar>(*this); }

protected:
    void LateUpdate() override;
};
