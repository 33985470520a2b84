#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Source/core/AudioConfig.h"
#include "Source/lib/animations/RunAnimationOnEvent.h"

// Slides an interface element in from an offset each time it is shown, with a sound; hiding it
// snaps it back to the start offset. Set its fields before its object is first activated.
class TranslateOnEnable : public RunAnimationOnEvent<glm::vec3> {
public:
    glm::vec3 startTranslation{0.0f};
    glm::vec3 endTranslation{0.0f};
    AudioConfig audioToPlayOnEnable;
    // The element's anchored position when the component was created.
    glm::vec2 initialPosition{0.0f};

    std::unique_ptr<Component> Clone() const override { return std::make_unique<TranslateOnEnable>(*this); }

protected:
    // Needs a rect transform on its object; throws std::logic_error on another.
    void Awake() override;
    void OnEnable() override;

    void Execute(glm::vec3 value) override;
    glm::vec3 GetFromValue() const override { return startTranslation; }
    glm::vec3 GetToValue() const override { return endTranslation; }
    std::unique_ptr<ISpring<glm::vec3>> CreateSpring() override;
};
