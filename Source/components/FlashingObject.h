#pragma once

#include <memory>
#include <string>

#include "Engine/core/Color.h"
#include "Engine/core/Component.h"
#include "Engine/core/Material.h"
#include "Engine/core/Ref.h"
#include "Engine/core/Renderer.h"

// Pulses a colour property of its renderer's own material between two colours on a sine of the
// scaled game time while its owner keeps isFlashing set; otherwise holds the minimum colour.
class FlashingObject : public engine::Component {
public:
    engine::Ref<engine::Renderer> renderer;
    bool isFlashing = false;
    engine::Color maxFlashColor{1.0f};
    engine::Color minFlashColor{0.0f, 0.0f, 0.0f, 1.0f};
    // Radians per second.
    float flashSpeed = 8.0f;
    std::string shaderProperty = "_EmissiveColor";
    // Phase offset in seconds.
    float delay = 0.0f;
    // The renderer's own copy, so objects that shared the material do not pulse along.
    std::shared_ptr<engine::Material> material;

    FlashingObject() = default;
    explicit FlashingObject(engine::Renderer* renderer) : renderer(renderer) {}

protected:
    void Awake() override;
    void Update() override;
};
