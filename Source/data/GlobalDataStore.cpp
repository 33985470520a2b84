#include "Source/data/GlobalDataStore.h"

#include <exception>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include <spdlog/spdlog.h>

#include "Engine/core/Application.h"
#include "Engine/core/ExceptionText.h"
#include "Engine/io/AtomicFile.h"
#include "Engine/io/Files.h"
#include "Engine/io/KeptAside.h"
#include "Engine/io/PersistentData.h"
#include "Engine/io/PlayerPrefs.h"
#include "Source/Card.h"
#include "Source/CloudSaveLogic.h"
#include "Source/data/Base64.h"
#include "Source/data/Gzip.h"
#include "Source/formatters/SaveSerializer.h"
#include "Source/lib/Vibro/MobileAchievements.h"
#include "Source/lib/Vibro/Steam.h"

DataStore GlobalDataStore::ds;
bool GlobalDataStore::hasLoaded = false;
std::mutex GlobalDataStore::fileSaveLock;
std::int64_t GlobalDataStore::saveCounter = 0;
std::int64_t GlobalDataStore::lastWrittenSequence = -1;
bool GlobalDataStore::isWebPlayer = false;
engine::Event<> GlobalDataStore::OnDataStoreChanged;

namespace {

// Copies an unreadable save aside, so that the next save, which replaces the file, cannot destroy
// what might still be recovered from it; the last few such copies are kept.
void KeepAside(const std::filesystem::path& file)
{
    if (const auto aside = engine::KeptAside::Keep(file, GlobalDataStore::UNREADABLE_SUFFIX))
        spdlog::warn("The unreadable save was kept as {}", aside->string());
}

// The web build's counterpart: the value moves under "1.save.bad", older ones under "1.save.bad.1"
// and on, the oldest beyond the count dropped.
void KeepPreferenceAside(const std::string& text)
{
    const std::string newest = std::string(GlobalDataStore::PREFERENCE_KEY) + GlobalDataStore::UNREADABLE_SUFFIX;
    if (engine::PlayerPrefs::GetString(newest, "") == text) return;
    const auto key = [&newest](std::size_t age) { return age == 0 ? newest : newest + "." + std::to_string(age); };
    for (std::size_t age = engine::KeptAside::DEFAULT_COUNT - 1; age > 0; --age) {
        if (engine::PlayerPrefs::HasKey(key(age - 1)))
            engine::PlayerPrefs::SetString(key(age), engine::PlayerPrefs::GetString(key(age - 1), ""));
    }
    engine::PlayerPrefs::SetString(newest, text);
}

std::optional<DataStore> ReadSaveFile(const std::filesystem::path& file)
{
    std::string failure;
    try {
        const auto bytes = engine::Files::ReadBytes(file, SaveSerializer::MAX_SAVE_BYTES);
        if (!bytes) return std::nullopt;
        SaveReadResult read = SaveSerializer::Deserialize(*bytes);
        if (read.store) return std::move(read.store);
        failure = read.error;
    } catch (...) {
        failure = engine::ExceptionText(std::current_exception());
    }
    spdlog::warn("Failure reading save file {0}: {1}", file.string(), failure);
    KeepAside(file);
    return std::nullopt;
}

// The web build's save: Base64 of the gzip-compressed bytes. An unreadable value is warned about
// and kept under a key of its own, like an unreadable save file, rather than failing the load.
std::optional<DataStore> ReadSavePreference()
{
    const std::string text = engine::PlayerPrefs::GetString(GlobalDataStore::PREFERENCE_KEY, "");
    if (text.empty()) return std::nullopt;
    try {
        const auto compressed = Base64::Decode(text, SaveSerializer::MAX_SAVE_BYTES);
        if (!compressed) throw std::runtime_error("The value is not Base64 text of a save");
        SaveReadResult read = SaveSerializer::Deserialize(Gzip::Decompress(*compressed, SaveSerializer::MAX_SAVE_BYTES));
        if (!read.store) throw std::runtime_error(read.error);
        return std::move(read.store);
    } catch (...) {
        spdlog::warn("Failure reading save file {0}: {1}", GlobalDataStore::PREFERENCE_KEY,
                     engine::ExceptionText(std::current_exception()));
        KeepPreferenceAside(text);
        return std::nullopt;
    }
}

}  // namespace

bool GlobalDataStore::MaybeLoad()
{
    std::optional<DataStore> loaded = isWebPlayer ? ReadSavePreference() : JustLoadData(GetFilePath());
    const bool installed = loaded.has_value();
    if (loaded) SetDataStore(std::move(*loaded));
    hasLoaded = true;
    return installed;
}

std::string GlobalDataStore::GetFilePath()
{
    return (engine::PersistentData::Path() / SAVES_FOLDER / SAVE_FILE_NAME).string();
}

