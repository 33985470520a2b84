#include "Source/data/Base64.h"

#include <array>

namespace {

constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::int8_t NOT_BASE64 = -1;

constexpr std::array<std::int8_t, 256> BuildDigits()
{
    std::array<std::int8_t, 256> digits{};
    digits.fill(NOT_BASE64);
    for (int i = 0; i < 64; ++i) digits[static_cast<unsigned char>(ALPHABET[i])] = static_cast<std::int8_t>(i);
    return digits;
}

constexpr std::array<std::int8_t, 256> DIGITS = BuildDigits();

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes)
{
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t group = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        for (int shift = 18; shift >= 0; shift -= 6) text += ALPHABET[(group >> shift) & 0x3f];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        std::uint32_t group = std::uint32_t{bytes[i]} << 16;
        if (rest == 2) group |= std::uint32_t{bytes[i + 1]} << 8;
        text += ALPHABET[(group >> 18) & 0x3f];
        text += ALPHABET[(group >> 12) & 0x3f];
        text += rest == 2 ? ALPHABET[(group >> 6) & 0x3f] : '=';
        text += '=';
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text, std::size_t maxBytes)
{
    std::vector<std::uint8_t> bytes;
    std::uint32_t group = 0;
    int digits = 0;
    int padding = 0;
    for (const char c : text) {
        if (IsSpace(c)) continue;
        if (c == '=') {
            // Padding only completes the last group of four, after at least two digits.
            if (digits + padding < 2 || ++padding > 2) return std::nullopt;
            continue;
        }
        const std::int8_t digit = DIGITS[static_cast<unsigned char>(c)];
        if (digit == NOT_BASE64 || padding > 0) return std::nullopt;
        group = (group << 6) | static_cast<std::uint32_t>(digit);
        if (++digits == 4) {
            if (bytes.size() + 3 > maxBytes) return std::nullopt;
            bytes.push_back(static_cast<std::uint8_t>(group >> 16));
            bytes.push_back(static_cast<std::uint8_t>(group >> 8));
            bytes.push_back(static_cast<std::uint8_t>(group));
            group = 0;
            digits = 0;
        }
    }
    if (digits == 0 && padding == 0) return bytes;
    if (digits + padding != 4) return std::nullopt;
    if (bytes.size() + static_cast<std::size_t>(digits - 1) > maxBytes) return std::nullopt;
    group <<= 6 * padding;
    bytes.push_back(static_cast<std::uint8_t>(group >> 16));
    if (digits == 3) bytes.push_back(static_cast<std::uint8_t>(group >> 8));
    return bytes;
}
