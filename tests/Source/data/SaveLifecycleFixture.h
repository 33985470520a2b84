#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/LogCapture.h"
#include "Engine/io/PersistentData.h"
#include "Engine/platform/CloudSaveService.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/data/Milestones.h"
#include "Source/formatters/SaveSerializer.h"

// A running application on a fresh data folder, with the store, the milestone and the cloud
// service as a new process has them.
class SaveLifecycleFixture : public ::testing::Test {
protected:
    SaveLifecycleFixture()
    {
        folder = std::filesystem::temp_directory_path() /
                 ("save-lifecycle-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        engine::PersistentData::SetPath(folder);
        ResetProcessState();
    }

    ~SaveLifecycleFixture() override
    {
        app.GetWorkers().Drain();
        ResetProcessState();
        std::filesystem::remove_all(folder);
    }

    static void ResetProcessState()
    {
        GlobalDataStore::ds = DataStore();
        GlobalDataStore::hasLoaded = false;
        GlobalDataStore::saveCounter = 0;
        GlobalDataStore::lastWrittenSequence = -1;
        GlobalDataStore::isWebPlayer = false;
        GlobalDataStore::OnDataStoreChanged.Clear();
        MilestonesManager::defeatJesterHandled = false;
        MilestonesManager::hasDefeatedJesterCached.reset();
        engine::CloudSaveService::Get().Reset();
    }

    std::filesystem::path SavesFolder() const { return folder / "saves"; }
    std::filesystem::path SaveFile() const { return SavesFolder() / "1.save"; }

    static DataStore StoreAt(std::int32_t ascensionLevel, double elapsedGameTime)
    {
        DataStore store;
        store.AscensionLevel = ascensionLevel;
        store.elapsedGameTime = elapsedGameTime;
        return store;
    }

    static void WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes)
    {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    static std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    void WriteSave(const DataStore& store) const { WriteBytes(SaveFile(), SaveSerializer::Serialize(store)); }

    // The store the save file holds now.
    DataStore SavedStore() const
    {
        SaveReadResult read = SaveSerializer::Deserialize(ReadBytes(SaveFile()));
        EXPECT_TRUE(read.IsReadable()) << read.error;
        return read.store.value_or(DataStore());
    }

    void Frames(int count, float delta = 0.125f)
    {
        for (int i = 0; i < count; ++i) app.RunFrame(delta);
    }

    std::filesystem::path folder;
    engine::Application app;
    engine::LogCapture log;
};
