/*
 * Checks the two encodings a save passes through as text or compressed data: Base64 and gzip. Each
 * is tested by a round trip and then with input it must refuse. They report refusal differently:
 * Base64::Decode returns an empty result, while Gzip::Decompress throws std::runtime_error. Both
 * decoders take a limit on the size of their output, and a result of exactly that size is
 * accepted.
 */
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Source/data/Base64.h"
#include "Source/data/Gzip.h"

namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

TEST(Base64, StandardAlphabetWithPadding)
{
    struct Case {
        std::string bytes, text;
    };
    const Case cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="},
                          {"\xfb\xff", "+/8="}};
    for (const Case& c : cases) {
        EXPECT_EQ(Base64::Encode(Bytes(c.bytes)), c.text);
        EXPECT_EQ(Base64::Decode(c.text, 100), Bytes(c.bytes)) << c.text;
    }
    // Line breaks are skipped wherever they stand, even between a group and the padding that ends
    // the text.
    EXPECT_EQ(Base64::Decode("Zm9v\r\nYg==\n", 100), Bytes("foob"));

    // Larger than the slices the library is handed at a time: a late-game save's cloud copy.
    std::vector<std::uint8_t> big(7'000'001);
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint8_t>(i * 2654435761u >> 13);
    const std::string text = Base64::Encode(big);
    // 7,000,001 bytes are 2,333,333 groups of three with two bytes over, so rounding up gives
    // 2,333,334 groups and 9,333,336 characters, the last one padding.
    EXPECT_EQ(text.size(), (big.size() + 2) / 3 * 4);
    EXPECT_EQ(Base64::Decode(text, big.size()), big);
}

TEST(Base64, RejectsWhatIsNotBase64OrTooLong)
{
    // These have a wrong length, padding too early or with data after it, or a character outside
    // the alphabet; the '-' belongs to the URL variant of Base64, which is not accepted.
    for (const char* text : {"Zm9", "Zg=", "Z===", "Zg==Zg==", "Zm9v!", "====", "Zm-v"})
        EXPECT_FALSE(Base64::Decode(text, 100)) << text;
    // The limit counts decoded bytes, not characters: the text is 8 characters long but holds the
    // 4 bytes of "foob".
    EXPECT_FALSE(Base64::Decode("Zm9vYg==", 3));
    EXPECT_TRUE(Base64::Decode("Zm9vYg==", 4));
}

TEST(Gzip, RoundTripsAndRefusesDamagedOrOversizedData)
{
    std::vector<std::uint8_t> bytes(200000);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 % 251);
    const auto compressed = Gzip::Compress(bytes);
    EXPECT_EQ(compressed[0], 0x1f);
    EXPECT_EQ(compressed[1], 0x8b);
    EXPECT_EQ(Gzip::Decompress(compressed, bytes.size()), bytes);
    // Compressing nothing still gives a complete gzip stream, which fits a limit of 0; having no
    // stream at all, as in the last check, is an error.
    EXPECT_EQ(Gzip::Decompress(Gzip::Compress({}), 0), std::vector<std::uint8_t>{});

    // A value that inflates beyond the limit is refused without being inflated whole.
    EXPECT_THROW(Gzip::Decompress(Gzip::Compress(std::vector<std::uint8_t>(5'000'000)), 1'000'000),
                 std::runtime_error);
    auto truncated = compressed;
    truncated.resize(truncated.size() / 2);
    EXPECT_THROW(Gzip::Decompress(truncated, bytes.size()), std::runtime_error);
    auto damaged = compressed;
    // Byte 20 lies behind the ten-byte gzip header, so the damage hits the compressed data and not
    // the magic number.
    damaged[20] ^= 0xff;
    EXPECT_THROW(Gzip::Decompress(damaged, bytes.size()), std::runtime_error);
    EXPECT_THROW(Gzip::Decompress(Bytes("not gzip"), 100), std::runtime_error);
    EXPECT_THROW(Gzip::Decompress({}, 100), std::runtime_error);
}

}  // namespace
