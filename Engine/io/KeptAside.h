#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Copies of unreadable files, kept beside them before anything writes over the original. The
// newest copy is the file's name plus a suffix; older ones get ".1", ".2", ... after it, and the
// oldest beyond the count is dropped, so a run of bad starts cannot fill the disk nor lose the
// first copy to the second.
class KeptAside {
public:
    static constexpr std::size_t DEFAULT_COUNT = 5;

    // The path of the newest copy, or nullopt when nothing was kept (the file is missing or not a
    // regular file, or the copy failed; failures are logged). A file identical to the newest copy
    // is not kept twice.
    static std::optional<std::filesystem::path> Keep(const std::filesystem::path& file, const std::string& suffix,
                                                     std::size_t count = DEFAULT_COUNT);
    // Where the copy of the given age lives: 0 is the newest.
    static std::filesystem::path CopyPath(const std::filesystem::path& file, const std::string& suffix,
                                          std::size_t age);
};

}  // namespace engine
