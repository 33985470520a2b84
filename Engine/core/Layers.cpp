/*
 * Maps layer names to indices and bit masks through one shared table, filled with the default
 * names on first use.
 */
#include "Engine/core/Layers.h"

#include <array>
#include <initializer_list>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

std::array<std::string, Layers::COUNT>& Names() {
    static std::array<std::string, Layers::COUNT> names = [] {
        std::array<std::string, Layers::COUNT> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}

}  // namespace

int Layers::NameToLayer(const std::string& name) {
    // Unnamed layers hold empty strings, so without this test an empty name would match the first
    // of them, such as 3.
    if (name.empty()) return -1;
    const auto& names = Names();
    // The lowest index wins when two layers share a name.
    for (int i = 0; i < COUNT; ++i)
        if (names[i] == name) return i;
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= COUNT) return {};
    return Names()[layer];
}

void Layers::SetName(int layer, std::string name) {
    if (layer < 0 || layer >= COUNT) throw std::out_of_range("layer index out of range: " + std::to_string(layer));
    Names()[layer] = std::move(name);
}

unsigned Layers::GetMask(std::initializer_list<const char*> names) {
    unsigned mask = 0;
    for (const char* n : names) {
        const int layer = NameToLayer(n);
        // "Default" and "UI" give bits 0 and 5, a mask of 33; the unsigned 1 keeps the shift valid
        // for layer 31.
        if (layer >= 0) mask |= 1u << layer;
    }
    return mask;
}

}  // namespace engine
