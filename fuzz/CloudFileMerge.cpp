// Fuzzes the cloud file's reader and the merge of an upload: no input may crash, hang or exhaust
// memory, and what an upload writes must read back to the same variables.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string_view>

#include <spdlog/spdlog.h>

#include "Engine/platform/CloudFile.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    spdlog::set_level(spdlog::level::off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    engine::CloudFile file;
    try {
        file = engine::CloudFile::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const std::exception&) {
        return 0;  // refused files are kept aside, never merged
    }
    file.strings["MainSaveData"] = "uploaded";
    file.bools["MilestonesKey"] = true;
    file.CapCarried({"MainSaveData", "MilestonesKey"});
    const engine::CloudFile again = engine::CloudFile::Parse(file.ToJson());
    if (again.strings != file.strings || again.bools != file.bools) std::abort();
    return 0;
}
