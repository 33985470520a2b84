#pragma once

namespace engine {
class Scene;
}  // namespace engine

// Gives the goal displays and the gated scene objects their look: the coin holder's hundred coins
// stacked beside the jar (each shows as the lifetime goal fills), the trophy that replaces the
// jester's empty throne once it is beaten, and the ascension platform, lit once the first goal is
// seen and dark before. The goals' texts stand on small signs in the scene: the coin goal over the
// coin stacks, the jester's health under its bar, and the ascension offer in the sky at the upper
// left while the platform is lit. The objects' logic switches and fills them; this only dresses them.
class GoalSceneViews {
public:
    static constexpr int COIN_STACKS = 10;

    static void Build(engine::Scene& scene);
};
