/*
 * Converts between image file bytes and tightly packed RGBA pixels with SDL and SDL_image. Decode
 * reads the size out of the PNG or JPEG header by hand, applies the limits, and then lets the
 * matching SDL_image loader do the work. EncodePng goes the other way, through an SDL stream whose
 * callbacks append to a std::string. Failures leave either method as std::runtime_error, after the
 * SDL objects made so far are released.
 */
#include "CrossPromoPlugin/CrossPromo/CrossPromoImageCodec.h"

#include <cstring>
#include <optional>
#include <stdexcept>
#include <utility>

#include <SDL.h>
#include <SDL_image.h>

namespace CrossPromo {

namespace {

struct Size {
    int width = 0;
    int height = 0;
};

// The caller must have checked that at + 1 is inside the span. The bytes 0x04 0x00 give 1024.
int BigEndian16(std::span<const std::uint8_t> b, std::size_t at) { return (b[at] << 8) | b[at + 1]; }

std::uint32_t BigEndian32(std::span<const std::uint8_t> b, std::size_t at) {
    // The upper bytes are widened to unsigned first: a plain byte promotes to int, and shifting it
    // by 24 could run into the sign bit.
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) | b[at + 3];
}

std::optional<Size> PngSize(std::span<const std::uint8_t> b) {
    static constexpr std::uint8_t SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The 24 bytes are the signature (8), the chunk length (4), the name IHDR (4), the width (4)
    // and the height (4), which puts the two sizes at offsets 16 and 20.
    if (b.size() < 24 || std::memcmp(b.data(), SIGNATURE, 8) != 0 || std::memcmp(b.data() + 12, "IHDR", 4) != 0)
        return std::nullopt;
    const std::uint32_t width = BigEndian32(b, 16), height = BigEndian32(b, 20);
    // A larger value would not fit an int, so it becomes the largest one, which Decode's limit
    // check then refuses.
    if (width > 0x7fffffffu || height > 0x7fffffffu) return Size{0x7fffffff, 0x7fffffff};
    return Size{static_cast<int>(width), static_cast<int>(height)};
}

// Walks the JPEG segments to the frame header, which holds the picture's size.
std::optional<Size> JpegSize(std::span<const std::uint8_t> b) {
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return std::nullopt;
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
        if (b[at] != 0xFF) return std::nullopt;
        const std::uint8_t marker = b[at + 1];
        // Extra 0xFF bytes may pad the space before a marker, so this moves one byte and looks
        // again.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        // These markers stand alone, with no length field after them.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        const int length = BigEndian16(b, at + 2);
        // 0xC4, 0xC8 and 0xCC lie in the frame range but are not frame headers, so they are
        // skipped like other segments.
        const bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (isFrame) {
            // Marker (2), length (2), precision (1), height (2) and width (2) make 9 bytes; the
            // height comes before the width.
            if (at + 9 > b.size()) return std::nullopt;
            return Size{BigEndian16(b, at + 7), BigEndian16(b, at + 5)};
        }
        if (length < 2) return std::nullopt;
        // The length counts its own two bytes but not the marker's: a length of 16 moves on by 18.
        // That is also why a length below 2 is refused.
        at += 2 + static_cast<std::size_t>(length);
    }
    return std::nullopt;
}

// Collects what the PNG writer emits.
Sint64 SizeOfBuffer(SDL_RWops*) { return -1; }
Sint64 SeekBuffer(SDL_RWops*, Sint64, int) { return -1; }
size_t ReadBuffer(SDL_RWops*, void*, size_t, size_t) { return 0; }
// Returning the full count tells SDL that the whole write succeeded.
size_t WriteBuffer(SDL_RWops* context, const void* data, size_t size, size_t count) {
    auto* out = static_cast<std::string*>(context->hidden.unknown.data1);
    out->append(static_cast<const char*>(data), size * count);
    return count;
}
int CloseBuffer(SDL_RWops* context) {
    SDL_FreeRW(context);
    return 0;
}

}  // namespace

TexturePtr CrossPromoImageCodec::Decode(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > MAX_FILE_BYTES) throw std::runtime_error("the image file is too large");
    std::optional<Size> size = PngSize(bytes);
    const bool isPng = size.has_value();
    if (!size) size = JpegSize(bytes);
    if (!size) throw std::runtime_error("not a PNG or JPEG image");
    if (size->width <= 0 || size->height <= 0 || size->width > MAX_DIMENSION || size->height > MAX_DIMENSION)
        throw std::runtime_error("the image is " + std::to_string(size->width) + "x" + std::to_string(size->height) +
                                 ", more than " + std::to_string(MAX_DIMENSION) + " pixels a side");

    // The stream reads straight from the caller's bytes. The size fits an int because of the
    // MAX_FILE_BYTES check above.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The decoder is the one the header names: a loader that guesses the format from the content
    // could be led to a third one.
    SDL_Surface* decoded = nullptr;
    if (source) {
        decoded = isPng ? IMG_LoadPNG_RW(source) : IMG_LoadJPG_RW(source);
        // These two loaders leave the stream open, so it is closed here whether or not decoding
        // worked.
        SDL_RWclose(source);
    }
    if (!decoded) throw std::runtime_error(std::string("the image does not decode: ") + IMG_GetError());
    // RGBA32 means the byte order R, G, B, A in memory on any platform, whatever format the loader
    // gave.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) throw std::runtime_error(std::string("the image does not convert: ") + SDL_GetError());

    auto texture = std::make_shared<CrossPromoTexture>();
    texture->width = rgba->w;
    texture->height = rgba->h;
    const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    texture->rgba.resize(rowBytes * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba);
    // SDL may pad its rows, so pitch can exceed width * 4; copying row by row drops the padding.
    // At the 2048 limit the result takes 2048 * 2048 * 4 bytes, or 16 MiB.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(texture->rgba.data() + rowBytes * static_cast<std::size_t>(y),
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(rgba->pitch) * y, rowBytes);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return texture;
}

std::string CrossPromoImageCodec::EncodePng(const CrossPromoTexture& texture) {
    // The encoder reads width * height * 4 bytes through a bare pointer, so the buffer must match
    // exactly: a 2x3 texture needs 24.
    if (texture.width <= 0 || texture.height <= 0 ||
        texture.rgba.size() != static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height) * 4)
        throw std::runtime_error("the texture has no pixels to encode");
    // The surface borrows the texture's pixels, and freeing it leaves them alone. The const_cast
    // is there because SDL takes a non-const pointer.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(texture.rgba.data()),
                                                              texture.width, texture.height, 32, texture.width * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw std::runtime_error(std::string("no surface to encode: ") + SDL_GetError());
    std::string png;
    SDL_RWops* sink = SDL_AllocRW();
    if (!sink) {
        SDL_FreeSurface(surface);
        throw std::runtime_error("no stream to encode into");
    }
    sink->size = SizeOfBuffer;
    sink->seek = SeekBuffer;
    sink->read = ReadBuffer;
    sink->write = WriteBuffer;
    sink->close = CloseBuffer;
    sink->type = SDL_RWOPS_UNKNOWN;
    sink->hidden.unknown.data1 = &png;
    // The last argument hands the stream over to be closed, which runs CloseBuffer, so it must not
    // be freed again below.
    const int result = IMG_SavePNG_RW(surface, sink, 1);
    SDL_FreeSurface(surface);
    if (result != 0 || png.empty()) throw std::runtime_error(std::string("the PNG encoder failed: ") + IMG_GetError());
    return png;
}

}  // namespace CrossPromo
