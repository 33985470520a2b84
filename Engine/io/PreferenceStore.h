#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace engine {

// Key-value preferences (int, float or string per key) kept in one JSON file. Reading never fails:
// a missing file gives an empty store; a file that is unreadable, truncated, too large or not ours
// gives an empty store with a warning, and is kept aside as "<name>.bad" so it is not overwritten.
// Changes are written by Save (atomically), which only writes when something changed.
class PreferenceStore {
public:
    static constexpr std::size_t MAX_FILE_BYTES = 16u * 1024u * 1024u;

    explicit PreferenceStore(std::filesystem::path file);

    const std::filesystem::path& FilePath() const { return file; }

    // A key of another type reads as the default.
    int GetInt(const std::string& key, int defaultValue) const;
    float GetFloat(const std::string& key, float defaultValue) const;
    std::string GetString(const std::string& key, const std::string& defaultValue) const;

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

    bool HasKey(const std::string& key) const { return entries.count(key) > 0; }
    void DeleteKey(const std::string& key);
    void DeleteAll();

    bool HasUnsavedChanges() const { return changed; }
    // Writes the file when something changed; a failure is retried at the next Save and logged
    // once until a save succeeds again.
    void Save();

private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    void Set(const std::string& key, Value value);
    void KeepAside(const std::string& reason);

    std::filesystem::path file;
    std::map<std::string, Value> entries;
    bool changed = false;
    bool failing = false;
};

}  // namespace engine
