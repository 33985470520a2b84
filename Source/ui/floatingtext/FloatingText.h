#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Engine/core/Camera.h"
#include "Engine/core/Color.h"
#include "Engine/core/Component.h"
#include "Engine/core/Ref.h"
#include "Engine/ui/TextLabel.h"
#include "Source/Springs/Spring.h"
#include "Source/Springs/SpringConfig.h"

// A pooled text over a point of the scene: it springs in, shrinks away after fadeTimeS and is
// placed again over its world point only when that point is set or the camera moved.
class FloatingText : public engine::Component {
public:
    engine::Ref<engine::TextLabel> text;
    std::shared_ptr<SpringConfig> scaleSpringConfig = std::make_shared<SpringConfig>();
    std::shared_ptr<SpringConfig> translatepringConfig = std::make_shared<SpringConfig>();
    int fadeTimeMs = 1200;
    float fadeTimeS = 1.2f;
    float initialTranslateHeight = 0.5f;
    float fadeOutTranslateHeight = 0.5f;
    std::optional<Spring> scaleSpring;
    std::optional<Spring> translateSpring;
    glm::vec2 offset{0.0f};
    glm::vec3 worldPos{0.0f};
    bool isFaded = false;
    bool isChangedPosition = false;

    // The label's look, also written to the label.
    engine::Color color{1.0f};
    int fontSize = 36;
    // Where the text stands on its canvas, in canvas units from the lower-left corner (window
    // pixels without a canvas); its rect transform is placed there.
    glm::vec2 anchoredPosition{0.0f};

    void SetText(const std::string& value);
    void SetColor(const engine::Color& value);
    void SetTextSize(int size);
    void SetOffset(const glm::vec2& value) { offset = value; }
    void SetWorldPos(const glm::vec3& value);

    // Begins a use: fresh springs and the shrink scheduled fadeTimeS seconds of scaled time later.
    void OnEnableCall();
    // Begins the shrink, once per use.
    void StartFadeout();
    // The per-frame step: the scale every frame, the placement when cameraChanged or the world
    // point was set. Without a camera the text stands at its world point's x and y.
    void LateUpdateCall(bool cameraChanged, const engine::Camera* camera);

private:
    // Counts uses, so a shrink scheduled by an earlier use never reaches a later one.
    std::uint64_t useCount = 0;
};
