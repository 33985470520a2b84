/*
 * Keeps up to count copies of a file beside it, the newest under the plain suffix and older ones
 * with a rising number. Keep skips the work when the newest copy already matches; otherwise it
 * drops the oldest, shifts the rest up and copies the file in. Exceptions on the way become a
 * warning and an empty result.
 */
#include "Engine/io/KeptAside.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <iterator>
#include <system_error>

#include <spdlog/spdlog.h>

#include "Engine/io/Files.h"

namespace engine {

namespace {

bool SameContents(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(b, error)) return false;
    // A failed file_size returns the largest possible value, which differs from a real size; if
    // both calls fail the values match, but error is set.
    if (std::filesystem::file_size(a, error) != std::filesystem::file_size(b, error) || error) return false;
    std::ifstream first(a, std::ios::binary);
    std::ifstream second(b, std::ios::binary);
    return std::equal(std::istreambuf_iterator<char>(first), std::istreambuf_iterator<char>(),
                      std::istreambuf_iterator<char>(second), std::istreambuf_iterator<char>());
}

}  // namespace

// For "save.dat" and the suffix ".bad", age 0 gives "save.dat.bad" and age 2 gives
// "save.dat.bad.2".
std::filesystem::path KeptAside::CopyPath(const std::filesystem::path& file, const std::string& suffix,
                                          std::size_t age) {
    std::filesystem::path copy = file;
    copy += suffix;
    if (age > 0) copy += "." + std::to_string(age);
    return copy;
}

std::optional<std::filesystem::path> KeptAside::Keep(const std::filesystem::path& file, const std::string& suffix,
                                                     std::size_t count) {
    std::error_code error;
    // A FIFO or device is never opened: reading it could block the game.
    if (count == 0 || !std::filesystem::is_regular_file(file, error)) return std::nullopt;
    const std::filesystem::path newest = CopyPath(file, suffix, 0);
    try {
        // Keeping the same content again must not push older, different copies out.
        if (SameContents(file, newest)) return newest;
        // With a count of 3, age 2 is deleted, 1 moves to 2 and 0 moves to 1. With a count of 1
        // the newest copy itself is deleted and the loop does not run.
        Files::Delete(CopyPath(file, suffix, count - 1));
        // Runs from the oldest down, since Move replaces its target and the other direction would
        // overwrite copies not yet shifted.
        for (std::size_t age = count - 1; age > 0; --age) {
            const std::filesystem::path younger = CopyPath(file, suffix, age - 1);
            if (Files::Exists(younger)) Files::Move(younger, CopyPath(file, suffix, age));
        }
        std::filesystem::copy_file(file, newest, std::filesystem::copy_options::overwrite_existing);
        return newest;
    } catch (const std::exception& failure) {
        spdlog::warn("Could not keep {} aside: {}", file.string(), failure.what());
        return std::nullopt;
    }
}

}  // namespace engine
