#pragma once

namespace engine {
class Scene;
}  // namespace engine

// The carnival's part of the game scene, set in code since there is no editor: the jester with its
// plushie, buff row and hit animations, the dialog panel and the dialog triggers, the three goal
// displays, the ascension screen and the scene objects gated by the game's progress.
class CarnivalSceneSetup {
public:
    static constexpr int COIN_HOLDER_COINS = 100;

    // Adds the objects to a scene being built.
    static void Build(engine::Scene& scene);
};
