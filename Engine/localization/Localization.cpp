/*
 * Looks texts up by table, locale and key, and fills in their placeholders. Resolve drives the
 * work: it tries the selected locale, then the fallback, then settles for the key, with FindEntry
 * reading from tables that GetTable loads on demand and caches. The cache, the selected locale and
 * the change event live in one State shared by all the static methods. Whatever changes where
 * tables come from must clear that cache.
 */
#include "Engine/localization/Localization.h"

#include <cstdlib>
#include <map>
#include <set>
#include <system_error>
#include <unordered_map>
#include <utility>

#include <spdlog/spdlog.h>

#include "Engine/localization/StringTableLoader.h"

#ifndef GAME_ASSETS_DIR
// Applies when the build defines no folder; being relative, it is looked up from the working
// directory.
#define GAME_ASSETS_DIR "Assets"
#endif

namespace engine {

namespace {

constexpr const char* FALLBACK_LOCALE = "en";
// The table whose subfolders decide which locales are offered as available.
constexpr const char* LISTED_TABLE = "Main";

struct State {
    std::filesystem::path rootOverride;
    std::optional<std::string> selectedCode;
    Event<> onSelectedLocaleChanged;
    std::map<std::pair<std::string, std::string>, StringTableLoader::Entries> tables;
    // Table and key pairs already warned about, so a text drawn every frame does not flood the
    // log.
    std::set<std::pair<std::string, std::string>> reportedMissing;
};

// Never destroyed: references held by static tables may still unsubscribe during exit.
State& GetState() {
    static State* state = new State();
    return *state;
}

// Loads a table at most once per table and locale until the cache is cleared. The returned
// reference survives later loads, because map nodes do not move, but not ReloadTables.
const StringTableLoader::Entries& GetTable(const std::string& table, const std::string& code) {
    State& state = GetState();
    auto key = std::make_pair(table, code);
    auto it = state.tables.find(key);
    if (it == state.tables.end()) {
        const auto folder = Localization::GetAssetsRoot() / "Localization" / table / code;
        it = state.tables.emplace(std::move(key), StringTableLoader::LoadFolder(folder)).first;
    }
    return it->second;
}

}  // namespace

std::filesystem::path Localization::GetAssetsRoot() {
    const State& state = GetState();
    if (!state.rootOverride.empty()) return state.rootOverride;
    // A variable that is set but empty counts as unset.
    if (const char* fromEnvironment = std::getenv("GAME_ASSETS_DIR"); fromEnvironment && *fromEnvironment)
        return fromEnvironment;
    return GAME_ASSETS_DIR;
}

void Localization::SetAssetsRoot(const std::filesystem::path& root) {
    GetState().rootOverride = root;
    // Cached tables are keyed by name and locale, not by root, so without this the old root's
    // texts would still be served.
    ReloadTables();
}

void Localization::ReloadTables() {
    GetState().tables.clear();
    // Lets a key that is still missing after the reload be reported again.
    GetState().reportedMissing.clear();
}

std::optional<std::string> Localization::GetSelectedLocaleCode() { return GetState().selectedCode; }

std::optional<Locale> Localization::GetSelectedLocale() {
    const auto& code = GetState().selectedCode;
    if (!code) return std::nullopt;
    return Locale{*code, GetDisplayName(*code)};
}

void Localization::SetSelectedLocale(const std::string& code) {
    State& state = GetState();
    // An absent selection equals no code, so the first selection always goes through.
    if (state.selectedCode == code) return;
    state.selectedCode = code;
    // Raised after the code is stored, so handlers that resolve text already get the new language.
    state.onSelectedLocaleChanged.Invoke();
}

void Localization::ClearSelectedLocale() {
    State& state = GetState();
    if (!state.selectedCode) return;
    state.selectedCode.reset();
    state.onSelectedLocaleChanged.Invoke();
}

Event<>& Localization::OnSelectedLocaleChanged() { return GetState().onSelectedLocaleChanged; }

std::vector<Locale> Localization::GetAvailableLocales() {
    std::vector<Locale> locales;
    std::error_code error;
    const auto folder = GetAssetsRoot() / "Localization" / LISTED_TABLE;
    // Directory order is unspecified; the set gives the sorted order.
    std::set<std::string> codes;
    // With an error code, a missing folder yields an empty list and not an exception.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->is_directory(error)) codes.insert(it->path().filename().string());
    }
    for (const auto& code : codes) locales.push_back(Locale{code, GetDisplayName(code)});
    return locales;
}

