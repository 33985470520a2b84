#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

// A curve from time to value through keys, set in code: linear between neighbouring keys and held
// at the first and last key's value outside them. An empty curve reads 0 everywhere.
class AnimationCurve {
public:
    struct Key {
        float time;
        float value;
    };

    AnimationCurve() = default;
    // Keys are kept sorted by time.
    AnimationCurve(std::initializer_list<Key> keys);

    void AddKey(float time, float value);
    float Evaluate(float time) const;
    const std::vector<Key>& GetKeys() const { return keys; }

    // A straight line from (0, from) to (1, to).
    static AnimationCurve Linear(float from, float to) { return AnimationCurve{{0.0f, from}, {1.0f, to}}; }

private:
    std::vector<Key> keys;
};

}  // namespace engine
