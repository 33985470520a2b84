/*
 * Compares the save writer with msgpack-cxx byte for byte. Each check runs the same logical call
 * on a fresh instance of both encoders and compares the collected output, so one mismatch cannot
 * spill into the next. The inputs sit on both sides of the sizes where the format switches to a
 * wider form.
 */
#include "Source/formatters/MessagePackWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <msgpack.hpp>

namespace {

// What msgpack-cxx's packer, the reference encoder of the format, writes for the same call.
struct Reference {
    std::vector<std::uint8_t> bytes;
    // The packer sends its output through this signature, often in several pieces, so each piece
    // is appended.
    void write(const char* data, std::size_t size) { bytes.insert(bytes.end(), data, data + size); }
};

// The two callables must describe the same value; the text in what only identifies the case when
// the bytes differ.
template <typename Ours, typename Theirs>
void ExpectSameBytes(Ours ours, Theirs theirs, const std::string& what)
{
    MessagePackWriter writer;
    ours(writer);
    Reference reference;
    msgpack::packer<Reference> packer(reference);
    theirs(packer);
    EXPECT_EQ(writer.Bytes(), reference.bytes) << what;
}

}  // namespace

// Every form boundary of integers, headers and bins is encoded as the reference encoder does, so
// saves written before and after keep the same bytes.
TEST(MessagePackWriter, EncodesLikeTheReferenceAtEveryBoundary)
{
    using Limits = std::numeric_limits<std::int32_t>;
    // For example, 127 fits in one byte while 128 needs a prefix and a byte, and -32 fits in one
    // byte while -33 does not.
    for (std::int32_t value : {Limits::min(), -32769, -32768, -129, -128, -33, -32, -1, 0, 1, 127, 128, 255, 256,
                               65535, 65536, Limits::max()})
        ExpectSameBytes([&](MessagePackWriter& w) { w.WriteInt(value); },
                        [&](auto& p) { p.pack_int32(value); }, "int " + std::to_string(value));
    // The fixed form keeps its prefix and four bytes even for 0, where WriteInt would use one
    // byte.
    for (std::int32_t value : {Limits::min(), -1, 0, 1, Limits::max()})
        ExpectSameBytes([&](MessagePackWriter& w) { w.WriteFixedInt32(value); },
                        [&](auto& p) { p.pack_fix_int32(value); }, "fixed int " + std::to_string(value));
    // Up to 15 elements the count sits inside the header byte; 16 needs a 16-bit count and 65536 a
    // 32-bit one. Only headers are written, so no elements follow.
    for (std::uint32_t count : {0u, 15u, 16u, 65535u, 65536u}) {
        ExpectSameBytes([&](MessagePackWriter& w) { w.WriteArrayHeader(count); },
                        [&](auto& p) { p.pack_array(count); }, "array " + std::to_string(count));
        ExpectSameBytes([&](MessagePackWriter& w) { w.WriteMapHeader(count); },
                        [&](auto& p) { p.pack_map(count); }, "map " + std::to_string(count));
    }
    for (std::size_t size : {0u, 1u, 255u, 256u, 65535u, 65536u}) {
        const std::vector<std::uint8_t> body(size, 0x5A);
        ExpectSameBytes([&](MessagePackWriter& w) { w.WriteBin(body); },
                        [&](auto& p) {
                            // The packer splits header and body into two calls, where WriteBin
                            // does both. The length field widens at 256 and again at 65536.
                            p.pack_bin(static_cast<std::uint32_t>(size));
                            p.pack_bin_body(reinterpret_cast<const char*>(body.data()),
                                            static_cast<std::uint32_t>(size));
                        },
                        "bin of " + std::to_string(size));
    }
    ExpectSameBytes([](MessagePackWriter& w) { w.WriteNil(); }, [](auto& p) { p.pack_nil(); }, "nil");
    ExpectSameBytes([](MessagePackWriter& w) { w.WriteBool(true); }, [](auto& p) { p.pack_true(); }, "true");
    ExpectSameBytes([](MessagePackWriter& w) { w.WriteBool(false); }, [](auto& p) { p.pack_false(); }, "false");
}
