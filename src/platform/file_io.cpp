#include "platform/file_io.h"

#include "platform/file_failure.h"
#include "platform/file_links.h"
#include "platform/temporary_file.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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

// The folder that a save renames in, open so that the names in it cannot be
// switched under the save and so that it can be synced; a folder we may
// write into but not read is opened for the names alone.
int OpenFolder(const std::string &folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return fd >= 0 || errno != EACCES ? fd : ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

// The new file takes the old one's owner and group where that is allowed,
// else at least its group, and then its permissions. Permissions that do
// not hold (a set-group-ID bit the kernel drops for a group we are not in, a
// file system that refuses them) stop the save before anything is replaced.
void KeepOwnerAndMode(int fd, const struct stat &old, const std::string &fileName)
{
    // What cannot be kept here is what any editor loses: a file saved by
    // another user becomes theirs.
    const bool ownerKept = ::fchown(fd, old.st_uid, old.st_gid) == 0;
    [[maybe_unused]] const bool groupKept = ownerKept || ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
    const mode_t wanted = old.st_mode & 07777;
    struct stat now {};
    if (::fchmod(fd, wanted) != 0)
        FailFileErrno("Cannot write", fileName, errno);
    if (::fstat(fd, &now) != 0)
        FailFileErrno("Cannot write", fileName, errno);
    if ((now.st_mode & 07777) != wanted) {
        char text[64];
        std::snprintf(text, sizeof text, "Its permissions %04o cannot be kept (they would become %04o)",
                      static_cast<unsigned>(wanted), static_cast<unsigned>(now.st_mode & 07777));
        FailFile("Cannot write", fileName, text);
    }
}

void ReplaceAtomically(const std::string &fileName, const std::string &target, const struct stat *old,
                       std::string_view bytes)
{
    // A file the user may not write keeps its content, as if written in place.
    if (old && ::access(target.c_str(), W_OK) != 0)
        FailFileErrno("Cannot create", fileName, errno);
    TDescriptor folder(OpenFolder(FolderOfPath(target)));
    if (folder.Get() < 0)
        FailFileErrno("Cannot create", fileName, errno);

    TTemporaryFile temporary(folder.Get(), LastNameOfPath(target), old ? 0600 : 0666, fileName);
    if (old)
        KeepOwnerAndMode(temporary.Fd(), *old, fileName);
    int error = WriteAll(temporary.Fd(), bytes);
    if (!error && ::fsync(temporary.Fd()) != 0)
        error = errno;
    if (const int closed = temporary.Close(); !error)
        error = closed;
    if (!error)
        error = temporary.Commit();
    // The new name lasts a power cut only once the folder is on disk too.
    if (!error && ::fsync(folder.Get()) != 0 && errno != EBADF && errno != EINVAL)
        error = errno;
    if (error)
        FailFileErrno("Cannot write", fileName, error);
}

void WriteInPlace(const std::string &fileName, const std::string &target, std::string_view bytes)
{
    TDescriptor file(::open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0)
        FailFileErrno("Cannot create", fileName, errno);
    struct stat st {};
    if (::fstat(file.Get(), &st) == 0 && S_ISREG(st.st_mode)) {
        // Replaced by a regular file since it was looked at: never write into that.
        file.Close();
        ReplaceAtomically(fileName, target, &st, bytes);
        return;
    }
    if (const int error = WriteAll(file.Get(), bytes))
        FailFileErrno("Cannot write", fileName, error);
    if (file.Close() != 0)
        FailFileErrno("Cannot write", fileName, errno);
}

} // namespace

namespace {

[[noreturn]] void FailTooLarge(const std::string &fileName)
{
    FailFile("Cannot read", fileName, "File is larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB");
}

} // namespace

std::string FileTooLargeText(const std::string &fileName)
{
    try {
        FailTooLarge(fileName);
    } catch (const EFileError &error) {
        return error.Message();
    }
}

std::string ReadFileBytes(const std::string &fileName)
{
    TDescriptor file(::open(fileName.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0)
        FailFileErrno("Cannot open", fileName, errno);
    struct stat st {};
    if (::fstat(file.Get(), &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::uint64_t>(st.st_size) > kMaxFileBytes)
        FailTooLarge(fileName);

    // Devices and FIFOs have no size to ask: read until the end or the limit.
    std::string bytes;
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(file.Get(), chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            FailFileErrno("Cannot read", fileName, errno);
        if (n == 0)
            return bytes;
        if (bytes.size() + static_cast<std::size_t>(n) > kMaxFileBytes)
            FailTooLarge(fileName);
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
}

void WriteFileBytes(const std::string &fileName, std::string_view bytes)
{
    const std::string target = FollowLinksForSaving(fileName);
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (!exists || S_ISREG(st.st_mode))
        ReplaceAtomically(fileName, target, exists ? &st : nullptr, bytes);
    else if (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode))
        WriteInPlace(fileName, target, bytes);
    else if (S_ISDIR(st.st_mode))
        FailFileErrno("Cannot create", fileName, EISDIR);
    else
        FailFile("Cannot create", fileName, "Only a file, a character device or a FIFO can be written");
}
