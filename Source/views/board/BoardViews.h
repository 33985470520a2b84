#pragma once

#include "Engine/core/Component.h"

namespace engine {
class Scene;
}

// Puts the board on screen: the card and caption drawing, the camera rig over the stage, and the
// look and flight paths of the payout and damage particles (coins to the jar, attacks to the
// jester). It wires itself up when the scene starts, once every setup has built its part.
class BoardViews : public engine::Component {
public:
    static void Build(engine::Scene& scene);

protected:
    void Start() override;
};
