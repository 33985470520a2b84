#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace engine {

// Replaces a file so that a crash or power loss leaves either the old content or the new, never a
// mix: the bytes go to a temporary file beside it, which is flushed to the disk, renamed over the
// target, and the folder flushed. A failure throws std::system_error and leaves the target as it was.
class AtomicFile {
public:
    // Uses target + ".tmp" as the temporary file.
    static void Write(const std::filesystem::path& target, std::string_view bytes);
    static void Write(const std::filesystem::path& target, std::span<const std::uint8_t> bytes);
    static void Write(const std::filesystem::path& target, const std::filesystem::path& temporary,
                      std::string_view bytes);
    // The second half on its own: renames a flushed temporary file over the target and flushes the folder.
    static void Replace(const std::filesystem::path& temporary, const std::filesystem::path& target);
};

}  // namespace engine
