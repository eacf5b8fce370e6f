#include "platform/temporary_file.h"

#include "platform/file_failure.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <random>
#include <unistd.h>

namespace {

constexpr int kCleanupSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kSignalCount = static_cast<int>(std::size(kCleanupSignals));
constexpr std::size_t kMaxName = 255;

// What the handler needs, prepared before the file exists: it may only call
// async-signal-safe functions and read lock-free atomics.
std::atomic<bool> gArmed{false};
std::atomic<int> gFolderFd{-1};
char gName[kMaxName + 1];
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free);

std::mutex gOneAtATime;
struct sigaction gPrevious[kSignalCount];
bool gInstalled[kSignalCount];

extern "C" void RemoveTemporaryAndEnd(int signal)
{
    const int savedErrno = errno;
    if (gArmed.load())
        ::unlinkat(gFolderFd.load(), gName, 0);
    // The handler was installed to reset itself and not to block the
    // signal, so this ends the program as the signal would have.
    ::raise(signal);
    errno = savedErrno;
}

void InstallHandlers()
{
    for (int i = 0; i < kSignalCount; ++i) {
        gInstalled[i] = false;
        if (::sigaction(kCleanupSignals[i], nullptr, &gPrevious[i]) != 0)
            continue;
        if ((gPrevious[i].sa_flags & SA_SIGINFO) || gPrevious[i].sa_handler != SIG_DFL)
            continue; // ignored, or handled by the program itself
        struct sigaction action {};
        action.sa_handler = RemoveTemporaryAndEnd;
        action.sa_flags = SA_RESETHAND | SA_NODEFER;
        sigemptyset(&action.sa_mask);
        gInstalled[i] = ::sigaction(kCleanupSignals[i], &action, nullptr) == 0;
    }
}

void RestoreHandlers()
{
    for (int i = 0; i < kSignalCount; ++i)
        if (gInstalled[i])
            ::sigaction(kCleanupSignals[i], &gPrevious[i], nullptr);
}

std::string RandomSuffix()
{
    static std::mt19937_64 random(std::random_device{}() ^
                                  static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    const char *const digits = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string suffix;
    for (int i = 0; i < 8; ++i)
        suffix += digits[random() % 36];
    return suffix;
}

} // namespace

TTemporaryFile::TTemporaryFile(int folderFd, const std::string &lastName, int mode, const std::string &fileName)
    : FolderFd(folderFd), LastName(lastName)
{
    gOneAtATime.lock();
    InstallHandlers();
    for (int attempt = 0; FileFd < 0; ++attempt) {
        // Kept short enough that the name stays within the 255-byte limit.
        Name = "." + lastName.substr(0, 200) + "." + RandomSuffix() + ".tmp";
        Name.copy(gName, kMaxName);
        gName[Name.size()] = '\0';
        gFolderFd.store(folderFd);
        gArmed.store(true);
        FileFd = ::openat(folderFd, Name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, mode);
        if (FileFd >= 0)
            break;
        const int error = errno;
        gArmed.store(false); // the name belongs to someone else, or to nobody
        if (error != EEXIST || attempt == 100) {
            RestoreHandlers();
            gOneAtATime.unlock();
            FailFileErrno("Cannot create", fileName, error);
        }
    }
}

TTemporaryFile::~TTemporaryFile()
{
    Close();
    if (!Committed)
        ::unlinkat(FolderFd, Name.c_str(), 0);
    gArmed.store(false);
    RestoreHandlers();
    gOneAtATime.unlock();
}

int TTemporaryFile::Close()
{
    if (FileFd < 0)
        return 0;
    const int result = ::close(FileFd);
    FileFd = -1;
    return result == 0 ? 0 : errno;
}

int TTemporaryFile::Commit()
{
    if (::renameat(FolderFd, Name.c_str(), FolderFd, LastName.c_str()) != 0)
        return errno;
    Committed = true;
    return 0;
}
