#pragma once

#include "Engine/core/Component.h"
#include "Engine/core/Event.h"
#include "Engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

// The promo button beside the game's interface: shown once promotion may show, with a strip of the
// promoted games' small pictures; a click opens the promotion screen.
class CrossPromoButtonActivator : public engine::Component {
public:
    // The parent of the strip's entries, and the template of one entry (an object with an image).
    engine::Ref<engine::GameObject> scrollContent;
    engine::Ref<engine::GameObject> promoItemPrefab;
    engine::Ref<engine::Button> promoButton;

    void PopulateScroll();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::EventToken readyToken = 0;
    bool subscribed = false;
};