std::string Localization::GetDisplayName(const std::string& code) {
    static const std::unordered_map<std::string, std::string> names = {
        {"en", "English"},
        {"fr", "Français"},
        {"de", "Deutsch"},
        {"pt", "Português (Brasil)"},
        {"ru", "Русский"},
        {"es", "Español (Latinoamérica)"},
        {"pl", "Polski"},
        {"tr", "Türkçe"},
        {"zh-Hans", "简体中文"},
        {"zh-Hant", "繁體中文"},
        {"ja", "日本語"},
        {"ko", "한국어"},
        {"uk", "Українська"},
    };
    const auto it = names.find(code);
    return it != names.end() ? it->second : code;
}

std::optional<std::string> Localization::FindEntry(const std::string& table, const std::string& code,
                                                   const std::string& key) {
    const auto& entries = GetTable(table, code);
    const auto it = entries.find(key);
    if (it == entries.end()) return std::nullopt;
    return it->second;
}

std::string Localization::Resolve(const std::string& table, const std::string& key,
                                  const std::vector<LocalizationArgs>& arguments) {
    const auto& selected = GetState().selectedCode;
    std::optional<std::string> text;
    if (selected) text = FindEntry(table, *selected, key);
    // Also taken when no locale is selected, so texts then come from "en". When "en" itself is
    // selected, the second lookup is skipped because it would only repeat the first.
    if (!text && selected != FALLBACK_LOCALE) text = FindEntry(table, FALLBACK_LOCALE, key);
    if (!text) {
        // emplace reports whether the pair was new. The locale is not part of it, so a key warned
        // about in one language stays quiet in the next.
        if (GetState().reportedMissing.emplace(table, key).second)
            spdlog::warn("No text for entry {} of table {}", key, table);
        return key;
    }
    return FillPlaceholders(*text, arguments);
}

// Copies text in pieces from pos onward. For "Hi {name}!" with name set to Ann, open is 3 and
// close is 8: "Hi " is copied, then "Ann", pos becomes 9, and the tail "!" is added after the
// loop.
std::string Localization::FillPlaceholders(std::string_view text, const std::vector<LocalizationArgs>& arguments) {
    std::string filled;
    filled.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t open = text.find('{', pos);
        if (open == std::string_view::npos) break;
        // Stopping at either brace finds the innermost pair: in "{a{b}" the search from 0 stops at
        // the brace at 2, so "{a" is copied as text and "{b}" is handled in the next round.
        const std::size_t close = text.find_first_of("{}", open + 1);
        if (close == std::string_view::npos || text[close] == '{') {
            // An unclosed or nested brace is ordinary text up to the next one.
            const std::size_t next = close == std::string_view::npos ? text.size() : close;
            filled.append(text.substr(pos, next - pos));
            pos = next;
            continue;
        }
        filled.append(text.substr(pos, open - pos));
        const std::string_view name = text.substr(open + 1, close - open - 1);
        const std::string* value = nullptr;
        for (const auto& argument : arguments) {
            if ((value = argument.Find(name))) break;
        }
        // The value goes straight to the output and is not scanned again, so braces inside an
        // argument stay as they are.
        if (value)
            filled.append(*value);
        else
            filled.append(text.substr(open, close - open + 1));
        pos = close + 1;
    }
    filled.append(text.substr(std::min(pos, text.size())));
    return filled;
}

}  // namespace engine
