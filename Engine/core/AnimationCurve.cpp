/*
 * Keys go in sorted by time, and Evaluate relies on that order to find the pair around a time by
 * binary search.
 */
#include "Engine/core/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Key> initial) {
    for (const Key& key : initial) AddKey(key.time, key.value);
}

// A key at an already used time goes after the existing ones, so at that time the later one wins
// between the ends.
void AnimationCurve::AddKey(float time, float value) {
    const auto at = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const Key& key) { return t < key.time; });
    keys.insert(at, Key{time, value});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    // Written negated so that a NaN time also returns here.
    if (!(time > keys.front().time)) return keys.front().value;
    if (!(time < keys.back().time)) return keys.back().value;
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Key& key) { return t < key.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    return a.value + (b.value - a.value) * ((time - a.time) / span);
}

}  // namespace engine
