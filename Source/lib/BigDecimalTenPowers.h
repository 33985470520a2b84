#pragma once

#include <cstddef>

#include "Source/lib/BigInteger.h"

// The process-wide cache of powers of ten that decimal division scales its dividend by.
//
// Element k holds 10^k; the cache only grows, under one lock, and its elements never move, so a
// returned reference stays valid for the life of the process. Every power up to n together
// takes about n^2 / 5 bytes, so only powers up to MAX_CACHED_EXPONENT are kept.
class BigDecimalTenPowers {
public:
    static constexpr int MAX_CACHED_EXPONENT = 4096;

    // 10^exponent; 1 for exponent <= 0 (without taking the lock). Throws std::overflow_error
    // beyond MAX_CACHED_EXPONENT.
    static const BigInteger& Get(int exponent);
    // scaled = value * 10^exponent (exponent >= 0), through the cache where it holds the
    // power, otherwise computed on the spot. Throws std::overflow_error beyond
    // BigDecimal::MAX_SHIFT_DIGITS.
    static void ScaleUp(BigInteger& scaled, const BigInteger& value, int exponent);
    // How many powers are cached (10^0 .. 10^(n-1)).
    static std::size_t CachedCount();
};
