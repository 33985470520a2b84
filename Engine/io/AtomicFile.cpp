/*
 * Each Write ends in the overload that takes a temporary path: bytes are written and flushed
 * there, then renamed over the target, then the folder is flushed. The order matters, as a rename
 * before the flush could leave the target's name on incomplete content after a power loss.
 */
#include "Engine/io/AtomicFile.h"

#include "Engine/io/Files.h"

namespace engine {

void AtomicFile::Write(const std::filesystem::path& target, std::string_view bytes) {
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    Write(target, temporary, bytes);
}

void AtomicFile::Write(const std::filesystem::path& target, const std::filesystem::path& temporary,
                       std::string_view bytes) {
    try {
        Files::Write(temporary, bytes, true);
        Files::Move(temporary, target);
    } catch (...) {
        // A temporary file left behind is worth nothing to anyone reading it later.
        try {
            // A failure to delete is swallowed, so the caller receives the original error.
            Files::Delete(temporary);
        } catch (...) {
        }
        throw;
    }
    // Outside the try, since after the rename there is no temporary file left to delete.
    Files::SyncFolder(target.parent_path());
}

void AtomicFile::Write(const std::filesystem::path& target, std::span<const std::uint8_t> bytes) {
    Write(target, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void AtomicFile::Replace(const std::filesystem::path& temporary, const std::filesystem::path& target) {
    Files::Move(temporary, target);
    Files::SyncFolder(target.parent_path());
}

}  // namespace engine
