#include "Source/data/GlobalDataStore.h"

#include <future>
#include <stdexcept>

#include <sys/stat.h>

#include "Engine/io/PlayerPrefs.h"
#include "Source/Card.h"
#include "tests/Source/data/SaveLifecycleFixture.h"

namespace {

using GlobalDataStoreTest = SaveLifecycleFixture;

TEST_F(GlobalDataStoreTest, FirstStartFindsNothingAndASaveCreatesTheFolderAndFile)
{
    int installs = 0;
    GlobalDataStore::OnDataStoreChanged.Subscribe([&installs] { ++installs; });
    EXPECT_FALSE(GlobalDataStore::MaybeLoad());
    EXPECT_TRUE(GlobalDataStore::hasLoaded);
    EXPECT_EQ(installs, 0);
    EXPECT_EQ(log.CountAtLeast(spdlog::level::warn), 0u);

    GlobalDataStore::ds.elapsedGameTime = 42.5;
    GlobalDataStore::Save(false, false, false, false);
    EXPECT_EQ(SavedStore().elapsedGameTime, 42.5);
    EXPECT_FALSE(std::filesystem::exists(SavesFolder() / "1.save.tmp"));
    EXPECT_EQ(GlobalDataStore::lastWrittenSequence, 1);

    // The folder deleted while the game runs is made again by the next write.
    std::filesystem::remove_all(SavesFolder());
    GlobalDataStore::Save(false, false, false, false);
    EXPECT_TRUE(std::filesystem::exists(SaveFile()));

    GlobalDataStore::ds = DataStore();
    EXPECT_TRUE(GlobalDataStore::MaybeLoad());
    EXPECT_EQ(GlobalDataStore::ds.elapsedGameTime, 42.5);
    EXPECT_EQ(installs, 1);
}

TEST_F(GlobalDataStoreTest, AnUnreadableSaveFallsBackToTheTemporaryCopyAndIsKeptAside)
{
    const std::vector<std::uint8_t> garbage = {0x95, 0xc1, 0x00};
    WriteBytes(SaveFile(), garbage);
    WriteBytes(SavesFolder() / "1.save.tmp", SaveSerializer::Serialize(StoreAt(3, 7.0)));

    const auto store = GlobalDataStore::JustLoadData(GlobalDataStore::GetFilePath());
    ASSERT_TRUE(store);
    EXPECT_EQ(store->AscensionLevel, 3);
    EXPECT_EQ(log.CountContaining(spdlog::level::warn, "Failure reading save file " + SaveFile().string() + ": "), 1u);
    EXPECT_EQ(ReadBytes(SavesFolder() / "1.save.bad"), garbage);

    // A truncated save with no usable copy leaves the default store, and the next save cannot
    // destroy it: it is still there beside the new file.
    std::filesystem::remove(SavesFolder() / "1.save.tmp");
    auto truncated = SaveSerializer::Serialize(StoreAt(9, 900.0));
    truncated.resize(truncated.size() / 2);
    WriteBytes(SaveFile(), truncated);
    GlobalDataStore::ds.AscensionLevel = 1;
    EXPECT_FALSE(GlobalDataStore::MaybeLoad());
    EXPECT_EQ(GlobalDataStore::ds.AscensionLevel, 1);
    GlobalDataStore::Save(false, false, false, false);
    EXPECT_EQ(ReadBytes(SavesFolder() / "1.save.bad"), truncated);
    EXPECT_EQ(SavedStore().AscensionLevel, 1);
}

TEST_F(GlobalDataStoreTest, EachUnreadableSaveIsKeptAsideUpToABoundedCount)
{
    // Seven bad starts in a row, each with a different damaged save: the newest five are kept, the
    // newest under the plain name, and one file read twice (boot and game scene) is kept once.
    const std::string bad = SaveFile().string() + ".bad";
    for (std::uint8_t start = 1; start <= 7; ++start) {
        WriteBytes(SaveFile(), {0x95, 0xc1, start});
        EXPECT_FALSE(GlobalDataStore::JustLoadData(GlobalDataStore::GetFilePath()));
        EXPECT_FALSE(GlobalDataStore::JustLoadData(GlobalDataStore::GetFilePath()));
    }
    const std::vector<std::string> kept = {bad, bad + ".1", bad + ".2", bad + ".3", bad + ".4"};
    for (std::size_t age = 0; age < kept.size(); ++age)
        EXPECT_EQ(ReadBytes(kept[age]), (std::vector<std::uint8_t>{0x95, 0xc1, static_cast<std::uint8_t>(7 - age)}))
            << kept[age];
    EXPECT_FALSE(std::filesystem::exists(bad + ".5"));
}

TEST_F(GlobalDataStoreTest, ASaveWithBytesAfterItIsRefusedAndKeptAside)
{
    // The field count damaged from 21 to 8: reading on would install a store without its coins.
    std::vector<std::uint8_t> damaged = SaveSerializer::Serialize(StoreAt(4, 50.0));
    ASSERT_EQ(damaged[2], 21);
    damaged[2] = 8;
    WriteBytes(SaveFile(), damaged);
    WriteBytes(SavesFolder() / "1.save.tmp", SaveSerializer::Serialize(StoreAt(3, 40.0)));

    const auto store = GlobalDataStore::JustLoadData(GlobalDataStore::GetFilePath());
    ASSERT_TRUE(store);
    EXPECT_EQ(store->AscensionLevel, 3);
    EXPECT_EQ(log.CountContaining(spdlog::level::warn, "follow the end of the save"), 1u);
    EXPECT_EQ(ReadBytes(SavesFolder() / "1.save.bad"), damaged);
}

TEST_F(GlobalDataStoreTest, AFifoAtTheSavePathIsRefusedWithoutWaiting)
{
    std::filesystem::create_directories(SavesFolder());
    ASSERT_EQ(::mkfifo(SaveFile().c_str(), 0600), 0);
    EXPECT_FALSE(GlobalDataStore::JustLoadData(GlobalDataStore::GetFilePath()));
    EXPECT_EQ(log.CountContaining(spdlog::level::warn, "not a regular file"), 1u);
    // The next save replaces it with a real file.
    GlobalDataStore::Save(false, false, false, false);
    EXPECT_TRUE(std::filesystem::is_regular_file(SaveFile()));
}

TEST_F(GlobalDataStoreTest, ASaveTooLargeToReadBackNeverReplacesTheLastOne)
{
    GlobalDataStore::ds.elapsedGameTime = 7;
    GlobalDataStore::Save(false, false, false, false);
    // One card whose power has grown past what a save file may hold.
    std::vector<std::uint8_t> mantissa(SaveSerializer::MAX_SAVE_BYTES + 1, 0x11);
    mantissa.back() = 0x01;
    GlobalDataStore::ds.hands[0]->deck.push_back(std::make_shared<const Card>(
        CardList<Suit>{Suit::Club}, CardList<Value>{Value::Ace}, CardRarity::None, CardPowerType::Melee,
        BigDecimal::FromLittleEndianTwosComplement(mantissa, 0)));
    GlobalDataStore::ds.elapsedGameTime = 8;
    GlobalDataStore::Save(false, false, false, false);
    EXPECT_EQ(SavedStore().elapsedGameTime, 7.0);
    EXPECT_EQ(log.CountContaining(spdlog::level::err, "a save may hold"), 1u);
}

TEST_F(GlobalDataStoreTest, AnOlderSnapshotNeverOverwritesANewerFile)
{
    // Both workers busy, so the asynchronous write waits until the synchronous one is done.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    for (int i = 0; i < 2; ++i) app.GetWorkers().Run([released] { released.wait(); });

    GlobalDataStore::ds.elapsedGameTime = 1;
    GlobalDataStore::Save(false, false, false, true);
    GlobalDataStore::ds.elapsedGameTime = 2;
    GlobalDataStore::Save(false, false, false, false);
    release.set_value();
    app.GetWorkers().Drain();
    EXPECT_EQ(SavedStore().elapsedGameTime, 2);
    EXPECT_EQ(GlobalDataStore::lastWrittenSequence, 2);

    // Two writes that run in reverse order: the older one skips itself.
    const auto newer = SaveSerializer::Serialize(StoreAt(0, 20));
    const auto older = SaveSerializer::Serialize(StoreAt(0, 10));
    GlobalDataStore::WriteSaveFile(SavesFolder(), newer, 4);
    GlobalDataStore::WriteSaveFile(SavesFolder(), older, 3);
    EXPECT_EQ(SavedStore().elapsedGameTime, 20);
    EXPECT_EQ(GlobalDataStore::lastWrittenSequence, 4);
}

TEST_F(GlobalDataStoreTest, AFailedWriteReachesTheCallerAndLeavesTheSequenceAlone)
{
    GlobalDataStore::Save(false, false, false, false);
    // A folder where the file should be: the rename over it fails.
    std::filesystem::remove(SaveFile());
    std::filesystem::create_directories(SaveFile() / "blocker");
    EXPECT_THROW(GlobalDataStore::Save(false, true, true, false), std::exception);
    EXPECT_EQ(GlobalDataStore::lastWrittenSequence, 1);
    // A failed synchronous write leaves before the achievement check and the synchronisation.
    EXPECT_EQ(engine::CloudSaveService::Get().PendingCount(), 0u);

    GlobalDataStore::Save(false, false, false, true);
    app.GetWorkers().Drain();
    EXPECT_EQ(log.CountContaining(spdlog::level::err, "Failure writing save file "), 1u);
    EXPECT_EQ(GlobalDataStore::lastWrittenSequence, 1);
}

TEST_F(GlobalDataStoreTest, OnlyNonManualSynchronisingSavesAskTheCloud)
{
    struct Case {
        bool isManual, isCallSynchronize;
        std::size_t requests;
    };
    const Case cases[] = {{false, true, 1}, {true, true, 0}, {false, false, 0}, {true, false, 0}};
    for (const Case& c : cases) {
        engine::CloudSaveService::Get().Reset();
        GlobalDataStore::Save(c.isManual, c.isCallSynchronize, true, false);
        EXPECT_EQ(engine::CloudSaveService::Get().PendingCount(), c.requests)
            << "manual " << c.isManual << ", synchronise " << c.isCallSynchronize;
    }
    EXPECT_EQ(log.Count(spdlog::level::info, "Checking ach progress"), 4u);
}

TEST_F(GlobalDataStoreTest, InstallingMigratesOldBalancesAndSurvivesAFailingListener)
{
    DataStore old;
    old.primaryCurrencyAmount = BigDecimal(BigInteger(15), -1);
    old.totalEarnings = BigDecimal(700);
    old.totalCurrencyEarnings[CurrencyType::PokerChips] = BigDecimal(240);
    std::vector<int> heard;
    GlobalDataStore::OnDataStoreChanged.Subscribe([&heard] { heard.push_back(1); });
    GlobalDataStore::OnDataStoreChanged.Subscribe([] { throw std::runtime_error("view gone"); });
    GlobalDataStore::OnDataStoreChanged.Subscribe([&heard] { heard.push_back(3); });

    GlobalDataStore::SetDataStore(old);
    const DataStore& ds = GlobalDataStore::ds;
    EXPECT_EQ(ds.currencies.at(CurrencyType::Coins), BigDecimal(BigInteger(15), -1));
    // The lifetime map already had an entry, so the legacy total is not copied into it.
    EXPECT_FALSE(ds.totalCurrencyEarnings.count(CurrencyType::Coins));
    EXPECT_EQ(ds.chipsEarnedFromAscension, BigDecimal(240));
    EXPECT_TRUE(log.Contains(spdlog::level::info, "Total chips earned from ascension: 24E1"));
    EXPECT_EQ(heard, std::vector<int>{1});
    EXPECT_TRUE(log.Contains(spdlog::level::warn, "Error updating after data store changed: view gone"));

    GlobalDataStore::OnDataStoreChanged.Clear();
    GlobalDataStore::SetDataStore(DataStore());
    EXPECT_EQ(GlobalDataStore::ds.currencies.at(CurrencyType::Coins), BigDecimal(0));
    EXPECT_EQ(GlobalDataStore::ds.totalCurrencyEarnings.at(CurrencyType::Coins), BigDecimal(0));
}

TEST_F(GlobalDataStoreTest, TheWebBuildKeepsTheSaveInThePreferenceStore)
{
    GlobalDataStore::isWebPlayer = true;
    GlobalDataStore::ds.elapsedGameTime = 12.25;
    GlobalDataStore::Save(false, false, false, true);
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
    const std::string value = engine::PlayerPrefs::GetString("1.save");
    // Base64 of gzip data: the gzip magic bytes 1f 8b encode as "H4s".
    EXPECT_EQ(value.rfind("H4s", 0), 0u);

    GlobalDataStore::ds = DataStore();
    EXPECT_TRUE(GlobalDataStore::MaybeLoad());
    EXPECT_EQ(GlobalDataStore::ds.elapsedGameTime, 12.25);

    // A damaged value is warned about and kept aside; the game goes on with the default store.
    engine::PlayerPrefs::SetString("1.save", "H4sI-not-base64");
    GlobalDataStore::hasLoaded = false;
    EXPECT_FALSE(GlobalDataStore::MaybeLoad());
    EXPECT_TRUE(GlobalDataStore::hasLoaded);
    EXPECT_EQ(log.CountContaining(spdlog::level::warn, "Failure reading save file 1.save: "), 1u);
    EXPECT_EQ(engine::PlayerPrefs::GetString("1.save.bad"), "H4sI-not-base64");

    // A second damaged value does not replace the first.
    engine::PlayerPrefs::SetString("1.save", "H4sI-also-broken");
    EXPECT_FALSE(GlobalDataStore::MaybeLoad());
    EXPECT_EQ(engine::PlayerPrefs::GetString("1.save.bad"), "H4sI-also-broken");
    EXPECT_EQ(engine::PlayerPrefs::GetString("1.save.bad.1"), "H4sI-not-base64");
}

}  // namespace
