/*
 * Tests the preference store, which keeps typed values in memory and writes them to a JSON file on
 * Save, and PlayerPrefs, which the application saves by itself. The tests usually open a second
 * store on the same path, so that what they read has been through the file. They also cover
 * damaged files, single bad entries and saves that fail. Log captures count the warnings, as one
 * problem should give one warning.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "Engine/core/Application.h"
#include "Engine/core/LogCapture.h"
#include "Engine/io/Files.h"
#include "Engine/io/PersistentData.h"
#include "Engine/io/PlayerPrefs.h"
#include "Engine/io/PreferenceStore.h"
#include "Engine/io/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::Files;
using engine::PreferenceStore;

struct PreferencesTest : ::testing::Test {
    engine::TemporaryFolder temporary{"prefs"};
    fs::path folder = temporary.Path();
    // Depends on the folder above it, which in turn depends on the temporary folder, so the order
    // of these three members matters.
    fs::path file = folder / "prefs.json";
};

TEST_F(PreferencesTest, ValuesSurviveSaveAndReopen) {
    {
        PreferenceStore store(file);
        // Reading a missing key returns the default passed in.
        EXPECT_EQ(store.GetFloat("sfx_vol", 0.5f), 0.5f);
        store.SetFloat("sfx_vol", 0.8f);
        store.SetInt("vibration", 0);
        store.SetString("locale_str", "zh-Hant");
        // These two bytes are not valid UTF-8, which JSON text has to be. The save must still go
        // through and keep the key; the test makes no promise about the text that comes back.
        store.SetString("broken", std::string("\xff\xfe", 2));
        store.SetInt("gone", 3);
        // Deleting before the first save means the key must not reach the file at all.
        store.DeleteKey("gone");
        store.Save();
        EXPECT_FALSE(store.HasUnsavedChanges());
    }
    PreferenceStore store(file);
    EXPECT_EQ(store.GetFloat("sfx_vol", 0.5f), 0.8f) << "floats come back bit for bit";
    EXPECT_EQ(store.GetInt("vibration", 1), 0);
    EXPECT_EQ(store.GetString("locale_str", "en"), "zh-Hant");
    EXPECT_TRUE(store.HasKey("broken")) << "text that is not UTF-8 does not stop the save";
    EXPECT_FALSE(store.HasKey("gone"));
    // The key holds a float, and GetInt does not convert it.
    EXPECT_EQ(store.GetInt("sfx_vol", 7), 7) << "a key of another type reads as the default";
}

TEST_F(PreferencesTest, UnusableFilesGiveDefaultsAndAreKeptAside) {
    const std::string cases[] = {
        R"({"format":"carnival-poker-preferences","version":1,"entries":{"a":{"int":)",  // truncated
        R"({"some":"other program's settings"})",                                         // foreign
        std::string("\x00\x01\x02garbage", 10),                                            // binary
    };
    for (const std::string& content : cases) {
        Files::Write(file, content, false);
        // The capture has to exist before the store, because the file is read and the warning
        // logged while the store is constructed.
        engine::LogCapture capture;
        PreferenceStore store(file);
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_EQ(capture.CountAtLeast(spdlog::level::warn), 1u);
        EXPECT_FALSE(Files::Exists(file));
        // The suffix is added to the whole name, giving prefs.json.bad. The next round writes to
        // the same name again, so an older .bad file must be replaceable.
        auto aside = file;
        aside += ".bad";
        EXPECT_EQ(Files::ReadText(aside, 1024), content) << "the bad file is kept, not overwritten";
    }
}

TEST_F(PreferencesTest, OutOfRangeEntriesAreSkippedAndTheRestKept) {
    Files::Write(file,
                 R"({"format":"carnival-poker-preferences","version":1,"entries":{)"
                 R"("big":{"int":99999999999},"huge":{"float":1e300},"odd":{"bool":true},"ok":{"int":4}}})",
                 false);
    engine::LogCapture capture;
    PreferenceStore store(file);
    // 99999999999 does not fit a 32-bit int, 1e300 does not fit a float, and bool is no known
    // entry type. Those three are dropped while the valid entry beside them is kept.
    EXPECT_EQ(store.GetInt("ok", 0), 4);
    EXPECT_FALSE(store.HasKey("big"));
    EXPECT_FALSE(store.HasKey("huge"));
    EXPECT_FALSE(store.HasKey("odd"));
    // Three skipped entries share a single warning.
    EXPECT_EQ(capture.CountAtLeast(spdlog::level::warn), 1u);
}

TEST_F(PreferencesTest, AFailingSaveWarnsOnceAndIsRetriedUntilItSucceeds) {
    Files::Write(folder / "blocker", "a file where the folder should be", false);
    // The parent of this path is a regular file, so the folder for the preferences cannot be
    // created and every save fails until the blocker is removed.
    PreferenceStore store(folder / "blocker" / "prefs.json");
    store.SetInt("rated", 1);
    engine::LogCapture capture;
    for (int frame = 0; frame < 3; ++frame) store.Save();
    EXPECT_EQ(capture.CountAtLeast(spdlog::level::warn), 1u) << "a failing save does not flood the log";
    // A failed save keeps the changes marked as unsaved, which is what makes the later retry write
    // them.
    EXPECT_TRUE(store.HasUnsavedChanges());

    Files::Delete(folder / "blocker");
    store.Save();
    EXPECT_FALSE(store.HasUnsavedChanges());
    EXPECT_EQ(PreferenceStore(folder / "blocker" / "prefs.json").GetInt("rated", 0), 1);
}

TEST_F(PreferencesTest, PlayerPrefsIsWrittenAtTheEndOfAFrameAndAtPause) {
    engine::Application app;
    engine::PersistentData::SetPath(folder);
    engine::PlayerPrefs::SetInt("rated", 1);
    // Setting a value changes memory only; nothing is on disk until the frame ends.
    EXPECT_FALSE(Files::Exists(file));
    app.RunFrame(0.01f);
    EXPECT_EQ(PreferenceStore(file).GetInt("rated", 0), 1);

    engine::PlayerPrefs::SetString("locale_str", "fr");
    // A paused game may run no further frame, so pausing has to save at once.
    app.SetPaused(true);
    EXPECT_EQ(PreferenceStore(file).GetString("locale_str", ""), "fr");
}

}  // namespace
