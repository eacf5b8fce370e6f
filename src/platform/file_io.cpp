#include "platform/file_io.h"

#include "platform/errors.h"
#include "platform/printable.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kMaxLinks = 40; // as the kernel allows in one path

[[noreturn]] void Fail(const char *action, const std::string &fileName, const std::string &reason)
{
    throw EFileError(std::string(action) + " file \"" + PrintableText(fileName) + "\". " + reason);
}

[[noreturn]] void FailErrno(const char *action, const std::string &fileName, int error)
{
    Fail(action, fileName, std::strerror(error));
}

// Closes on every path out; a failed close of a written file is reported
// by the writer itself.
class TDescriptor {
public:
    explicit TDescriptor(int fd) : Fd(fd) {}
    ~TDescriptor()
    {
        if (Fd >= 0)
            ::close(Fd);
    }
    TDescriptor(const TDescriptor &) = delete;
    TDescriptor &operator=(const TDescriptor &) = delete;
    int Get() const { return Fd; }
    int Close()
    {
        const int result = ::close(Fd);
        Fd = -1;
        return result;
    }

private:
    int Fd;
};

// Returns errno of the failure, or 0 once every byte is written.
int WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : EIO;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

// Where a chain of symbolic links ends (the last name may not exist yet).
std::string FollowLinks(const std::string &fileName)
{
    std::string path = fileName;
    for (int i = 0; i < kMaxLinks; ++i) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n < 0)
            return path;
        target.resize(static_cast<std::size_t>(n));
        const std::size_t slash = path.rfind('/');
        path = target.front() == '/' || slash == std::string::npos ? target : path.substr(0, slash + 1) + target;
    }
    return path; // a loop: opening it reports the error
}

void ReplaceAtomically(const std::string &fileName, const std::string &target, const struct stat *old,
                       std::string_view bytes);

void WriteInPlace(const std::string &fileName, const std::string &target, std::string_view bytes)
{
    TDescriptor file(::open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0)
        FailErrno("Cannot create", fileName, errno);
    struct stat st {};
    if (::fstat(file.Get(), &st) == 0 && S_ISREG(st.st_mode)) {
        // Replaced by a regular file since it was looked at: never write into that.
        file.Close();
        ReplaceAtomically(fileName, target, &st, bytes);
        return;
    }
    if (const int error = WriteAll(file.Get(), bytes))
        FailErrno("Cannot write", fileName, error);
    if (file.Close() != 0)
        FailErrno("Cannot write", fileName, errno);
}

std::string TemporaryName(const std::string &target)
{
    static std::mt19937_64 random(std::random_device{}() ^
                                  static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    // Kept short enough that the name stays within the 255-byte limit.
    const std::string base = target.substr(slash == std::string::npos ? 0 : slash + 1).substr(0, 200);
    const char *const digits = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string suffix;
    for (int i = 0; i < 8; ++i)
        suffix += digits[random() % 36];
    return folder + "." + base + "." + suffix + ".tmp";
}

void ReplaceAtomically(const std::string &fileName, const std::string &target, const struct stat *old,
                       std::string_view bytes)
{
    // A file the user may not write keeps its content, as if written in place.
    if (old && ::access(target.c_str(), W_OK) != 0)
        FailErrno("Cannot create", fileName, errno);
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        temporary = TemporaryName(target);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || attempt == 100))
            FailErrno("Cannot create", fileName, errno);
    }
    TDescriptor file(fd);
    int error = 0;
    if (old) {
        // The new file takes the old one's owner (where allowed) and permissions.
        [[maybe_unused]] const int owned = ::fchown(fd, old->st_uid, old->st_gid);
        ::fchmod(fd, old->st_mode & 07777);
    }
    error = WriteAll(fd, bytes);
    if (!error && ::fsync(fd) != 0)
        error = errno;
    if (file.Close() != 0 && !error)
        error = errno;
    if (!error && ::rename(temporary.c_str(), target.c_str()) != 0)
        error = errno;
    if (error) {
        ::unlink(temporary.c_str());
        FailErrno("Cannot write", fileName, error);
    }
}

} // namespace

std::string ReadFileBytes(const std::string &fileName)
{
    TDescriptor file(::open(fileName.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0)
        FailErrno("Cannot open", fileName, errno);
    const std::string tooLarge = "File is larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB";
    struct stat st {};
    if (::fstat(file.Get(), &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::uint64_t>(st.st_size) > kMaxFileBytes)
        Fail("Cannot read", fileName, tooLarge);

    // Devices and FIFOs have no size to ask: read until the end or the limit.
    std::string bytes;
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(file.Get(), chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            FailErrno("Cannot read", fileName, errno);
        if (n == 0)
            return bytes;
        if (bytes.size() + static_cast<std::size_t>(n) > kMaxFileBytes)
            Fail("Cannot read", fileName, tooLarge);
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
}

void WriteFileBytes(const std::string &fileName, std::string_view bytes)
{
    const std::string target = FollowLinks(fileName);
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (!exists || S_ISREG(st.st_mode))
        ReplaceAtomically(fileName, target, exists ? &st : nullptr, bytes);
    else if (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode))
        WriteInPlace(fileName, target, bytes);
    else if (S_ISDIR(st.st_mode))
        FailErrno("Cannot create", fileName, EISDIR);
    else
        Fail("Cannot create", fileName, "Only a file, a character device or a FIFO can be written");
}
