// Fuzzes the two text forms of the save that come from outside the save file: the cloud copy
// (Base64) and the web build's preference value (Base64 of gzip). No input may crash, hang or
// exhaust memory.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include <spdlog/spdlog.h>

#include "Source/data/Base64.h"
#include "Source/data/Gzip.h"
#include "Source/formatters/SaveSerializer.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    spdlog::set_level(spdlog::level::off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto bytes = Base64::Decode(text, SaveSerializer::MAX_SAVE_BYTES);
    if (!bytes) return 0;
    SaveSerializer::Deserialize(*bytes);
    try {
        SaveSerializer::Deserialize(Gzip::Decompress(*bytes, SaveSerializer::MAX_SAVE_BYTES));
    } catch (const std::exception&) {
        // Damaged compressed data is refused; the fuzzer looks for crashes, hangs and leaks.
    }
    return 0;
}
