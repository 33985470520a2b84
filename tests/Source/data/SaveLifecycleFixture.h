/*
 * Gives the save tests an application, a log capture and a temporary data folder, and helpers that
 * plant or read files there without going through the game's own save path. The constructor points
 * the persistent data at the folder and resets the static state, and the destructor resets it
 * again, because that state outlives each test. Tests can therefore place damaged bytes, run the
 * code and compare the exact bytes left on disk.
 */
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
#include "Engine/io/TemporaryFolder.h"
#include "Engine/platform/CloudSaveService.h"
#include "Source/data/GlobalDataStore.h"
#include "Source/data/Milestones.h"
#include "Source/formatters/SaveSerializer.h"
#include "tests/Source/support/NewProcess.h"

// A running application on a fresh data folder, with the store, the milestone and the cloud
// service as a new process has them.
class SaveLifecycleFixture : public ::testing::Test {
protected:
    SaveLifecycleFixture()
    {
        engine::PersistentData::SetPath(folder);
        ResetToNewProcess();
    }

    ~SaveLifecycleFixture() override
    {
        // Queued writes must finish first: they use the static store state that is reset next and
        // the folder that is removed when the members are destroyed.
        app.GetWorkers().Drain();
        ResetToNewProcess();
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
        // A test may plant a file before the game has made its saves folder.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    static std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file)
    {
        // A missing file reads as an empty vector, so it shows up as a failed comparison and not
        // as an exception.
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    void WriteSave(const DataStore& store) const { WriteBytes(SaveFile(), SaveSerializer::Serialize(store)); }

    // The store the save file holds now.
    DataStore SavedStore() const
    {
        SaveReadResult read = SaveSerializer::Deserialize(ReadBytes(SaveFile()));
        // An unreadable save fails the test with the reader's message, and the default store
        // returned afterwards lets the remaining checks run.
        EXPECT_TRUE(read.IsReadable()) << read.error;
        return read.store.value_or(DataStore());
    }

    void Frames(int count, float delta = 0.125f)
    {
        // The default step of 0.125 s is exact in binary, so eight frames add up to one second
        // without rounding.
        for (int i = 0; i < count; ++i) app.RunFrame(delta);
    }

    // The order of these members matters: folder is initialised from tempFolder, and destruction
    // in reverse order ends the application before the temporary folder goes.
    engine::TemporaryFolder tempFolder{"save-lifecycle"};
    const std::filesystem::path folder = tempFolder.Path();
    engine::Application app;
    engine::LogCapture log;
};
