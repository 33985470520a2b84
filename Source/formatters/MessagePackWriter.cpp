#include "Source/formatters/MessagePackWriter.h"

#include <bit>

#include <msgpack.hpp>

namespace {

// The stream the msgpack packer writes into: the writer's own byte vector.
struct ByteSink {
    std::vector<std::uint8_t>& bytes;
    void write(const char* data, std::size_t size)
    {
        bytes.insert(bytes.end(), reinterpret_cast<const std::uint8_t*>(data),
                     reinterpret_cast<const std::uint8_t*>(data) + size);
    }
};

template <typename Word>
void AppendBigEndian(std::vector<std::uint8_t>& bytes, Word word)
{
    for (int shift = int(sizeof(Word) * 8) - 8; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<std::uint8_t>(word >> shift));
}

}  // namespace

MessagePackWriter::MessagePackWriter() { bytes.reserve(4096); }

void MessagePackWriter::WriteNil()
{
    ByteSink sink{bytes};
    msgpack::packer<ByteSink>(sink).pack_nil();
}

void MessagePackWriter::WriteArrayHeader(std::uint32_t count)
{
    ByteSink sink{bytes};
    msgpack::packer<ByteSink>(sink).pack_array(count);
}

void MessagePackWriter::WriteMapHeader(std::uint32_t count)
{
    ByteSink sink{bytes};
    msgpack::packer<ByteSink>(sink).pack_map(count);
}

void MessagePackWriter::WriteInt(std::int32_t value)
{
    ByteSink sink{bytes};
    msgpack::packer<ByteSink>(sink).pack_int32(value);
}

void MessagePackWriter::WriteFixedInt32(std::int32_t value)
{
    ByteSink sink{bytes};
    msgpack::packer<ByteSink>(sink).pack_fix_int32(value);
}

// msgpack-cxx packs integral floats as integers; the save keeps every float at full width.
void MessagePackWriter::WriteFloat(float value)
{
    bytes.push_back(0xca);
    AppendBigEndian(bytes, std::bit_cast<std::uint32_t>(value));
}

void MessagePackWriter::WriteDouble(double value)
{
    bytes.push_back(0xcb);
    AppendBigEndian(bytes, std::bit_cast<std::uint64_t>(value));
}

void MessagePackWriter::WriteBool(bool value)
{
    ByteSink sink{bytes};
    if (value)
        msgpack::packer<ByteSink>(sink).pack_true();
    else
        msgpack::packer<ByteSink>(sink).pack_false();
}

void MessagePackWriter::WriteBin(std::span<const std::uint8_t> data)
{
    ByteSink sink{bytes};
    msgpack::packer<ByteSink> packer(sink);
    packer.pack_bin(static_cast<std::uint32_t>(data.size()));
    packer.pack_bin_body(reinterpret_cast<const char*>(data.data()), static_cast<std::uint32_t>(data.size()));
}
