/*
 * Forwards static calls to a single PreferenceStore that is opened on first use. Each accessor
 * goes through Store, which compares the open store's path with the current one, so a changed data
 * folder is noticed at the next call. SaveIfChanged alone goes around that check.
 */
#include "Engine/io/PlayerPrefs.h"

#include <memory>

#include "Engine/io/PersistentData.h"
#include "Engine/io/PreferenceStore.h"

namespace engine {

namespace {

std::unique_ptr<PreferenceStore>& OpenStore() {
    static std::unique_ptr<PreferenceStore> store;
    return store;
}

PreferenceStore& Store() {
    auto& store = OpenStore();
    const std::filesystem::path path = PlayerPrefs::FilePath();
    if (!store || store->FilePath() != path) {
        // The old store still holds its own path, so its pending changes go to the old folder
        // before the new file is loaded.
        if (store) store->Save();
        store = std::make_unique<PreferenceStore>(path);
    }
    return *store;
}

}  // namespace

std::filesystem::path PlayerPrefs::FilePath() { return PersistentData::Path() / FILE_NAME; }

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Store().GetInt(key, defaultValue); }

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Store().GetFloat(key, defaultValue); }

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Store().GetString(key, defaultValue);
}

void PlayerPrefs::SetInt(const std::string& key, int value) { Store().SetInt(key, value); }

void PlayerPrefs::SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }

void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }

bool PlayerPrefs::HasKey(const std::string& key) { return Store().HasKey(key); }

void PlayerPrefs::DeleteKey(const std::string& key) { Store().DeleteKey(key); }

void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }

void PlayerPrefs::Save() { Store().Save(); }

void PlayerPrefs::SaveIfChanged() {
    // Store() is avoided here because it would open a file just to save nothing, and would throw
    // while no data folder is set.
    if (auto& store = OpenStore()) store->Save();
}

}  // namespace engine
