/*
 * Looks up texts in one string table and adds punctuation to suit the selected locale. The locale
 * code is read again on each call, so a language change affects the next string built, while
 * strings already returned stay as they were. Locales without a rule of their own get the plain
 * ASCII form.
 */
#include "Source/localization/LocalizationHelper.h"

#include <optional>

#include "Engine/localization/Localization.h"

namespace {

std::string SelectedCode() { return engine::Localization::GetSelectedLocaleCode().value_or(""); }

bool IsChinese(const std::string& code) { return code == "zh-Hans" || code == "zh-Hant"; }

// Japanese shares the full-width exclamation mark and colon with Chinese, but not the brackets or
// the list separator, which test for Chinese alone.
bool IsChineseOrJapanese(const std::string& code) { return IsChinese(code) || code == "ja"; }

}  // namespace

engine::LocalizedString LocalizationHelper::GetLocalizedStringObject(const std::string& localizationKey) {
    return engine::LocalizedString(std::string(TABLE_NAME), localizationKey);
}

engine::LocalizedString LocalizationHelper::GetLocalizedStringObject(const std::string& localizationKey,
                                                                     const engine::LocalizationArgs& args) {
    engine::LocalizedString reference(std::string(TABLE_NAME), localizationKey);
    // The named arguments are passed as a single entry in the argument list.
    reference.SetArguments({args});
    return reference;
}

std::string LocalizationHelper::GetLocalizedString(const std::string& localizationKey) {
    return GetLocalizedStringObject(localizationKey).GetLocalizedString();
}

std::string LocalizationHelper::GetLocalizedString(const std::string& localizationKey,
                                                   const engine::LocalizationArgs& args) {
    return GetLocalizedStringObject(localizationKey, args).GetLocalizedString();
}

std::string LocalizationHelper::Exclamationize(const std::string& str) {
    // Spanish also opens the exclamation, so "Hola" becomes "¡Hola!".
    const std::string prefix = SelectedCode() == "es" ? "¡" : "";
    return prefix + str + GetExclamation();
}

std::string LocalizationHelper::GetExclamation() {
    const std::string code = SelectedCode();
    if (IsChineseOrJapanese(code)) return "！";
    // The no-break space keeps the mark on the same line as the word before it.
    if (code == "fr") return "\u00A0!";
    return "!";
}

std::string LocalizationHelper::GetColon() {
    const std::string code = SelectedCode();
    // French puts a space before the colon.
    if (code == "fr") return " :";
    if (IsChineseOrJapanese(code)) return "：";
    return ":";
}

std::string LocalizationHelper::Paranthesize(const std::string& str) {
    // The full-width brackets are for both Chinese scripts; Japanese gets the ASCII pair.
    if (IsChinese(SelectedCode())) return "（" + str + "）";
    return "(" + str + ")";
}

std::string LocalizationHelper::Listify(const std::vector<std::string>& strs) {
    const std::string code = SelectedCode();
    // For A, B and C this gives "A / B / C" in Spanish, "A、B、C" in Chinese and "A & B & C"
    // elsewhere, Japanese included.
    const std::string separator = code == "es" ? " / " : IsChinese(code) ? "、" : " & ";
    std::string joined;
    for (std::size_t i = 0; i < strs.size(); ++i) {
        // The separator goes before every item but the first, so a single item comes back
        // unchanged and an empty list gives an empty string.
        if (i > 0) joined += separator;
        joined += strs[i];
    }
    return joined;
}
