#pragma once

#include "Engine/core/Component.h"
#include "Engine/core/Ref.h"

namespace engine {
class ScrollRect;
}

namespace CrossPromo {

// Scrolls a horizontal strip from one end to the other and back on its own, resting a second at
// each end, when its content is wider than its viewport.
class AutoScrollPingPong : public engine::Component {
public:
    static constexpr float REST_SECONDS = 1.0f;

    engine::Ref<engine::ScrollRect> scrollRect;
    // Normalised scroll position per second.
    float speed = 0.2f;
    int direction = 1;
    float delayTimer = 0.0f;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace CrossPromo
