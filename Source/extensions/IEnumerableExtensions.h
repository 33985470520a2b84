#pragma once

#include <iterator>
#include <optional>
#include <ranges>

#include "Source/lib/BigDecimal.h"

// Picks the smallest or largest amount a sequence maps to, and removes the first match from a set.
class IEnumerableExtensions {
public:
    // The smallest selector value (the first of equal ones), absent for an empty sequence.
    template <std::ranges::input_range Range, typename Selector>
    static std::optional<BigDecimal> Min(const Range& source, Selector selector) {
        return Best(source, selector, [](const BigDecimal& value, const BigDecimal& best) { return value < best; });
    }

    // The largest selector value (the first of equal ones), absent for an empty sequence.
    template <std::ranges::input_range Range, typename Selector>
    static std::optional<BigDecimal> Max(const Range& source, Selector selector) {
        return Best(source, selector, [](const BigDecimal& value, const BigDecimal& best) { return value > best; });
    }

    // Removes the first element, in the set's order, for which predicate holds; nothing when none does.
    template <typename Set, typename Predicate>
    static void RemoveFirstWhere(Set& source, Predicate predicate) {
        for (auto it = source.begin(); it != source.end(); ++it) {
            if (predicate(*it)) {
                source.erase(it);
                return;
            }
        }
    }

private:
    template <typename Range, typename Selector, typename Better>
    static std::optional<BigDecimal> Best(const Range& source, Selector& selector, Better better) {
        std::optional<BigDecimal> best;
        for (const auto& element : source) {
            BigDecimal value = selector(element);
            if (!best || better(value, *best)) best = std::move(value);
        }
        return best;
    }
};
