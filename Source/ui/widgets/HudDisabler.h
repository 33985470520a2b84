#pragma once

#include <memory>

#include "Engine/core/Component.h"
#include "Engine/core/Ref.h"

class HudDisablerController;

// Put on a panel: the heads-up display stays hidden while the panel is enabled.
class HudDisabler : public engine::Component {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<HudDisabler>(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<HudDisablerController> _hudDisablerController;
};
