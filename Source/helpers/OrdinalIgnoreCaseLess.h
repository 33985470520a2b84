#pragma once

#include <algorithm>
#include <string_view>

// Orders locale codes ordinally with ASCII letters compared ignoring case, so "zh-hans" finds "zh-Hans".
struct OrdinalIgnoreCaseLess {
    using is_transparent = void;

    static char Fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

    bool operator()(std::string_view a, std::string_view b) const {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                            [](char x, char y) { return Fold(x) < Fold(y); });
    }
};
