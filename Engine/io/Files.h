#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Small file helpers with bounded reads and durable writes. Failures throw std::system_error (or
// std::runtime_error for an oversized file) carrying the path, so callers can log and fall back.
// Reads refuse anything but a regular file (a folder, a FIFO, a device) without blocking on it.
class Files {
public:
    // The whole file, or nullopt when it does not exist; a file larger than maxBytes throws.
    static std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& path, std::size_t maxBytes);
    static std::optional<std::string> ReadText(const std::filesystem::path& path, std::size_t maxBytes);

    // Creates or truncates the file and writes the bytes; with sync, flushes them to the disk too.
    static void Write(const std::filesystem::path& path, std::string_view bytes, bool sync);

    // Renames, replacing any file at the target (both in the same file system).
    static void Move(const std::filesystem::path& from, const std::filesystem::path& to);
    // True when a file was removed, false when there was none.
    static bool Delete(const std::filesystem::path& path);
    static bool Exists(const std::filesystem::path& path);
    static void CreateFolders(const std::filesystem::path& folder);
    // Flushes a folder's entries (a rename into it) to the disk.
    static void SyncFolder(const std::filesystem::path& folder);
};

}  // namespace engine
