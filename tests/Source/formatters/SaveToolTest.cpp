/*
 * Runs the save tool's entry points in-process on real files and checks exit codes, printed JSON
 * and copied bytes. The fixture gives a test an empty temporary folder; Write puts a save there,
 * Run, Dump or Roundtrip is pointed at its path, and Read fetches the copy back. The tool's
 * messages go to two string streams instead of the console. Exit code 0 means success, 1 a file
 * that cannot be read or written, 2 a wrong command line.
 */
#include "apps/savetool/SaveTool.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Source/formatters/SaveSerializer.h"
#include "tests/Source/formatters/SaveFixtures.h"

namespace {

class SaveToolTest : public ::testing::Test {
protected:
    SaveToolTest()
    {
        folder = std::filesystem::temp_directory_path() /
                 ("savetool-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an aborted run may have left under the same name, since its destructor did
        // not run.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    ~SaveToolTest() override { std::filesystem::remove_all(folder); }

    std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const
    {
        const auto path = folder / name;
        // The unnamed stream is destroyed at the end of this statement, which closes the file
        // before the tool opens it.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }
    static std::vector<std::uint8_t> Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path folder;
    std::ostringstream out, err;
};

TEST_F(SaveToolTest, DumpPrintsEverySavedFieldAsJson)
{
    const DataStore store = SaveFixtures::BuildFullStore();
    const std::string file = Write("1.save", SaveSerializer::Serialize(store));
    const char* argv[] = {"savetool", "dump", file.c_str()};
    ASSERT_EQ(SaveTool::Run(3, argv, out, err), 0) << err.str();
    const auto json = nlohmann::ordered_json::parse(out.str());
    EXPECT_EQ(json.size(), 21u);
    EXPECT_EQ(json["AscensionLevel"], store.AscensionLevel);
    EXPECT_EQ(json["elapsedGameTime"], store.elapsedGameTime);
    EXPECT_EQ(json["hands"].size(), store.hands.size());
    // ordered_json keeps the printed order, whereas plain json would sort the keys by name.
    EXPECT_EQ(json.begin().key(), "primaryCurrencyAmount");
}

TEST_F(SaveToolTest, RoundtripWritesTheSameBytesAndBadInputIsRefused)
{
    const auto bytes = SaveSerializer::Serialize(SaveFixtures::BuildFullStore());
    const std::string file = Write("1.save", bytes);
    const std::string copy = (folder / "copy.save").string();
    EXPECT_EQ(SaveTool::Roundtrip(file, copy, err), 0) << err.str();
    EXPECT_EQ(Read(copy), bytes);

    const std::string broken = Write("broken.save", {0x95, 0x01});
    EXPECT_EQ(SaveTool::Dump(broken, out, err), 1);
    EXPECT_NE(err.str().find("is not a readable save"), std::string::npos);
    EXPECT_EQ(SaveTool::Dump((folder / "missing.save").string(), out, err), 1);
    EXPECT_EQ(SaveTool::Roundtrip(file, (folder / "no" / "such" / "folder").string(), err), 1);

    const char* wrong[] = {"savetool", "dump"};
    EXPECT_EQ(SaveTool::Run(2, wrong, out, err), 2);
    // The stream is shared by the calls above, so this one check shows that the refused dumps left
    // no partial JSON.
    EXPECT_TRUE(out.str().empty());
}

}  // namespace
