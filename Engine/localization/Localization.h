#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/core/Event.h"
#include "Engine/localization/Locale.h"
#include "Engine/localization/LocalizationArgs.h"

namespace engine {

// The localization system: string tables per locale, the selected locale and its change event.
//
// A table named T in locale L is every "*.json" file of <assets root>/Localization/T/L/, each a flat
// object of key -> text, merged in file-name order. Tables load on first use; a file that cannot be
// read or is not such an object is skipped with a warning. The assets root is GAME_ASSETS_DIR from
// the environment when set, else the folder the build was configured with; SetAssetsRoot overrides
// both (tests point it at a folder of their own).
//
// No locale is selected at start. Selecting one is all a test needs to switch language:
//     engine::Localization::SetSelectedLocale("fr");
//     engine::Localization::ClearSelectedLocale();
// Main thread only.
class Localization {
public:
    static std::filesystem::path GetAssetsRoot();
    // Points the system at another assets folder and drops every loaded table; empty restores the default.
    static void SetAssetsRoot(const std::filesystem::path& root);
    // Drops every loaded table so the next lookup reads the files again.
    static void ReloadTables();

    // The selected locale's code; absent while none is selected.
    static std::optional<std::string> GetSelectedLocaleCode();
    static std::optional<Locale> GetSelectedLocale();
    // Selects a locale by code (any code, with or without tables); raises OnSelectedLocaleChanged
    // only when the code differs from the selected one.
    static void SetSelectedLocale(const std::string& code);
    static void ClearSelectedLocale();
    // Raised after the selected locale has changed to another one (or to none).
    static Event<>& OnSelectedLocaleChanged();

    // The locales whose folder exists for table "Main", in code order, with their display names.
    static std::vector<Locale> GetAvailableLocales();
    // The name a locale is listed under: its own name for the languages the game knows, else the code.
    static std::string GetDisplayName(const std::string& code);

    // The raw text of key in table for locale code, without placeholders filled; absent when missing.
    static std::optional<std::string> FindEntry(const std::string& table, const std::string& code,
                                                const std::string& key);

    // Resolves key of table in the selected locale, falling back to "en" when the selected locale
    // lacks it, and fills each {name} from the first argument object that has a member of that name.
    // A key found nowhere resolves to the key itself (and is logged once).
    static std::string Resolve(const std::string& table, const std::string& key,
                               const std::vector<LocalizationArgs>& arguments = {});

    // Fills each {name} of text from the first argument object with a member of that name. A
    // placeholder no argument names, or an unclosed brace, is kept as written.
    static std::string FillPlaceholders(std::string_view text, const std::vector<LocalizationArgs>& arguments);
};

}  // namespace engine
