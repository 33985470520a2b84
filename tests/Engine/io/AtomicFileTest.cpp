/*
 * Exercises file writing that replaces a target through a temporary file, and the bounded read,
 * move and delete helpers beside it. Each test works in its own temporary folder. The main promise
 * checked is that a target holds either its old content or the complete new content, and that no
 * temporary file stays behind.
 */
#include <filesystem>
#include <string>
#include <system_error>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "Engine/io/AtomicFile.h"
#include "Engine/io/Files.h"
#include "Engine/io/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::AtomicFile;
using engine::Files;

struct AtomicFileTest : ::testing::Test {
    engine::TemporaryFolder temporary{"atomic"};
    // Must be declared after the temporary folder, because members are initialised in order of
    // declaration and this one reads its path.
    fs::path folder = temporary.Path();
};

TEST_F(AtomicFileTest, ReplacesTheTargetAndLeavesNoTemporaryFile) {
    const fs::path target = folder / "1.save";
    AtomicFile::Write(target, std::string_view("old"));
    AtomicFile::Write(target, std::string_view("new bytes"));
    EXPECT_EQ(Files::ReadText(target, 1024), "new bytes");
    // Without an explicit path the temporary file is the target's name with .tmp added, in the
    // same folder.
    EXPECT_FALSE(Files::Exists(folder / "1.save.tmp"));

    AtomicFile::Write(target, folder / "custom.tmp", "third");
    EXPECT_EQ(Files::ReadText(target, 1024), "third");
    EXPECT_FALSE(Files::Exists(folder / "custom.tmp"));
}

TEST_F(AtomicFileTest, FailedWriteLeavesTheTargetAsItWas) {
    const fs::path target = folder / "kept";
    AtomicFile::Write(target, std::string_view("intact"));
    // The temporary file's folder does not exist, so the write fails before the target is touched.
    EXPECT_THROW(AtomicFile::Write(target, folder / "missing" / "x.tmp", "lost"), std::system_error);
    EXPECT_EQ(Files::ReadText(target, 1024), "intact");

    fs::create_directories(folder / "busy" / "inside");  // a rename cannot replace a folder that holds something
    EXPECT_THROW(AtomicFile::Write(folder / "busy", std::string_view("lost")), std::system_error);
    EXPECT_FALSE(Files::Exists(folder / "busy.tmp")) << "the temporary file does not linger";
}

TEST_F(AtomicFileTest, ReadsAreBoundedAndMissingFilesAreNotErrors) {
    // A missing file gives an empty optional, which callers can tell apart from a file of zero
    // bytes.
    EXPECT_EQ(Files::ReadBytes(folder / "absent", 10), std::nullopt);
    Files::Write(folder / "big", std::string(100, 'x'), false);
    // The limit is inclusive: 100 bytes are refused at 99 and read at 100. Too large a file throws
    // and is not cut short.
    EXPECT_THROW(Files::ReadBytes(folder / "big", 99), std::runtime_error);
    EXPECT_EQ(Files::ReadBytes(folder / "big", 100)->size(), 100u);
    EXPECT_THROW(Files::ReadText(folder, 100), std::system_error) << "a folder is not a file";
    // Opening a FIFO for reading would wait for a writer forever.
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    EXPECT_THROW(Files::ReadBytes(folder / "fifo", 100), std::system_error);

    Files::Move(folder / "big", folder / "moved");
    EXPECT_TRUE(Files::Exists(folder / "moved"));
    EXPECT_TRUE(Files::Delete(folder / "moved"));
    // Deleting what is no longer there returns false and does not throw.
    EXPECT_FALSE(Files::Delete(folder / "moved"));
}

}  // namespace
