#pragma once

#include "Engine/core/Component.h"
#include "Engine/core/Ref.h"
#include "Engine/ui/FillImage.h"
#include "Engine/ui/TextLabel.h"
#include "Source/lib/BigDecimal.h"

// The jester's health bar, the display of the last goal of the game: the damage still to deal
// against the goal, and, once the jester is beaten, the total damage dealt.
class JesterHealthGoalController : public engine::Component {
public:
    static inline const BigDecimal GOAL = 1000000000;

    engine::Ref<engine::FillImage> filledBar;
    engine::Ref<engine::TextLabel> text;

protected:
    void Update() override;
};
