/*
 * Decodes MessagePack values one after another from bytes it does not own, moving one shared
 * position forward. A read takes a code byte, and that code decides how many big-endian bytes or
 * how long a span follows. Collection headers handled here, whether read or skipped, are charged
 * by Reserve to a budget that lasts as long as the reader. A code of the wrong kind, missing bytes
 * or an integer out of range ends in Fail, which throws, while values that can be replaced are
 * recorded through NoteRepair and reading goes on.
 */
#include "Source/formatters/MessagePackReader.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "Source/formatters/SaveFormatError.h"

namespace {

bool IsPositiveFixInt(std::uint8_t code) { return code <= 0x7f; }
bool IsNegativeFixInt(std::uint8_t code) { return code >= 0xe0; }
bool IsFixMap(std::uint8_t code) { return code >= 0x80 && code <= 0x8f; }
bool IsFixArray(std::uint8_t code) { return code >= 0x90 && code <= 0x9f; }
bool IsFixStr(std::uint8_t code) { return code >= 0xa0 && code <= 0xbf; }

// 0xcc to 0xcf are the unsigned forms of 1, 2, 4 and 8 bytes and 0xd0 to 0xd3 the signed ones, so
// one range covers both.
bool IsIntegerCode(std::uint8_t code)
{
    return IsPositiveFixInt(code) || IsNegativeFixInt(code) || (code >= 0xcc && code <= 0xd3);
}

}  // namespace

MessagePackReader::MessagePackReader(std::span<const std::uint8_t> bytesIn) : bytes(bytesIn) {}

// The message gives the current position, so readers that want it to point at a code they already
// consumed step back before calling this.
void MessagePackReader::Fail(const std::string& message) const
{
    throw SaveFormatError(message + " (at byte " + std::to_string(position) + ")");
}

std::uint8_t MessagePackReader::PeekByte() const
{
    if (position >= bytes.size()) Fail("Unexpected end of data");
    return bytes[position];
}

std::uint8_t MessagePackReader::ReadByte()
{
    const std::uint8_t value = PeekByte();
    ++position;
    return value;
}

std::uint64_t MessagePackReader::ReadBigEndian(std::size_t size)
{
    // Subtracting from the size cannot wrap, since position never passes the end, whereas position
    // + size could for a huge size.
    if (bytes.size() - position < size) Fail("Unexpected end of data");
    std::uint64_t value = 0;
    // Earlier bytes move up as later ones arrive: 0x01 then 0x2c gives 1 << 8 | 0x2c, which is
    // 300.
    for (std::size_t i = 0; i < size; ++i) value = (value << 8) | bytes[position + i];
    position += size;
    return value;
}

std::span<const std::uint8_t> MessagePackReader::ReadSpan(std::size_t size)
{
    if (bytes.size() - position < size) Fail("Unexpected end of data");
    const auto span = bytes.subspan(position, size);
    position += size;
    return span;
}

void MessagePackReader::Reserve(std::uint64_t elements, std::uint64_t minBytesEach)
{
    // Dividing the remaining bytes avoids multiplying the count, and it rounds down: with 7 bytes
    // left and 2 per map entry, at most 3 entries pass.
    if (elements > (bytes.size() - position) / minBytesEach)
        Fail("A collection announces " + std::to_string(elements) + " elements but the data ends sooner");
    // The total is not lowered when a collection ends, so many small collections count as much as
    // one large one. A map entry counts once, though it holds two values.
    elementsRead += elements;
    if (elementsRead > MAX_ELEMENTS) Fail("The save holds more than " + std::to_string(MAX_ELEMENTS) + " elements");
}

const char* MessagePackReader::KindName(std::uint8_t code)
{
    if (IsIntegerCode(code)) return "an integer";
    if (IsFixMap(code) || code == 0xde || code == 0xdf) return "a map";
    if (IsFixArray(code) || code == 0xdc || code == 0xdd) return "an array";
    if (IsFixStr(code) || (code >= 0xd9 && code <= 0xdb)) return "a string";
    switch (code) {
    case 0xc0: return "nil";
    case 0xc1: return "the unused code 0xc1";
    case 0xc2:
    case 0xc3: return "a bool";
    case 0xc4:
    case 0xc5:
    case 0xc6: return "a bin";
    case 0xca:
    case 0xcb: return "a float";
    default: return "an extension";
    }
}

