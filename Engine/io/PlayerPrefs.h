#pragma once

#include <filesystem>
#include <string>

namespace engine {

// The game's preference store, reached statically: a PreferenceStore on "prefs.json" in the
// persistent data folder (reopened when that folder changes). Writes take effect at once for
// readers; the file is written at the end of every frame in which something changed, when the
// application is paused or quits, and on Save. Game thread only; using it before the persistent data
// folder is set throws std::logic_error.
class PlayerPrefs {
public:
    static constexpr const char* FILE_NAME = "prefs.json";

    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes pending changes now.
    static void Save();
    // Writes pending changes if the store is open; never throws (for the frame loop and shutdown).
    static void SaveIfChanged();
    static std::filesystem::path FilePath();
};

}  // namespace engine
