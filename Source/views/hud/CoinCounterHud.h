#pragma once

#include "Engine/core/Component.h"
#include "Engine/core/Event.h"
#include "Engine/core/Ref.h"
#include "Engine/ui/Label.h"

namespace engine {
class Scene;
}

// The coin counter at the top of the screen: the player's coins in the game's short number format
// with the coin icon, on a slim dark panel of the HUD bar. It shows the balance again whenever the
// currency manager announces a change, the saved game is replaced or the locale (and so the number
// format) changes.
class CoinCounterHud : public engine::Component {
public:
    static constexpr const char* CANVAS_NAME = "HudCanvas";
    // The panel's size and its gap from the top of the screen, in reference units.
    static constexpr float PANEL_WIDTH = 520.0f;
    static constexpr float PANEL_HEIGHT = 76.0f;
    static constexpr float PANEL_TOP_GAP = 14.0f;

    // Adds the HUD canvas with the counter to a scene being built.
    static void Build(engine::Scene& scene);

    engine::Ref<engine::Label> label;

    // Shows the current balance.
    void Rebind();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::EventToken coinsChanged = 0;
    engine::EventToken dataStoreChanged = 0;
    engine::EventToken localeChanged = 0;
};
