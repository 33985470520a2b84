/*
 * Appends MessagePack values to one buffer that is usually larger than what has been written. A
 * write picks its code, asks Extend for exactly the bytes it needs and fills them, and Grow
 * enlarges the storage when they do not fit. Because growing may move the storage, a pointer from
 * Extend holds only until the next call to it.
 */
#include "Source/formatters/MessagePackWriter.h"

#include <algorithm>
#include <bit>

// Room for the first writes, so a small output needs no growth; length, not the vector's size,
// tells how much is written.
MessagePackWriter::MessagePackWriter() { bytes.resize(4096); }

void MessagePackWriter::Grow(std::size_t needed)
{
    // Doubling keeps appending linear over a whole save.
    bytes.resize(std::max(needed, 2 * bytes.size()));
}

template <typename Word>
void MessagePackWriter::Put(std::uint8_t code, Word word)
{
    std::uint8_t* out = Extend(1 + sizeof(Word));
    *out++ = code;
    // For the 16-bit word 0x012c the shifts are 8 and 0, giving 0x01 and then 0x2c.
    for (int shift = int(sizeof(Word) * 8) - 8; shift >= 0; shift -= 8)
        *out++ = static_cast<std::uint8_t>(word >> shift);
}

void MessagePackWriter::PutCode(std::uint8_t code) { *Extend(1) = code; }

void MessagePackWriter::WriteNil() { PutCode(0xc0); }

void MessagePackWriter::WriteCollectionHeader(std::uint32_t count, std::uint8_t fixCode, std::uint8_t code16)
{
    // An array of 5 becomes the single byte 0x95. A count of 16 no longer fits the low four bits
    // and takes code16 with two bytes.
    if (count < 16)
        PutCode(static_cast<std::uint8_t>(fixCode | count));
    else if (count < 65536)
        Put(code16, static_cast<std::uint16_t>(count));
    else
        Put(static_cast<std::uint8_t>(code16 + 1), count);
}

void MessagePackWriter::WriteArrayHeader(std::uint32_t count) { WriteCollectionHeader(count, 0x90, 0xdc); }

void MessagePackWriter::WriteMapHeader(std::uint32_t count) { WriteCollectionHeader(count, 0x80, 0xde); }

void MessagePackWriter::WriteInt(std::int32_t value)
{
    // The shortest form, negative values signed and the others unsigned, as the save's encoder
    // has always chosen.
    if (value < -32) {
        if (value < -32768)
            Put(0xd2, static_cast<std::uint32_t>(value));
        else if (value < -128)
            Put(0xd1, static_cast<std::uint16_t>(value));
        else
            Put(0xd0, static_cast<std::uint8_t>(value));
    } else if (value < 128) {
        // Values from -32 to 127 are their own code byte: 5 is 0x05 and -1 is 0xff.
        PutCode(static_cast<std::uint8_t>(value));
    } else if (value < 256) {
        Put(0xcc, static_cast<std::uint8_t>(value));
    } else if (value < 65536) {
        Put(0xcd, static_cast<std::uint16_t>(value));
    } else {
        Put(0xce, static_cast<std::uint32_t>(value));
    }
}

void MessagePackWriter::WriteFixedInt32(std::int32_t value) { Put(0xd2, static_cast<std::uint32_t>(value)); }

// Integral floats stay floats: the save keeps every float at full width.
void MessagePackWriter::WriteFloat(float value) { Put(0xca, std::bit_cast<std::uint32_t>(value)); }

void MessagePackWriter::WriteDouble(double value) { Put(0xcb, std::bit_cast<std::uint64_t>(value)); }

void MessagePackWriter::WriteBool(bool value) { PutCode(value ? 0xc3 : 0xc2); }

std::uint8_t* MessagePackWriter::WriteBinHeader(std::size_t size)
{
    if (size < 256)
        Put(0xc4, static_cast<std::uint8_t>(size));
    else if (size < 65536)
        Put(0xc5, static_cast<std::uint16_t>(size));
    else
        Put(0xc6, static_cast<std::uint32_t>(size));
    // Taken after the header is put, since putting the header may itself move the storage.
    return Extend(size);
}

void MessagePackWriter::WriteBin(std::span<const std::uint8_t> data)
{
    std::uint8_t* out = WriteBinHeader(data.size());
    for (const std::uint8_t byte : data)
        *out++ = byte;
}
