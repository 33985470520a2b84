/*
 * Hands out shared powers of ten and scales big integers by them. Get extends a table one power at
 * a time, multiplying its last entry by ten until the wanted exponent is there. ScaleUp multiplies
 * through that table up to its cap and works out a larger power for the one call, so big shifts
 * leave nothing cached. The table is looked up and grown under its lock.
 */
#include "Source/lib/BigDecimalTenPowers.h"

#include <deque>
#include <mutex>
#include <stdexcept>
#include <string>

#include "Source/lib/BigDecimal.h"

namespace {

struct Cache {
    std::mutex lock;
    // A deque never moves its elements as it grows, so references handed out stay valid.
    std::deque<BigInteger> powers{BigInteger(1)};
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

std::overflow_error TooLarge(int exponent, int limit) {
    return std::overflow_error("BigDecimal: power of ten 10^" + std::to_string(exponent) +
                               " is beyond the supported 10^" + std::to_string(limit));
}

}  // namespace

const BigInteger& BigDecimalTenPowers::Get(int exponent) {
    static const BigInteger one(1);
    if (exponent <= 0)
        return one;
    if (exponent > MAX_CACHED_EXPONENT)
        throw TooLarge(exponent, MAX_CACHED_EXPONENT);
    Cache& cache = TheCache();
    const std::lock_guard guard(cache.lock);
    // Index k holds 10^k: asking for 10^3 when 10^0 alone is stored runs this three times, at
    // sizes 1, 2 and 3.
    while (cache.powers.size() <= static_cast<std::size_t>(exponent)) {
        BigInteger next = cache.powers.back();
        next.MultiplyByPowerOfTen(1);
        cache.powers.push_back(std::move(next));
    }
    return cache.powers[static_cast<std::size_t>(exponent)];
}

void BigDecimalTenPowers::ScaleUp(BigInteger& scaled, const BigInteger& value, int exponent) {
    if (exponent > BigDecimal::MAX_SHIFT_DIGITS)
        throw TooLarge(exponent, BigDecimal::MAX_SHIFT_DIGITS);
    if (exponent <= MAX_CACHED_EXPONENT) {
        BigInteger::Multiply(scaled, value, Get(exponent));
        return;
    }
    scaled = value;
    scaled.MultiplyByPowerOfTen(static_cast<unsigned int>(exponent));
}

std::size_t BigDecimalTenPowers::CachedCount() {
    Cache& cache = TheCache();
    const std::lock_guard guard(cache.lock);
    return cache.powers.size();
}
