/*
 * Ties a folder's life to an object: made in the constructor, deleted in the destructor.
 */
#include "Engine/io/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace engine {

TemporaryFolder::TemporaryFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    // mkdtemp writes the unique name over the X's in pattern, so path is taken from it afterwards.
    if (!::mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder " + pattern);
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Collects the failure, since a destructor must not throw.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace engine
