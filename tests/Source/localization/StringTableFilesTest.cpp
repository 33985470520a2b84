// The string tables shipped in Assets: each area's file of a locale is merged into one table, so a
// broken file or a key written in two areas silently loses texts at run time.
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/localization/Localization.h"

namespace {

TEST(StringTableFiles, EveryAreaFileIsAFlatTableAndNoKeyIsWrittenTwice) {
    const auto table = engine::Localization::GetAssetsRoot() / "Localization" / "Main";
    ASSERT_TRUE(std::filesystem::is_directory(table / "en")) << table;
    for (const auto& locale : std::filesystem::directory_iterator(table)) {
        std::map<std::string, std::string> owner;
        for (const auto& file : std::filesystem::directory_iterator(locale.path())) {
            if (file.path().extension() != ".json")
                continue;
            std::ifstream in(file.path(), std::ios::binary);
            std::stringstream content;
            content << in.rdbuf();
            const auto json = nlohmann::json::parse(content.str(), nullptr, false);
            ASSERT_TRUE(json.is_object()) << file.path();
            const std::string area = file.path().filename().string();
            for (const auto& [key, text] : json.items()) {
                EXPECT_TRUE(text.is_string()) << key << " in " << file.path();
                const auto [it, added] = owner.emplace(key, area);
                EXPECT_TRUE(added) << key << " is in both " << it->second << " and " << area;
                if (!text.is_string())
                    continue;
                // Placeholders are {name}: a brace left open shows as raw text on screen.
                int depth = 0;
                for (char c : text.get<std::string>()) {
                    depth += c == '{' ? 1 : c == '}' ? -1 : 0;
                    EXPECT_TRUE(depth == 0 || depth == 1) << key << " in " << file.path();
                }
                EXPECT_EQ(depth, 0) << key << " in " << file.path();
            }
        }
    }
}

}  // namespace
