// Fuzzes the save decoder: no input may crash, hang or exhaust memory, and whatever reads must
// write back to bytes that read again without any further mending.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include <spdlog/spdlog.h>

#include "Source/formatters/SaveSerializer.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    spdlog::set_level(spdlog::level::off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const SaveReadResult read = SaveSerializer::Deserialize(std::span<const std::uint8_t>(data, size));
    if (!read.IsReadable()) return 0;
    const SaveReadResult again = SaveSerializer::Deserialize(SaveSerializer::Serialize(*read.store));
    if (!again.IsReadable() || again.repairCount != 0) std::abort();
    return 0;
}
