#pragma once

#include <memory>

#include "Engine/core/Component.h"
#include "Engine/core/Ref.h"
#include "Engine/ui/Label.h"

// Shows the total play time over every ascension as days:hours:minutes:seconds.
class GameTimer : public engine::Component {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<GameTimer>(*this); }

    engine::Ref<engine::Label> timerText;

protected:
    void Update() override;
};
