#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

class CrossPromoButtonActivator;

namespace CrossPromo {

class CrossPromoScreen;

// Builds the promotion's interface in a scene: the promo button with its scrolling strip of small
// pictures at the upper left, and the full-screen panel with its card template, on a canvas of
// their own above the game's interface.
class CrossPromoLayout {
public:
    // The canvas draws above the HUD and the game's panels.
    static constexpr int SORTING_ORDER = 50;

    struct Built {
        engine::GameObject* canvas = nullptr;
        CrossPromoScreen* screen = nullptr;
        CrossPromoButtonActivator* activator = nullptr;
    };

    static Built Build(engine::Scene& scene);
};

}  // namespace CrossPromo
