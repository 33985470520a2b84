/*
 * Wraps POSIX and std::filesystem calls and turns most of their error codes into exceptions that
 * name the path. Open descriptors belong to a small owner class, so a throw part way through still
 * closes them. Reading and writing loop, because one system call may transfer fewer bytes than
 * asked.
 */
#include "Engine/io/Files.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// Takes the error as a value, so errno is read before the message strings are built, which could
// change it.
[[noreturn]] void Fail(const char* what, const std::filesystem::path& path, int error) {
    throw std::system_error(error, std::generic_category(), std::string(what) + " " + path.string());
}

// Closes a descriptor on every path out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd(fd) {}
    // A copy would close the same descriptor twice, and by then the number may belong to another
    // open file.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        // Negative after a failed open or after Close, when there is nothing to close.
        if (fd >= 0) ::close(fd);
    }
    int Get() const { return fd; }
    // Closes now so that a failing close is reported.
    int Close() {
        const int result = ::close(fd);
        // Cleared even when close fails, so the destructor does not close the number again.
        fd = -1;
        return result;
    }

private:
    int fd;
};

// Works for any buffer with resize and contiguous one-byte elements, here a string or a byte
// vector.
template <typename Buffer>
std::optional<Buffer> ReadAll(const std::filesystem::path& path, std::size_t maxBytes) {
    // Non-blocking, so a FIFO or device placed at the path cannot hang the open; anything but a
    // regular file is then refused before a byte is read.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.Get() < 0) {
        // A missing parent folder gives ENOENT too, and so also counts as a missing file.
        if (errno == ENOENT) return std::nullopt;
        Fail("cannot open", path, errno);
    }
    struct stat info {};
    // Asks about the open descriptor, not the path, so type and size belong to the file being read
    // even if the path is replaced meanwhile.
    if (::fstat(file.Get(), &info) != 0) Fail("cannot inspect", path, errno);
    if (!S_ISREG(info.st_mode)) Fail("not a regular file:", path, S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
    // A file of exactly maxBytes is accepted.
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes)
        throw std::runtime_error("file too large: " + path.string());
    Buffer buffer;
    buffer.resize(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    // Bounded by the size taken above, so bytes appended during the read are left out.
    while (done < buffer.size()) {
        const ssize_t n = ::read(file.Get(), buffer.data() + done, buffer.size() - done);
        if (n < 0) {
            // A signal interrupted the call before any byte arrived, so it is simply repeated.
            if (errno == EINTR) continue;
            Fail("cannot read", path, errno);
        }
        if (n == 0) break;  // the file shrank while we read it
        done += static_cast<std::size_t>(n);
    }
    // If 100 bytes were expected and the file ended after 60, the result has 60 bytes, not 40
    // zeros at its end.
    buffer.resize(done);
    return buffer;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> Files::ReadBytes(const std::filesystem::path& path, std::size_t maxBytes) {
    return ReadAll<std::vector<std::uint8_t>>(path, maxBytes);
}

std::optional<std::string> Files::ReadText(const std::filesystem::path& path, std::size_t maxBytes) {
    return ReadAll<std::string>(path, maxBytes);
}

void Files::Write(const std::filesystem::path& path, std::string_view bytes, bool sync) {
    // An existing file is emptied here, before the first byte is written, and keeps its
    // permissions; 0644, less the umask, applies to a new one.
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (file.Get() < 0) Fail("cannot create", path, errno);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(file.Get(), bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail("cannot write", path, errno);
        }
        done += static_cast<std::size_t>(n);
    }
    if (sync && ::fsync(file.Get()) != 0) Fail("cannot flush", path, errno);
    // Closed by hand because the destructor ignores the result, and some file systems report a
    // failed write only at this point.
    if (file.Close() != 0) Fail("cannot close", path, errno);
}

void Files::Move(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) Fail("cannot move to", to, errno);
}

bool Files::Delete(const std::filesystem::path& path) {
    if (::unlink(path.c_str()) == 0) return true;
    if (errno == ENOENT) return false;
    Fail("cannot delete", path, errno);
}

bool Files::Exists(const std::filesystem::path& path) {
    std::error_code error;
    // With an error code passed in, a path that cannot be inspected gives false instead of
    // throwing.
    return std::filesystem::exists(path, error);
}

void Files::CreateFolders(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Fail("cannot create folder", folder, error.value());
}

void Files::SyncFolder(const std::filesystem::path& folder) {
    // The parent path of a bare name such as "save.dat" is empty, which here means the current
    // folder.
    const std::filesystem::path target = folder.empty() ? std::filesystem::path(".") : folder;
    Descriptor dir(::open(target.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0) Fail("cannot open folder", target, errno);
    if (::fsync(dir.Get()) != 0) Fail("cannot flush folder", target, errno);
}

}  // namespace engine
