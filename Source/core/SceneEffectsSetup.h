#pragma once

namespace engine {
class Scene;
}

// Puts the scene's effect services into the game scene before anything that uses them: the game
// timers, the per-frame lambdas, the audio manager with the game's sounds, the flashes and the
// floating texts over the main camera.
class SceneEffectsSetup {
public:
    static void Build(engine::Scene& scene);
};
