#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The standard Base64 text form (with padding) of the save bytes kept in the cloud copy and the
// web build's preference value.
class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    // Nothing for text that is not Base64, or that would decode to more than maxBytes. White space
    // between the characters is ignored, as line-wrapped Base64 has it.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text, std::size_t maxBytes);
};
