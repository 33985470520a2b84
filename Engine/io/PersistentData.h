#pragma once

#include <filesystem>

namespace engine {

// The folder where the game keeps what must outlive the process (save files, preferences). The
// executable sets it at start-up; tests point it at a temporary folder. Game thread only.
class PersistentData {
public:
    // Sets the folder, creating it when missing (a failure to create it is logged, not thrown).
    static void SetPath(const std::filesystem::path& folder);
    // The folder; throws std::logic_error while none has been set.
    static const std::filesystem::path& Path();
    static bool IsSet();
};

}  // namespace engine
