/*
 * Runs zlib's streaming calls over whole buffers in memory, in both directions. Each pass points
 * the stream at the input not yet consumed, grows the output vector, lets zlib write into the new
 * tail and trims off what stayed unused. Both loops run until zlib reports the end of the stream;
 * only decompression limits the output.
 */
#include "Source/data/Gzip.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include <zlib.h>

namespace {

// zlib's window bits for a gzip header and trailer instead of the zlib ones.
constexpr int GZIP_WINDOW_BITS = 15 + 16;
constexpr std::size_t CHUNK = 64 * 1024;

// Hands zlib at most what one of its 32-bit counts can hold.
uInt ChunkOf(std::size_t remaining) { return static_cast<uInt>(std::min<std::size_t>(remaining, 1u << 30)); }

}  // namespace

std::vector<std::uint8_t> Gzip::Compress(std::span<const std::uint8_t> bytes)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW_BITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("Could not start gzip compression");
    std::vector<std::uint8_t> out;
    std::size_t consumed = 0;
    int status = Z_OK;
    do {
        stream.next_in = const_cast<Bytef*>(bytes.data() + consumed);
        stream.avail_in = ChunkOf(bytes.size() - consumed);
        const uInt offered = stream.avail_in;
        // Z_FINISH belongs to the final piece alone. An input of 2.5 GiB is offered as 1, 1 and
        // 0.5 GiB, and last is true for the third; empty input is last at once.
        const bool last = consumed + offered == bytes.size();
        do {
            const std::size_t used = out.size();
            out.resize(used + CHUNK);
            stream.next_out = out.data() + used;
            stream.avail_out = static_cast<uInt>(CHUNK);
            status = deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
            out.resize(used + CHUNK - stream.avail_out);
        } while (stream.avail_out == 0);
        consumed += offered - stream.avail_in;
    } while (status != Z_STREAM_END);
    deflateEnd(&stream);
    return out;
}

std::vector<std::uint8_t> Gzip::Decompress(std::span<const std::uint8_t> bytes, std::size_t maxBytes)
{
    z_stream stream{};
    if (inflateInit2(&stream, GZIP_WINDOW_BITS) != Z_OK) throw std::runtime_error("Could not start gzip decompression");
    std::vector<std::uint8_t> out;
    std::size_t consumed = 0;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        stream.next_in = const_cast<Bytef*>(bytes.data() + consumed);
        stream.avail_in = ChunkOf(bytes.size() - consumed);
        const uInt offered = stream.avail_in;
        const std::size_t used = out.size();
        // With maxBytes 100 the first room is 101 bytes: 150 bytes of data fill it and are refused
        // here on the next pass, while exactly 100 leave one byte spare and are accepted.
        if (used >= maxBytes + 1) {
            inflateEnd(&stream);
            throw std::runtime_error("The compressed save holds more than " + std::to_string(maxBytes) + " bytes");
        }
        // One byte beyond the limit is enough to tell that the data is too long.
        const std::size_t room = std::min(CHUNK, maxBytes + 1 - used);
        out.resize(used + room);
        stream.next_out = out.data() + used;
        stream.avail_out = static_cast<uInt>(room);
        status = inflate(&stream, Z_NO_FLUSH);
        out.resize(used + room - stream.avail_out);
        consumed += offered - stream.avail_in;
        // No progress at all: the input ran out before the end of the data.
        const bool stuck = status == Z_BUF_ERROR && offered == stream.avail_in && room == stream.avail_out;
        // Cut-off data first uses up its input with Z_OK; the next call is offered 0 bytes,
        // returns Z_BUF_ERROR and counts as stuck.
        if ((status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) || stuck) {
            inflateEnd(&stream);
            throw std::runtime_error(stuck ? "The compressed save ends early" : "The compressed save is damaged");
        }
    }
    inflateEnd(&stream);
    // Data of exactly maxBytes + 1 bytes can end in the pass that fills the room, which skips the
    // check inside the loop.
    if (out.size() > maxBytes)
        throw std::runtime_error("The compressed save holds more than " + std::to_string(maxBytes) + " bytes");
    return out;
}