std::uint32_t MessagePackReader::ReadMapHeader() { return ReadCollectionHeader(true); }

std::uint32_t MessagePackReader::ReadCollectionHeader(bool isMap)
{
    const std::uint8_t code = ReadByte();
    // The code of the 32-bit form directly follows that of the 16-bit form (0xdc then 0xdd, 0xde
    // then 0xdf), which is why code16 + 1 is compared below.
    const std::uint8_t code16 = isMap ? 0xde : 0xdc;
    std::uint32_t count = 0;
    if (isMap ? IsFixMap(code) : IsFixArray(code))
        count = code & 0x0f;
    else if (code == code16)
        count = static_cast<std::uint32_t>(ReadBigEndian(2));
    else if (code == code16 + 1)
        count = static_cast<std::uint32_t>(ReadBigEndian(4));
    else {
        --position;
        Fail(std::string(isMap ? "Expected a map" : "Expected an array") + " but found " + KindName(code));
    }
    // A map entry needs at least one byte for its key and one for its value, hence 2.
    Reserve(count, isMap ? 2 : 1);
    return count;
}

// Expects the code to be consumed already, with position on the first byte of the body. A code
// that is no integer steps back and fails.
std::int64_t MessagePackReader::ReadInt64(std::uint8_t code)
{
    if (IsPositiveFixInt(code)) return code;
    // Going through int8_t extends the sign: 0xe0 becomes -32 and 0xff becomes -1.
    if (IsNegativeFixInt(code)) return static_cast<std::int8_t>(code);
    switch (code) {
    case 0xcc: return static_cast<std::int64_t>(ReadBigEndian(1));
    case 0xcd: return static_cast<std::int64_t>(ReadBigEndian(2));
    case 0xce: return static_cast<std::int64_t>(ReadBigEndian(4));
    case 0xcf: {
        const std::uint64_t value = ReadBigEndian(8);
        if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            Fail("An integer is out of range");
        return static_cast<std::int64_t>(value);
    }
    // The narrow signed cast comes before the widening, so a body of 0x80 gives -128 and not 128.
    case 0xd0: return static_cast<std::int8_t>(ReadBigEndian(1));
    case 0xd1: return static_cast<std::int16_t>(ReadBigEndian(2));
    case 0xd2: return static_cast<std::int32_t>(ReadBigEndian(4));
    case 0xd3: return static_cast<std::int64_t>(ReadBigEndian(8));
    default: break;
    }
    --position;
    Fail(std::string("Expected an integer but found ") + KindName(code));
}

std::int32_t MessagePackReader::ReadInt32Generally()
{
    const std::size_t start = position;
    const std::int64_t value = ReadInt64(ReadByte());
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
        // Returning to the start makes the message name the byte where the integer began, although
        // its whole body has been read.
        position = start;
        Fail("An integer is outside the 32-bit range");
    }
    return static_cast<std::int32_t>(value);
}

template <typename Number>
Number MessagePackReader::ReadNumber()
{
    const std::uint8_t code = PeekByte();
    if (code == 0xca) {
        ++position;
        return static_cast<Number>(std::bit_cast<float>(static_cast<std::uint32_t>(ReadBigEndian(4))));
    }
    if (code == 0xcb) {
        ++position;
        return static_cast<Number>(std::bit_cast<double>(ReadBigEndian(8)));
    }
    if (!IsIntegerCode(code)) Fail(std::string("Expected a number but found ") + KindName(code));
    ++position;
    // Converted straight from the integer: through a double first, a float could round twice.
    if (code == 0xcf) return static_cast<Number>(ReadBigEndian(8));
    // 0xcf was taken above because ReadInt64 refuses values past the int64 maximum, which a float
    // or double can still hold approximately.
    return static_cast<Number>(ReadInt64(code));
}

double MessagePackReader::ReadDouble() { return ReadNumber<double>(); }

float MessagePackReader::ReadFloat() { return ReadNumber<float>(); }

// A value of the wrong kind still throws. Only NaN and infinities are replaced, after their bytes
// are consumed, so the next read starts in the right place.
double MessagePackReader::ReadFiniteDouble(double fallback, const char* field)
{
    const double value = ReadDouble();
    if (std::isfinite(value)) return value;
    NoteRepair(std::string(field) + " was not a finite number");
    return fallback;
}

