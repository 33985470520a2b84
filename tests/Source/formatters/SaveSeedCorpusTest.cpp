#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "Source/formatters/SaveSerializer.h"
#include "tests/Source/formatters/SaveFixtures.h"

// The fuzzer's seed saves are the encodings of the test stores, so they double as golden files:
// a change of the byte form shows up here. GAME_UPDATE_FUZZ_SEEDS=1 rewrites them after an
// intended change.
TEST(SaveSeedCorpus, SeedsAreTheEncodingsOfTheTestStores)
{
    const std::filesystem::path folder =
        std::filesystem::path(GAME_ASSETS_DIR).parent_path() / "fuzz" / "corpus" / "SaveDecoder";
    DataStore withJokers;
    withJokers.hands[0]->joker = DataStoreJoker{JokerType::StreakMultiplier, JokerStreakData{1, HandType::Pair}};
    const std::pair<const char*, DataStore> seeds[] = {
        {"new-store.save", DataStore()},
        {"streak-joker.save", std::move(withJokers)},
        {"full-store.save", SaveFixtures::BuildFullStore()},
    };
    const bool update = std::getenv("GAME_UPDATE_FUZZ_SEEDS") != nullptr;
    for (const auto& [name, store] : seeds) {
        const std::vector<std::uint8_t> bytes = SaveSerializer::Serialize(store);
        const std::filesystem::path path = folder / name;
        if (update) {
            std::filesystem::create_directories(folder);
            std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                        static_cast<std::streamsize>(bytes.size()));
        }
        std::ifstream file(path, std::ios::binary);
        ASSERT_TRUE(file) << path;
        const std::vector<std::uint8_t> saved{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        EXPECT_EQ(saved, bytes) << name;
        EXPECT_TRUE(SaveSerializer::Deserialize(saved).IsReadable()) << name;
    }
}
