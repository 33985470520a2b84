#pragma once

#include <memory>

#include "Engine/core/Component.h"
#include "Source/Springs/Spring.h"
#include "Source/Springs/SpringConfig.h"

// The jester's plushie: a spring on its forward tilt that every hit kicks, so it wobbles and settles.
class JokerPlushieManager : public engine::Component {
public:
    std::shared_ptr<SpringConfig> springConfig = std::make_shared<SpringConfig>();
    float damageImpactImpulse = -0.1f;
    // Made when the plushie is created; its position is the tilt in degrees about the local X axis.
    std::unique_ptr<Spring> spring;

    void PlayDamageAnim();

protected:
    void Awake() override;
    void Update() override;
};