std::optional<DataStore> GlobalDataStore::JustLoadData(const std::string& file)
{
    if (auto store = ReadSaveFile(file)) return store;
    return ReadSaveFile(file + ".tmp");
}

void GlobalDataStore::SetDataStore(DataStore dataStore)
{
    ds = std::move(dataStore);
    // Early saves kept one coin balance and one lifetime total outside the currency maps.
    if (ds.currencies.empty()) ds.currencies[CurrencyType::Coins] = ds.primaryCurrencyAmount;
    if (ds.totalCurrencyEarnings.empty()) ds.totalCurrencyEarnings[CurrencyType::Coins] = ds.totalEarnings;
    const auto chips = ds.totalCurrencyEarnings.find(CurrencyType::PokerChips);
    if (chips != ds.totalCurrencyEarnings.end() && ds.chipsEarnedFromAscension == BigDecimal(0))
        ds.chipsEarnedFromAscension = chips->second;
    spdlog::info("Total chips earned from ascension: {0}", ds.chipsEarnedFromAscension.ToString());
    // The shop, rune and statistics records are never missing here: the reader replaces a saved nil.
    if (!OnDataStoreChanged.HasSubscribers()) return;
    try {
        OnDataStoreChanged.Invoke();
    } catch (...) {
        spdlog::warn("Error updating after data store changed: {0}", engine::ExceptionText(std::current_exception()));
    }
}

void GlobalDataStore::Save(bool isManual, bool isCallSynchronize, bool checkAchievements, bool writeAsync)
{
    // The snapshot: changes made to the store from here on belong to the next save.
    std::vector<std::uint8_t> bytes = SaveSerializer::Serialize(ds);
    const std::int64_t sequence = ++saveCounter;

    if (bytes.size() > SaveSerializer::MAX_SAVE_BYTES) {
        // A file the next start would refuse must not replace one it can read.
        spdlog::error("Failure writing save file {0}: the save is {1} bytes, more than the {2} a save may hold",
                      GetFilePath(), bytes.size(), SaveSerializer::MAX_SAVE_BYTES);
    } else if (isWebPlayer) {
        engine::PlayerPrefs::SetString(PREFERENCE_KEY, Base64::Encode(Gzip::Compress(bytes)));
        engine::PlayerPrefs::Save();
    } else {
        const std::filesystem::path folder = engine::PersistentData::Path() / SAVES_FOLDER;
        engine::Application* app = engine::Application::TryCurrent();
        if (writeAsync && app) {
            app->GetWorkers().Run([folder, bytes = std::move(bytes), sequence] {
                try {
                    WriteSaveFile(folder, bytes, sequence);
                } catch (...) {
                    spdlog::error("Failure writing save file {0}: {1}", (folder / SAVE_FILE_NAME).string(),
                                  engine::ExceptionText(std::current_exception()));
                }
            });
        } else {
            WriteSaveFile(folder, bytes, sequence);
        }
    }

    if (checkAchievements) {
        try {
            Steam::CheckAchievementProgress();
            MobileAchievements::CheckAchievementProgress();
        } catch (...) {
            spdlog::error("Failure checking achievements: {0}", engine::ExceptionText(std::current_exception()));
        }
    }
    if (isCallSynchronize && !isManual) CloudSaveLogic::Synchronize();
}

void GlobalDataStore::WriteSaveFile(const std::filesystem::path& folder, std::span<const std::uint8_t> bytes,
                                    std::int64_t sequence)
{
    std::lock_guard lock(fileSaveLock);
    // A save started later has already reached the file: this older snapshot must not replace it.
    if (lastWrittenSequence >= sequence) return;
    engine::Files::CreateFolders(folder);
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    engine::AtomicFile::Write(folder / SAVE_FILE_NAME, folder / (std::string(SAVE_FILE_NAME) + ".tmp"), text);
    lastWrittenSequence = sequence;
}

engine::Task<void> GlobalDataStore::ResetAll(std::optional<DataStore> newStore)
{
    if (!newStore) newStore = NewGameStore();
    SetDataStore(*newStore);
    // The reloaded scene's autosave loads the save file before this reset resumes: the file must
    // already hold the new game, or the old one is installed for the frames in between. Written
    // through Save, this write takes the next sequence number, so an older write still on a worker
    // skips itself rather than landing after it.
    Save(false, false, false, false);
    co_await engine::Application::Current().GetSceneManager().ReloadActiveScene();
    SetDataStore(std::move(*newStore));
    Save(false, true, true, false);
}

DataStore GlobalDataStore::NewGameStore()
{
    DataStore fresh;
    // A new store's deck follows the live store's ascension unlocks; the new game owns none.
    for (const auto& hand : fresh.hands) hand->deck = Card::GetInitialDeck(&fresh.ascensionUpgrades);
    return fresh;
}
