#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// gzip compression of the save bytes for the web build's preference value.
class Gzip {
public:
    static std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> bytes);
    // The decompressed bytes of one gzip member. Data that is not gzip, ends early, or would
    // decompress to more than maxBytes throws std::runtime_error, so a crafted value cannot make
    // the game allocate without bound.
    static std::vector<std::uint8_t> Decompress(std::span<const std::uint8_t> bytes, std::size_t maxBytes);
};
