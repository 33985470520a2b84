/*
 * Checks when the Jester milestone writes milestones.save and asks the cloud to synchronise. The
 * tests drive the manager through its static calls and judge it by two outside effects, the file
 * on disk and the number of pending cloud requests. The manager remembers its first attempt for
 * the rest of the process, so the tests depend on the fixture putting it back to a new process's
 * state.
 */
#include "Source/data/Milestones.h"

#include "tests/Source/data/SaveLifecycleFixture.h"

namespace {

using MilestonesTest = SaveLifecycleFixture;

std::size_t CloudRequests() { return engine::CloudSaveService::Get().PendingCount(); }

TEST_F(MilestonesTest, TheFirstDefeatWritesTheFileAndSynchronisesOncePerProcess)
{
    EXPECT_FALSE(MilestonesManager::HasPreviouslyDefeatedJester());
    // Ten calls stand for a caller that asks on each frame; a request per call would make the
    // count below 10 instead of 1.
    for (int frame = 0; frame < 10; ++frame) MilestonesManager::MaybeHandleJesterDefeated();
    EXPECT_TRUE(MilestonesManager::HasPreviouslyDefeatedJester());
    EXPECT_EQ(ReadBytes(SavesFolder() / "milestones.save"), (std::vector<std::uint8_t>{'J', 'e', 's', 't', 'e', 'r', ' ', '=', ' ', 't', 'r', 'u', 'e'}));
    EXPECT_EQ(CloudRequests(), 1u);

    // Forgotten only by the full reset; then the same process records it again.
    MilestonesManager::ResetAll();
    EXPECT_FALSE(std::filesystem::exists(SavesFolder() / "milestones.save"));
    EXPECT_FALSE(MilestonesManager::HasPreviouslyDefeatedJester());
    MilestonesManager::MaybeHandleJesterDefeated();
    EXPECT_TRUE(MilestonesManager::HasPreviouslyDefeatedJester());
    EXPECT_EQ(CloudRequests(), 2u);
    MilestonesManager::ResetAll();
    EXPECT_NO_THROW(MilestonesManager::ResetAll());
}

TEST_F(MilestonesTest, AFileFromAnEarlierRunIsNeitherWrittenNorSynchronisedAgain)
{
    // The content differs from what the manager writes, so an overwrite would show, and it proves
    // that the file's existence alone counts as a defeat.
    WriteBytes(SavesFolder() / "milestones.save", {'x'});
    MilestonesManager::MaybeHandleJesterDefeated();
    EXPECT_TRUE(MilestonesManager::HasPreviouslyDefeatedJester());
    EXPECT_EQ(ReadBytes(SavesFolder() / "milestones.save"), std::vector<std::uint8_t>{'x'});
    EXPECT_EQ(CloudRequests(), 0u);
}

TEST_F(MilestonesTest, AFailedWriteIsThrownOnceAndNotRetriedInTheProcess)
{
    // A file where the saves folder should be.
    WriteBytes(folder / "saves", {'x'});
    EXPECT_THROW(MilestonesManager::MaybeHandleJesterDefeated(), std::exception);
    EXPECT_FALSE(MilestonesManager::HasPreviouslyDefeatedJester());
    // The failed attempt also counts as the one attempt, or a caller that asks on each frame would
    // get the exception on each frame.
    EXPECT_NO_THROW(MilestonesManager::MaybeHandleJesterDefeated());
    EXPECT_EQ(CloudRequests(), 0u);
}

}  // namespace
