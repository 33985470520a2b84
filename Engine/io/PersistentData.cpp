/*
 * Holds one process-wide folder path in a function-local static, which SetPath must fill before
 * Path is called; an empty path is what marks it as unset.
 */
#include "Engine/io/PersistentData.h"

#include <stdexcept>
#include <system_error>

#include <spdlog/spdlog.h>

namespace engine {

namespace {

std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
}

}  // namespace

void PersistentData::SetPath(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) spdlog::warn("Could not create the data folder {}: {}", folder.string(), error.message());
    // Stored even when creation failed, so Path then returns a folder that may not exist.
    Folder() = folder;
}

const std::filesystem::path& PersistentData::Path() {
    if (Folder().empty()) throw std::logic_error("the persistent data folder has not been set");
    return Folder();
}

bool PersistentData::IsSet() { return !Folder().empty(); }

}  // namespace engine
