// The translated string tables shipped in Assets: a key the English table lacks is never looked
// up, and a translation that drops, renames or adds a {placeholder} or <sprite> tag shows a raw
// brace or loses the number or icon the English text carries.
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/localization/Localization.h"

namespace {

// Parses without exceptions: malformed text, or the empty text of a file that cannot be opened,
// gives a discarded value, which callers detect because is_object() is false.
nlohmann::json ReadTable(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return nlohmann::json::parse(content.str(), nullptr, false);
}

// The {name} placeholders and <sprite ...> tags of a text, each once.
std::set<std::string> Markers(const std::string& text) {
    // Matches innermost braces only, since neither brace may occur inside, and ignores other tags
    // such as <b> or <color>.
    static const std::regex MARKER(R"(\{[^{}]*\}|<sprite[^>]*>)");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), MARKER); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    // A set drops order and repetition, so a translation may move a placeholder or use it twice
    // and still match.
    return found;
}

TEST(LocaleFiles, MarkersAreFoundInPlainAndTaggedTexts) {
    const struct {
        std::string text;
        std::set<std::string> markers;
    } cases[] = {
        {"No markers at all", {}},
        {"Sell {jokername} for {amount}?", {"{jokername}", "{amount}"}},
        {"{hand_type} pays x{bonus}, per {hand_type}", {"{hand_type}", "{bonus}"}},
        {"<b>Win</b> <sprite name=coin> <color=#fff>{cost}</color>", {"<sprite name=coin>", "{cost}"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Markers(c.text), c.markers) << c.text;
}

TEST(LocaleFiles, EveryTranslationUsesEnglishKeysAndKeepsTheirMarkers) {
    const auto table = engine::Localization::GetAssetsRoot() / "Localization" / "Main";
    // Asserted first because the directory iterator throws on a missing folder.
    ASSERT_TRUE(std::filesystem::is_directory(table / "en")) << table;
    // Counted so that a run which finds no translation fails instead of passing with nothing
    // compared.
    int translatedFiles = 0;
    for (const auto& locale : std::filesystem::directory_iterator(table)) {
        if (!locale.is_directory() || locale.path().filename() == "en")
            continue;
        for (const auto& file : std::filesystem::directory_iterator(locale.path())) {
            if (file.path().extension() != ".json")
                continue;
            const auto englishFile = table / "en" / file.path().filename();
            ASSERT_TRUE(std::filesystem::exists(englishFile)) << file.path() << " has no English table";
            const auto english = ReadTable(englishFile);
            const auto translated = ReadTable(file.path());
            ASSERT_TRUE(english.is_object()) << englishFile;
            ASSERT_TRUE(translated.is_object()) << file.path();
            ++translatedFiles;
            // Walks the translated keys only, so an English key that a translation leaves out is
            // not reported here.
            for (const auto& [key, text] : translated.items()) {
                const auto source = english.find(key);
                // Recorded without ending the test, so one run lists all the stray keys of a file;
                // the continue also keeps the end iterator from being dereferenced below.
                if (source == english.end()) {
                    ADD_FAILURE() << key << " in " << file.path() << " is not an English key";
                    continue;
                }
                // Asking a non-string JSON value for a std::string would throw and end the test
                // early.
                if (!text.is_string() || !source->is_string())
                    continue;
                EXPECT_EQ(Markers(text.get<std::string>()), Markers(source->get<std::string>()))
                    << key << " in " << file.path();
            }
        }
    }
    EXPECT_GT(translatedFiles, 0) << "no translated table found under " << table;
}

}  // namespace
