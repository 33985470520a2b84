#pragma once

#include <filesystem>
#include <optional>

// The one fact that outlives every reset of the game: the jester has been beaten on this device
// (or, through the cloud flag, on this account). It is a small file beside the save; only its
// existence carries meaning.
class MilestonesManager {
public:
    static constexpr const char* MilestonesFileLocation = "milestones.save";
    static constexpr const char* FILE_TEXT = "Jester = true";

    // MaybeHandleJesterDefeated has already run in this process.
    static bool defeatJesterHandled;
    static std::optional<bool> hasDefeatedJesterCached;

    static bool HasPreviouslyDefeatedJester();
    // Records the jester's defeat, once per process: writes the file and asks for a cloud
    // synchronisation when it is not there yet. A failed write is thrown to the caller.
    static void MaybeHandleJesterDefeated();
    // Forgets the milestone (the settings screen's full reset).
    static void ResetAll();

    static std::filesystem::path FilePath();

private:
    static void RecordPreviouslyDefeatedJester();
};
