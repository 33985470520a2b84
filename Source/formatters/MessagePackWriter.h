#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// Writes MessagePack values in the save's encodings: integers in their shortest form, floats and
// doubles always at full width.
class MessagePackWriter {
public:
    MessagePackWriter();

    void WriteNil();
    void WriteArrayHeader(std::uint32_t count);
    void WriteMapHeader(std::uint32_t count);
    // The shortest integer form that holds the value.
    void WriteInt(std::int32_t value);
    // Always 0xd2 and four bytes, most significant first.
    void WriteFixedInt32(std::int32_t value);
    void WriteFloat(float value);
    void WriteDouble(double value);
    void WriteBool(bool value);
    void WriteBin(std::span<const std::uint8_t> bytes);
    // A bin of size bytes whose body the caller fills through the returned pointer, valid until
    // the next write.
    std::uint8_t* WriteBinHeader(std::size_t size);

    const std::vector<std::uint8_t>& Bytes() const
    {
        bytes.resize(length);
        return bytes;
    }
    std::vector<std::uint8_t> TakeBytes()
    {
        bytes.resize(length);
        length = 0;
        return std::move(bytes);
    }

private:
    // Room for size more bytes at the end.
    std::uint8_t* Extend(std::size_t size)
    {
        if (bytes.size() - length < size) Grow(length + size);
        std::uint8_t* at = bytes.data() + length;
        length += size;
        return at;
    }
    void Grow(std::size_t needed);
    void PutCode(std::uint8_t code);
    // A code and then a word, most significant byte first.
    template <typename Word>
    void Put(std::uint8_t code, Word word);
    void WriteCollectionHeader(std::uint32_t count, std::uint8_t fixCode, std::uint8_t code16);

    // Storage written up to length; beyond it, room for what comes next. Bytes() trims it.
    mutable std::vector<std::uint8_t> bytes;
    std::size_t length = 0;
};
