/*
 * Keeps the milestone as a file on disk, with a cached answer and a once-per-process flag in front
 * of it, so that repeated questions do not touch the disk.
 */
#include "Source/data/Milestones.h"

#include <string_view>

#include "Engine/io/AtomicFile.h"
#include "Engine/io/Files.h"
#include "Engine/io/PersistentData.h"
#include "Source/CloudSaveLogic.h"
#include "Source/data/GlobalDataStore.h"

bool MilestonesManager::defeatJesterHandled = false;
std::optional<bool> MilestonesManager::hasDefeatedJesterCached;

std::filesystem::path MilestonesManager::FilePath()
{
    return engine::PersistentData::Path() / GlobalDataStore::SAVES_FOLDER / MilestonesFileLocation;
}

bool MilestonesManager::HasPreviouslyDefeatedJester()
{
    if (!hasDefeatedJesterCached) hasDefeatedJesterCached = engine::Files::Exists(FilePath());
    return *hasDefeatedJesterCached;
}

void MilestonesManager::MaybeHandleJesterDefeated()
{
    // The goal check calls this every frame once the jester is beaten; after the first call it is free.
    if (defeatJesterHandled) return;
    // Set before the write, so a write that throws is not tried again on the next frame.
    defeatJesterHandled = true;
    if (!HasPreviouslyDefeatedJester()) RecordPreviouslyDefeatedJester();
}

void MilestonesManager::RecordPreviouslyDefeatedJester()
{
    const std::filesystem::path file = FilePath();
    engine::Files::CreateFolders(file.parent_path());
    engine::AtomicFile::Write(file, std::string_view(FILE_TEXT));
    // Reached only when the write succeeded; a failed one leaves the cached answer false.
    hasDefeatedJesterCached = true;
    CloudSaveLogic::Synchronize();
}

void MilestonesManager::ResetAll()
{
    engine::Files::Delete(FilePath());
    // Empty rather than false, so the next question looks at the disk again.
    hasDefeatedJesterCached.reset();
    defeatJesterHandled = false;
}
