/*
 * Reads a JSON file into a typed map once, at construction, and serves all reads from that map.
 * Setters and deletions touch only memory and raise a changed flag, which Save uses to decide
 * whether to write the whole map out again. On disk each entry is an object with one member that
 * names its type, such as {"volume": {"float": 0.5}}, so an int and a float stay distinct across a
 * restart. Load checks that shape strictly and hands a file it cannot use to KeepAside.
 */
#include "Engine/io/PreferenceStore.h"

#include <cmath>
#include <exception>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "Engine/io/AtomicFile.h"
#include "Engine/io/Files.h"

namespace engine {

namespace {

// Save writes this tag and Load demands it, so changing it would make existing files count as
// foreign and be set aside.
constexpr const char* FORMAT_NAME = "carnival-poker-preferences";
constexpr int FORMAT_VERSION = 1;

using Json = nlohmann::json;

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : file(std::move(file)) { Load(); }

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    const auto it = entries.find(key);
    if (it == entries.end()) return defaultValue;
    // Numbers are not converted between types: a key written by SetInt gives GetFloat its default.
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : defaultValue;
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    const auto it = entries.find(key);
    if (it == entries.end()) return defaultValue;
    const float* value = std::get_if<float>(&it->second);
    return value ? *value : defaultValue;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    const auto it = entries.find(key);
    if (it == entries.end()) return defaultValue;
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : defaultValue;
}

void PreferenceStore::SetInt(const std::string& key, int value) { Set(key, value); }

void PreferenceStore::SetFloat(const std::string& key, float value) { Set(key, value); }

void PreferenceStore::SetString(const std::string& key, const std::string& value) { Set(key, value); }

void PreferenceStore::Set(const std::string& key, Value value) {
    auto it = entries.find(key);
    // Setting an equal value causes no write. Variants compare by type first, so replacing int 1
    // with float 1.0 does count as a change.
    if (it != entries.end() && it->second == value) return;
    entries[key] = std::move(value);
    changed = true;
}

void PreferenceStore::DeleteKey(const std::string& key) {
    if (entries.erase(key) > 0) changed = true;
}

void PreferenceStore::DeleteAll() {
    if (entries.empty()) return;
    entries.clear();
    changed = true;
}

void PreferenceStore::Save() {
    if (!changed) return;
    // Starts as an object so that an empty map is written as {} and not null, which Load would
    // reject.
    Json values = Json::object();
    for (const auto& [key, value] : entries) {
        // A float widens to double exactly: 0.1f is written as 0.10000000149011612 and narrows
        // back to the same float on loading.
        if (const int* i = std::get_if<int>(&value))
            values[key] = {{"int", *i}};
        else if (const float* f = std::get_if<float>(&value))
            values[key] = {{"float", static_cast<double>(*f)}};
        else
            values[key] = {{"string", std::get<std::string>(value)}};
    }
    const Json document = {{"format", FORMAT_NAME}, {"version", FORMAT_VERSION}, {"entries", values}};
    try {
        // Text that is not valid UTF-8 is written with replacement characters rather than failing.
        const std::string text = document.dump(1, ' ', false, Json::error_handler_t::replace);
        // A bare file name has no parent path, so there is no folder to create.
        if (!file.parent_path().empty()) Files::CreateFolders(file.parent_path());
        AtomicFile::Write(file, text);
        // Reached only when the write did not throw; after a failure the flag stays set, which is
        // what makes the next Save try again.
        changed = false;
        failing = false;
    } catch (const std::exception& e) {
        // Saves are retried at every frame's end: one warning per run of failures, not one a frame.
        if (!failing) spdlog::warn("Could not save preferences to {}: {}", file.string(), e.what());
        failing = true;
    }
}

void PreferenceStore::Load() {
    std::optional<std::string> text;
    try {
        text = Files::ReadText(file, MAX_FILE_BYTES);
    } catch (const std::exception& e) {
        KeepAside(e.what());
        return;
    }
    // No text and no exception means there is nothing to set aside, so the store just stays empty.
    if (!text) return;

    // With exceptions turned off, a syntax error comes back as a discarded value.
    const Json document = Json::parse(*text, nullptr, false);
    if (document.is_discarded()) {
        KeepAside("not valid JSON");
        return;
    }
    // The order matters: value() needs an object, and indexing a const document needs the key to
    // exist.
    if (!document.is_object() || document.value("format", "") != FORMAT_NAME || !document.contains("entries") ||
        !document["entries"].is_object()) {
        KeepAside("not a preferences file");
        return;
    }

    int skipped = 0;
    for (const auto& [key, entry] : document["entries"].items()) {
        // A bad entry costs only itself; the others still load.
        if (!entry.is_object() || entry.size() != 1) {
            ++skipped;
            continue;
        }
        const auto only = entry.begin();
        const std::string& type = only.key();
        const Json& value = only.value();
        // The value is read as 64 bits and range-checked before narrowing: 3000000000 is an
        // integer but above 2147483647, so it fails every branch and is skipped.
        if (type == "int" && value.is_number_integer() && value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
            value.get<std::int64_t>() <= std::numeric_limits<int>::max()) {
            // Stored directly and not through Set, so loading leaves the changed flag down.
            entries[key] = static_cast<int>(value.get<std::int64_t>());
        } else if (type == "float" && value.is_number() && std::isfinite(value.get<double>()) &&
                   std::fabs(value.get<double>()) <= std::numeric_limits<float>::max()) {
            // Whole numbers are accepted here too. The range check matters because 1e39 is finite
            // as a double but exceeds the largest float, and that cast would be undefined.
            entries[key] = static_cast<float>(value.get<double>());
        } else if (type == "string" && value.is_string()) {
            entries[key] = value.get<std::string>();
        } else {
            ++skipped;
        }
    }
    if (skipped > 0) spdlog::warn("Skipped {} malformed entries in preferences file {}", skipped, file.string());
}

void PreferenceStore::KeepAside(const std::string& reason) {
    entries.clear();
    std::filesystem::path aside = file;
    // Appends to the full name, giving prefs.json.bad, where replace_extension would lose the
    // .json.
    aside += ".bad";
    try {
        Files::Move(file, aside);
        spdlog::warn("Preferences file {} is unusable ({}); starting from defaults, the file was kept as {}",
                     file.string(), reason, aside.string());
    } catch (const std::exception& e) {
        spdlog::warn("Preferences file {} is unusable ({}); starting from defaults, and it could not be kept aside: {}",
                     file.string(), reason, e.what());
    }
}

}  // namespace engine
