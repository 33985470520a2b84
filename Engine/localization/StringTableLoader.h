#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>

namespace engine {

// Reads one locale's folder of a string table: every "*.json" file merged, in file-name order.
class StringTableLoader {
public:
    using Entries = std::unordered_map<std::string, std::string>;

    // The merged entries of folder; a missing folder gives none. A file that cannot be read, is not
    // a JSON object, or is larger than MAX_FILE_BYTES is skipped with a warning; so is a member whose
    // value is not a string. A key defined twice keeps its first text and is warned about.
    static Entries LoadFolder(const std::filesystem::path& folder);

    static constexpr std::uintmax_t MAX_FILE_BYTES = 16 * 1024 * 1024;
};

}  // namespace engine
