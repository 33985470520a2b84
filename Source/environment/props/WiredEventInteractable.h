#pragma once

#include <memory>

#include "Engine/core/Event.h"
#include "Source/Springs/Spring.h"
#include "Source/environment/props/Interactable.h"

// A prop that swells on hover, dips on press, clicks, and raises its wired event on a tap.
class WiredEventInteractable : public Interactable {
public:
    engine::Event<> onInteracted;
    float hoverScale = 1.1f;
    float clickScale = 0.9f;
    float defaultScale = 1.0f;
    std::shared_ptr<SpringConfig> hoverSpringConfig = std::make_shared<SpringConfig>();
    bool isHovered = false;
    std::unique_ptr<Spring> hoverSpring;

    void OnInteract(const glm::vec3& hitPoint) override;
    void OnHoverEnter() override;
    void OnHoverExit() override;
    void OnInteractionUp() override;
    void OnInteractionDown(const glm::vec3& hitPoint) override;

protected:
    void Start() override;
    void Update() override;

private:
    void PlayClick();
};
