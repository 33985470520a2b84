#include "Source/data/Base64.h"

#include <algorithm>

#include <openssl/evp.h>

namespace {

// OpenSSL takes int lengths; working in slices keeps any size within them. Both are whole groups:
// 3 bytes become 4 characters.
constexpr std::size_t ENCODE_SLICE_BYTES = 3u * 1024u * 1024u;
constexpr std::size_t DECODE_SLICE_CHARS = 4u * 1024u * 1024u;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool IsDigit(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes)
{
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    std::size_t written = 0;
    for (std::size_t done = 0; done < bytes.size(); done += ENCODE_SLICE_BYTES) {
        const std::size_t slice = std::min(ENCODE_SLICE_BYTES, bytes.size() - done);
        // The block form writes no line breaks, then a terminating NUL: a slice never ends the
        // buffer, so the room for it is the next slice's first character or the string's own.
        written += static_cast<std::size_t>(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data() + written),
                                                            bytes.data() + done, static_cast<int>(slice)));
    }
    text.resize(written);
    return text;
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text, std::size_t maxBytes)
{
    // OpenSSL's block decoder takes no white space inside the text and says nothing of padding in
    // the middle, so the text is checked and compacted first: whole groups of four, padding only
    // at the very end.
    std::string digits;
    digits.reserve(text.size());
    for (const char c : text) {
        if (IsSpace(c)) continue;
        if (!IsDigit(c) && c != '=') return std::nullopt;
        digits += c;
    }
    if (digits.empty()) return std::vector<std::uint8_t>();
    if (digits.size() % 4 != 0) return std::nullopt;
    const std::size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;
    if (digits.find('=') < digits.size() - padding) return std::nullopt;
    const std::size_t decodedSize = digits.size() / 4 * 3 - padding;
    if (decodedSize > maxBytes) return std::nullopt;

    std::vector<std::uint8_t> bytes(digits.size() / 4 * 3);
    std::size_t written = 0;
    for (std::size_t done = 0; done < digits.size(); done += DECODE_SLICE_CHARS) {
        const std::size_t slice = std::min(DECODE_SLICE_CHARS, digits.size() - done);
        const int decoded = EVP_DecodeBlock(bytes.data() + written,
                                            reinterpret_cast<const unsigned char*>(digits.data() + done),
                                            static_cast<int>(slice));
        if (decoded < 0) return std::nullopt;
        written += static_cast<std::size_t>(decoded);
    }
    // The block decoder counts padded positions as zero bytes.
    bytes.resize(decodedSize);
    return bytes;
}
