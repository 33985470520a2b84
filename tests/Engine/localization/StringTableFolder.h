#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "Engine/io/TemporaryFolder.h"
#include "Engine/localization/Localization.h"

// A throw-away assets folder that the string tables are read from while it lives, holding the
// tables a test writes. No locale is selected at the start or after the end.
class StringTableFolder {
public:
    StringTableFolder()
    {
        engine::Localization::SetAssetsRoot(folder.Path());
        engine::Localization::ClearSelectedLocale();
    }
    StringTableFolder(const StringTableFolder&) = delete;
    StringTableFolder& operator=(const StringTableFolder&) = delete;
    ~StringTableFolder()
    {
        engine::Localization::ClearSelectedLocale();
        engine::Localization::SetAssetsRoot({});
    }

    const std::filesystem::path& Root() const { return folder.Path(); }

    // Writes one fragment of a table's locale folder; the tables are read again at the next lookup.
    void Write(const std::string& table, const std::string& locale, const std::string& file,
               const std::string& text) const
    {
        const auto localeFolder = folder / "Localization" / table / locale;
        std::filesystem::create_directories(localeFolder);
        std::ofstream(localeFolder / file, std::ios::binary) << text;
        engine::Localization::ReloadTables();
    }

private:
    engine::TemporaryFolder folder{"string-tables"};
};
