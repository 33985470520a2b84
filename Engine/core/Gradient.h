#pragma once

#include <initializer_list>
#include <vector>

#include "Engine/core/Color.h"

namespace engine {

// Colours over 0..1: keys at given times, blended straight between neighbours, held before the
// first and after the last.
class Gradient {
public:
    struct Key {
        float time;
        Color color;
    };

    Gradient() = default;
    Gradient(std::initializer_list<Key> keys) : keys(keys) {}

    Color Evaluate(float time) const {
        if (keys.empty()) return Color(1.0f);
        if (time <= keys.front().time) return keys.front().color;
        for (std::size_t i = 1; i < keys.size(); ++i) {
            const Key& a = keys[i - 1];
            const Key& b = keys[i];
            if (time <= b.time) {
                const float span = b.time - a.time;
                return span > 0.0f ? a.color + (b.color - a.color) * ((time - a.time) / span) : b.color;
            }
        }
        return keys.back().color;
    }

    std::vector<Key> keys;
};

}  // namespace engine
