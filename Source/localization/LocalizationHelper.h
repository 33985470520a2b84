#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/localization/LocalizationArgs.h"
#include "Engine/localization/LocalizedString.h"

// The game's way to its texts: entries of the string table "Main" with one argument object whose
// named members fill the placeholders, and the few punctuation rules that differ by language.
//
//     LocalizationHelper::GetLocalizedString("BUFF_STACKS_LABEL", {{"stacks", 3}});
//     LocalizationHelper::GetLocalizedString(key, {{"amount", NumberFormatter::FormatBigInteger(cost)},
//                                                  {"percent", 12.5f}});
//
// Member values may be strings or numbers (see engine::LocalizationArgs for how numbers are written).
// The punctuation operations compare the selected locale's code exactly; while no locale is selected
// they use the plain forms ("!", ":", "(...)", " & ").
class LocalizationHelper {
public:
    static constexpr std::string_view TABLE_NAME = "Main";

    // A new reference to entry localizationKey of "Main" whose argument list stays unset.
    static engine::LocalizedString GetLocalizedStringObject(const std::string& localizationKey);
    // A new reference whose argument list holds exactly args.
    static engine::LocalizedString GetLocalizedStringObject(const std::string& localizationKey,
                                                            const engine::LocalizationArgs& args);

    // The entry resolved at once in the selected locale, placeholders filled.
    static std::string GetLocalizedString(const std::string& localizationKey);
    static std::string GetLocalizedString(const std::string& localizationKey, const engine::LocalizationArgs& args);

    // "¡" in front under "es", then str, then GetExclamation().
    static std::string Exclamationize(const std::string& str);
    static std::string GetExclamation();
    static std::string GetColon();
    static std::string Paranthesize(const std::string& str);
    // The strings joined by the locale's list separator; empty for no strings.
    static std::string Listify(const std::vector<std::string>& strs);
};
