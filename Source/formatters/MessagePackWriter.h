#pragma once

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

    const std::vector<std::uint8_t>& Bytes() const { return bytes; }
    std::vector<std::uint8_t> TakeBytes() { return std::move(bytes); }

private:
    std::vector<std::uint8_t> bytes;
};
