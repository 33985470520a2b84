#pragma once

struct GameOptions;

// Puts the cross-promotion into the game's scenes: its manager in the boot scene, where it starts
// the downloads and stays for the whole run, and the promo button with the promotion screen in the
// game scene. Call before the scenes are registered.
class CrossPromoSetup {
public:
    static void Register(const GameOptions& options);
};
