#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Reads MessagePack values from a save's bytes without trusting them.
//
// Every read checks the bytes that remain, so a truncated or lying header fails cleanly instead of
// reading past the end. An array or map header may not announce more elements than bytes remain
// (each element takes at least one), and all collections of one read together may not hold more
// than MAX_ELEMENTS elements, which bounds the memory a hostile file can make the game allocate.
// Skipping is iterative, so deep nesting cannot exhaust the stack. Failures throw SaveFormatError.
//
// Values the reader can take but not trust as they are (an unknown enum number, nil where a record
// is needed) are mended by the formatters, which note each repair here.
class MessagePackReader {
public:
    static constexpr std::uint64_t MAX_ELEMENTS = 2'000'000;
    // Repairs beyond this many are counted but not described.
    static constexpr std::size_t MAX_REPAIR_NOTES = 32;

    explicit MessagePackReader(std::span<const std::uint8_t> bytes);

    bool AtEnd() const { return position == bytes.size(); }
    std::size_t Position() const { return position; }

    // Consumes a nil and returns true, or returns false and consumes nothing.
    bool TryReadNil()
    {
        if (!IsNextNil()) return false;
        ++position;
        return true;
    }
    bool IsNextNil() const { return position < bytes.size() && bytes[position] == 0xc0; }

    // The one-byte forms that make up most of a save are read inline; the others, and every
    // failure, take the general path.
    std::uint32_t ReadArrayHeader()
    {
        if (position < bytes.size()) {
            const std::uint8_t code = bytes[position];
            const std::uint32_t count = code & 0x0fu;
            // The checks of Reserve: each element takes at least a byte, within the budget.
            if ((code & 0xf0u) == 0x90u && count < bytes.size() - position && elementsRead + count <= MAX_ELEMENTS) {
                ++position;
                elementsRead += count;
                return count;
            }
        }
        return ReadCollectionHeader(false);
    }
    std::uint32_t ReadMapHeader();
    // Any integer form whose value fits 32 bits.
    std::int32_t ReadInt32()
    {
        if (position < bytes.size()) {
            const std::uint8_t code = bytes[position];
            if (code <= 0x7f || code >= 0xe0) {
                ++position;
                return code <= 0x7f ? static_cast<std::int32_t>(code) : static_cast<std::int8_t>(code);
            }
        }
        return ReadInt32Generally();
    }
    // Any integer or float form.
    float ReadFloat();
    double ReadDouble();
    // A double or float that must be finite: NaN and infinities are mended to fallback.
    double ReadFiniteDouble(double fallback, const char* field);
    float ReadFiniteFloat(float fallback, const char* field);
    // true or false only.
    bool ReadBool();
    // The bytes of a bin value; they stay owned by the buffer.
    std::span<const std::uint8_t> ReadBin();

    // Skips one whole value, however deeply nested.
    void Skip();

    // Notes a value that was mended while reading.
    void NoteRepair(const std::string& what);
    std::size_t RepairCount() const { return repairCount; }
    const std::vector<std::string>& RepairNotes() const { return repairNotes; }

    [[noreturn]] void Fail(const std::string& message) const;

private:
    std::int32_t ReadInt32Generally();
    std::uint8_t PeekByte() const;
    std::uint8_t ReadByte();
    std::uint64_t ReadBigEndian(std::size_t size);
    std::span<const std::uint8_t> ReadSpan(std::size_t size);
    // Reads any integer form as a 64-bit value; unsigned values above the int64 range fail.
    std::int64_t ReadInt64(std::uint8_t code);
    // An array or map header in any of its forms, its count checked by Reserve.
    std::uint32_t ReadCollectionHeader(bool isMap);
    // Any integer or float form, converted once to Number.
    template <typename Number>
    Number ReadNumber();
    // Checks an announced element count against the remaining bytes and the element budget.
    void Reserve(std::uint64_t elements, std::uint64_t minBytesEach);
    static const char* KindName(std::uint8_t code);

    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;
    std::uint64_t elementsRead = 0;
    std::size_t repairCount = 0;
    std::vector<std::string> repairNotes;
};
