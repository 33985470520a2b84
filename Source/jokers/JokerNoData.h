#pragma once

// The saved state of a joker that keeps none.
class JokerNoData {
public:
    bool operator==(const JokerNoData&) const = default;
};