float MessagePackReader::ReadFiniteFloat(float fallback, const char* field)
{
    const float value = ReadFloat();
    if (std::isfinite(value)) return value;
    NoteRepair(std::string(field) + " was not a finite number");
    return fallback;
}

bool MessagePackReader::ReadBool()
{
    const std::uint8_t code = ReadByte();
    if (code == 0xc2) return false;
    if (code == 0xc3) return true;
    --position;
    Fail(std::string("Expected a bool but found ") + KindName(code));
}

std::span<const std::uint8_t> MessagePackReader::ReadBin()
{
    const std::uint8_t code = ReadByte();
    std::size_t size = 0;
    if (code == 0xc4)
        size = ReadBigEndian(1);
    else if (code == 0xc5)
        size = ReadBigEndian(2);
    else if (code == 0xc6)
        size = ReadBigEndian(4);
    else {
        --position;
        Fail(std::string("Expected a bin but found ") + KindName(code));
    }
    return ReadSpan(size);
}

// Walks the value flat, a container only raising pending. For [1, [2, 3]] pending stands at 2
// after the outer header, 1 after the 1, 2 after the inner header, then 1 and 0.
void MessagePackReader::Skip()
{
    // Values still to skip; each announced element adds one, so nesting costs no stack.
    std::uint64_t pending = 1;
    while (pending > 0) {
        --pending;
        const std::uint8_t code = ReadByte();
        if (IsPositiveFixInt(code) || IsNegativeFixInt(code)) continue;
        if (IsFixMap(code)) {
            // Skipped containers are charged to the same budget as read ones.
            Reserve(code & 0x0f, 2);
            pending += 2u * (code & 0x0f);
            continue;
        }
        if (IsFixArray(code)) {
            Reserve(code & 0x0f, 1);
            pending += code & 0x0f;
            continue;
        }
        if (IsFixStr(code)) {
            ReadSpan(code & 0x1f);
            continue;
        }
        switch (code) {
        case 0xc0:
        case 0xc2:
        case 0xc3: break;
        // Fail does not return, so control cannot run on into the next case.
        case 0xc1: --position; Fail("Found the unused code 0xc1");
        case 0xc4:
        case 0xd9: ReadSpan(ReadBigEndian(1)); break;
        case 0xc5:
        case 0xda: ReadSpan(ReadBigEndian(2)); break;
        case 0xc6:
        case 0xdb: ReadSpan(ReadBigEndian(4)); break;
        // The announced size of an extension leaves out its type byte, hence one more.
        case 0xc7: ReadSpan(ReadBigEndian(1) + 1); break;
        case 0xc8: ReadSpan(ReadBigEndian(2) + 1); break;
        case 0xc9: ReadSpan(ReadBigEndian(4) + 1); break;
        case 0xca: ReadSpan(4); break;
        case 0xcb: ReadSpan(8); break;
        case 0xcc:
        case 0xd0: ReadSpan(1); break;
        case 0xcd:
        case 0xd1: ReadSpan(2); break;
        case 0xce:
        case 0xd2: ReadSpan(4); break;
        case 0xcf:
        case 0xd3: ReadSpan(8); break;
        // The fixed extensions hold 1, 2, 4, 8 or 16 bytes of data after a type byte, giving 2, 3,
        // 5, 9 and 17.
        case 0xd4: ReadSpan(2); break;
        case 0xd5: ReadSpan(3); break;
        case 0xd6: ReadSpan(5); break;
        case 0xd7: ReadSpan(9); break;
        case 0xd8: ReadSpan(17); break;
        case 0xdc: {
            const std::uint64_t count = ReadBigEndian(2);
            Reserve(count, 1);
            pending += count;
            break;
        }
        case 0xdd: {
            const std::uint64_t count = ReadBigEndian(4);
            Reserve(count, 1);
            pending += count;
            break;
        }
        case 0xde: {
            const std::uint64_t count = ReadBigEndian(2);
            Reserve(count, 2);
            pending += 2 * count;
            break;
        }
        case 0xdf: {
            const std::uint64_t count = ReadBigEndian(4);
            Reserve(count, 2);
            pending += 2 * count;
            break;
        }
        default: break;
        }
    }
}

void MessagePackReader::NoteRepair(const std::string& what)
{
    // Counted before the cap is checked, so 40 repairs give a count of 40 and 32 notes.
    ++repairCount;
    if (repairNotes.size() < MAX_REPAIR_NOTES) repairNotes.push_back(what);
}
