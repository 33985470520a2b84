#pragma once

#include <filesystem>
#include <string>

namespace engine {

// A new folder with a unique name under the system's temporary folder, removed with all it holds
// when this goes away. Tests and tools use it so that runs in parallel processes, or in other build
// trees, never share or delete each other's files.
class TemporaryFolder {
public:
    // The name starts with prefix; failing to make the folder throws std::system_error.
    explicit TemporaryFolder(const std::string& prefix = "game");
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path / name; }

private:
    std::filesystem::path path;
};

}  // namespace engine
