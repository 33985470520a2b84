#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/core/AnimationCurve.h"
#include "Engine/core/Color.h"
#include "Engine/core/Component.h"
#include "Engine/core/Material.h"
#include "Engine/core/Ref.h"

// The scene's one-shot flashes: a colour property of some materials follows one curve over a
// duration of scaled time, scaled by a colour, then stays at the curve's end value.
class FlashManager : public engine::Component {
public:
    // The scene's manager, set when it is created.
    static inline engine::Ref<FlashManager> instance;

    // Input 0..1 is the fraction of the flash's duration; output is the colour factor.
    engine::AnimationCurve curve = engine::AnimationCurve{{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}};

    // Starts a flash and returns at once; the property is written every frame until the first
    // frame at or after the end. Does nothing while the scene has no manager.
    static void PlayFlashAnimation(std::shared_ptr<engine::Material> material, const std::string& materialColorName,
                                   const engine::Color& maxColor, float duration);
    static void PlayFlashAnimation(std::vector<std::shared_ptr<engine::Material>> materials,
                                   const std::string& materialColorName, const engine::Color& maxColor, float duration);

protected:
    void Awake() override;
    void OnDestroy() override;
};
