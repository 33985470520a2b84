#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/core/Color.h"
#include "Engine/core/Material.h"
#include "Source/jokers/JokerType.h"
#include "Source/jokers/ui/JokerBackgroundMaterial.h"

// The pools jokers draw their look from, and the fixed assignment of a background, an icon and a
// colour to every joker kind, the same in every run of the game.
class JokerData {
public:
    // The assignment's generator seed; changing it changes every joker's look.
    static constexpr std::uint32_t VISUAL_SEED = 897239487u;

    std::vector<std::shared_ptr<engine::Material>> backgroundMaterials;
    // Icon glyphs, printed on the card in the icon colour.
    std::vector<std::string> icons;
    std::vector<engine::Color> backgroundColors;

    // The game's own pools: carnival backgrounds, card-suit and star glyphs, a night-fair palette.
    static JokerData& Default();

    // The kind's background, or null for a kind without an entry.
    std::shared_ptr<engine::Material> GetBackgroundMaterial(JokerType jokerType);
    // Both icons of a card show the kind's one icon; empty for a kind without an entry.
    std::string GetTopIcon(JokerType jokerType);
    std::string GetBottomIcon(JokerType jokerType);
    // Opaque black for a kind without an entry.
    engine::Color GetColor(JokerType jokerType);

    const std::vector<JokerBackgroundMaterial>& GetJokerDatas() { MaybeInitialize(); return jokerDatas; }

private:
    // Builds the table at the first lookup; an empty pool is a set-up error and throws.
    void MaybeInitialize();
    const JokerBackgroundMaterial* Find(JokerType jokerType);

    std::vector<JokerBackgroundMaterial> jokerDatas;
    bool isInitialized = false;
};
