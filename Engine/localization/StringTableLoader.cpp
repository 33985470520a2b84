/*
 * Builds one key-to-text map from the JSON files directly inside a folder. LoadFolder gathers and
 * sorts the paths, then MergeFile adds the strings of each file to the same map. A bad file or
 * entry is logged and passed over, so the rest still loads.
 */
#include "Engine/localization/StringTableLoader.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

void MergeFile(const std::filesystem::path& file, StringTableLoader::Entries& entries) {
    std::error_code error;
    // The size is checked before reading, so an oversized file is not pulled into memory.
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size > StringTableLoader::MAX_FILE_BYTES) {
        spdlog::warn("Skipping string table file {}: unreadable or too large", file.string());
        return;
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    if (!in) {
        spdlog::warn("Skipping string table file {}: unreadable", file.string());
        return;
    }

    // With exceptions turned off, malformed text (an empty file too) gives a discarded value to
    // test for.
    const nlohmann::json json = nlohmann::json::parse(content.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        spdlog::warn("Skipping string table file {}: not a JSON object of key -> text", file.string());
        return;
    }
    for (const auto& [key, value] : json.items()) {
        if (!value.is_string()) {
            spdlog::warn("Skipping entry {} of {}: its text is not a string", key, file.string());
            continue;
        }
        // emplace leaves an existing key untouched and reports false in second.
        if (!entries.emplace(key, value.get<std::string>()).second)
            spdlog::warn("Entry {} of {} is defined twice; keeping the first text", key, file.string());
    }
}

}  // namespace

StringTableLoader::Entries StringTableLoader::LoadFolder(const std::filesystem::path& folder) {
    Entries entries;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return entries;

    std::vector<std::filesystem::path> files;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->path().extension() == ".json" && it->is_regular_file(error)) files.push_back(it->path());
    }
    if (error) spdlog::warn("Could not list string table folder {}: {}", folder.string(), error.message());
    // Directory order is unspecified; sorting fixes which file wins a repeated key: a.json beats
    // b.json.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) MergeFile(file, entries);
    return entries;
}

}  // namespace engine
