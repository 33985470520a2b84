#pragma once

#include <algorithm>
#include <cstddef>
#include <ranges>
#include <utility>
#include <vector>

#include "Engine/core/Random.h"

// Puts a sequence in random order with the game's shared random source.
class ShuffleEnumerableExtension {
public:
    // The elements ordered by one uniform key in [0, 1] drawn per element, in input order; the sort is
    // stable, so elements whose keys are equal keep their input order. Each call draws new keys.
    template <std::ranges::input_range Range>
    static std::vector<std::ranges::range_value_t<Range>> Shuffled(const Range& input) {
        using T = std::ranges::range_value_t<Range>;
        std::vector<std::pair<float, const T*>> keyed;
        for (const auto& element : input) keyed.emplace_back(engine::Random::Value(), &element);
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<T> shuffled;
        shuffled.reserve(keyed.size());
        for (const auto& entry : keyed) shuffled.push_back(*entry.second);
        return shuffled;
    }
};
