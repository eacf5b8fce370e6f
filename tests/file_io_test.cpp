// Saving among other users' files: links planted in shared folders, owners,
// groups and permissions kept, temporary files removed when a signal ends
// the program. Most cases need root, to play a second user.
#include "platform/errors.h"
#include "platform/file_io.h"
#include "support/scratch_disk.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <grp.h>
#include <iterator>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr uid_t kOtherUser = 4243;
constexpr gid_t kSharedGroup = 4242;
constexpr gid_t kOtherGroup = 4244;

std::string ReadBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string &path, const std::string &bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// The message of the EFileError that the save raises, or "" if none.
std::string SaveError(const std::string &path, const std::string &bytes)
{
    try {
        WriteFileBytes(path, bytes);
    } catch (const EFileError &e) {
        return e.Message();
    }
    return "";
}

struct TStatus {
    mode_t Type = 0;
    uid_t Owner = 0;
    gid_t Group = 0;
    mode_t Mode = 0;
};

TStatus StatusOf(const std::string &path)
{
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0)
        return {};
    return {st.st_mode & S_IFMT, st.st_uid, st.st_gid, st.st_mode & 07777};
}

// The names in a folder, hidden ones too, in order: "a.kvz b.kvz".
std::string NamesIn(const std::string &folder)
{
    const QDir::Filters all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    return QDir(QString::fromStdString(folder)).entryList(all, QDir::Name).join(' ').toStdString();
}

#define SKIP_UNLESS_ROOT()                                                                                  \
    if (geteuid() != 0)                                                                                     \
    GTEST_SKIP() << "needs root to act as a second user"

// The save run by another user (uid kOtherUser, primary group kOtherGroup,
// member of `groups`) in a child process; returns its error message.
std::string SaveAsOtherUser(const std::string &path, const std::string &bytes, const std::vector<gid_t> &groups)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return "no pipe";
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipeFds[0]);
        if (setgroups(groups.size(), groups.data()) != 0 || setresgid(kOtherGroup, kOtherGroup, kOtherGroup) != 0 ||
            setresuid(kOtherUser, kOtherUser, kOtherUser) != 0)
            _exit(2);
        const std::string message = SaveError(path, bytes);
        const bool sent = write(pipeFds[1], message.data(), message.size()) == static_cast<ssize_t>(message.size());
        _exit(sent ? 0 : 1);
    }
    close(pipeFds[1]);
    std::string message;
    char chunk[512];
    for (ssize_t n; (n = read(pipeFds[0], chunk, sizeof chunk)) > 0;)
        message.append(chunk, static_cast<std::size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    return message;
}

} // namespace

TEST(SaveThroughLinks, FollowsOnlyWhereTheKernelWould)
{
    SKIP_UNLESS_ROOT();
    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    const std::string sticky = root + "/shared", victim = root + "/victim", plain = root + "/plain";
    ASSERT_EQ(mkdir(sticky.c_str(), 0700), 0);
    ASSERT_EQ(chmod(sticky.c_str(), 01777), 0);
    ASSERT_EQ(mkdir(plain.c_str(), 0777), 0);
    ASSERT_EQ(chmod(plain.c_str(), 0777), 0);

    struct TCase {
        const char *Name;
        std::string Link;
        uid_t LinkOwner;
        uid_t FolderOwner;
        bool Followed;
    };
    const TCase cases[] = {
        {"another user's link in a shared sticky folder", sticky + "/o.kvz", kOtherUser, 0, false},
        {"our own link there", sticky + "/mine.kvz", 0, 0, true},
        {"a link of the sticky folder's owner", sticky + "/owner.kvz", kOtherUser, kOtherUser, true},
        {"another user's link in a folder without the sticky bit", plain + "/o.kvz", kOtherUser, 0, true},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        WriteBytes(victim, "x");
        ASSERT_EQ(chown(sticky.c_str(), c.FolderOwner, 0), 0);
        ASSERT_EQ(symlink(victim.c_str(), c.Link.c_str()), 0);
        ASSERT_EQ(lchown(c.Link.c_str(), c.LinkOwner, 0), 0);
        const std::string message = SaveError(c.Link, "new");
        EXPECT_EQ(ReadBytes(victim), c.Followed ? "new" : "x");
        EXPECT_EQ(StatusOf(c.Link).Type, static_cast<mode_t>(S_IFLNK));
        const std::string refused = "Cannot create file \"" + c.Link + "\". The link \"" + c.Link +
                                    "\" belongs to another user in a shared sticky folder and is not followed";
        EXPECT_EQ(message, c.Followed ? "" : refused);
    }

    // A chain is judged link by link: the planted one may come second.
    const std::string first = root + "/first.kvz";
    ASSERT_EQ(chown(sticky.c_str(), 0, 0), 0);
    WriteBytes(victim, "x");
    ASSERT_EQ(symlink((sticky + "/o.kvz").c_str(), first.c_str()), 0);
    EXPECT_NE(SaveError(first, "new").find("The link \"" + sticky + "/o.kvz\""), std::string::npos);
    EXPECT_EQ(ReadBytes(victim), "x");
}

TEST(SaveThroughLinks, RefusesDanglingLinksAndLoops)
{
    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    const std::string dangling = root + "/dangling.kvz", loop = root + "/loop.kvz";
    ASSERT_EQ(symlink("missing.kvz", dangling.c_str()), 0);
    ASSERT_EQ(symlink("loop2.kvz", loop.c_str()), 0);
    ASSERT_EQ(symlink("loop.kvz", (root + "/loop2.kvz").c_str()), 0);

    EXPECT_EQ(SaveError(dangling, "new"), "Cannot create file \"" + dangling + "\". It is a link to \"" + root +
                                              "/missing.kvz\", which does not exist");
    EXPECT_EQ(SaveError(loop, "new"), "Cannot create file \"" + loop + "\". Too many levels of symbolic links");
    EXPECT_EQ(NamesIn(root), "dangling.kvz loop.kvz loop2.kvz");
    EXPECT_EQ(StatusOf(loop).Type, static_cast<mode_t>(S_IFLNK));

    // A link to a new file in a folder that does exist is no exception.
    const std::string link = root + "/link.kvz";
    ASSERT_EQ(symlink("target.kvz", link.c_str()), 0);
    WriteBytes(root + "/target.kvz", "old");
    EXPECT_EQ(SaveError(link, "new"), "");
    EXPECT_EQ(ReadBytes(root + "/target.kvz"), "new");
}

TEST(SaveKeepsOwnership, OwnerGroupAndPermissionsOrAnErrorBeforeReplacing)
{
    SKIP_UNLESS_ROOT();
    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    ASSERT_EQ(chmod(root.c_str(), 0755), 0);

    // A group-shared file saved by a member of the group keeps the group.
    const std::string shared = root + "/shared", file = shared + "/p.kvz";
    ASSERT_EQ(mkdir(shared.c_str(), 0775), 0);
    ASSERT_EQ(chown(shared.c_str(), 0, kSharedGroup), 0);
    ASSERT_EQ(chmod(shared.c_str(), 0775), 0);
    WriteBytes(file, "old");
    ASSERT_EQ(chown(file.c_str(), 0, kSharedGroup), 0);
    ASSERT_EQ(chmod(file.c_str(), 0660), 0);
    EXPECT_EQ(SaveAsOtherUser(file, "new", {kSharedGroup}), "");
    EXPECT_EQ(ReadBytes(file), "new");
    const TStatus member = StatusOf(file);
    EXPECT_EQ(member.Owner, kOtherUser);
    EXPECT_EQ(member.Group, kSharedGroup);
    EXPECT_EQ(member.Mode, 0660u);

    // Whoever may keep the owner does.
    ASSERT_EQ(chmod(file.c_str(), 0640), 0);
    EXPECT_EQ(SaveError(file, "root's"), "");
    const TStatus byRoot = StatusOf(file);
    EXPECT_EQ(byRoot.Owner, kOtherUser);
    EXPECT_EQ(byRoot.Group, kSharedGroup);
    EXPECT_EQ(byRoot.Mode, 0640u);

    // In a set-group-ID folder a new file takes the folder's group, and the
    // kernel drops the set-group-ID bit of a non-member: the save stops with
    // the old file whole and no temporary file left.
    const std::string setgid = root + "/setgid", kept = setgid + "/m.kvz";
    ASSERT_EQ(mkdir(setgid.c_str(), 0777), 0);
    ASSERT_EQ(chown(setgid.c_str(), 0, kSharedGroup), 0);
    ASSERT_EQ(chmod(setgid.c_str(), 02777), 0);
    WriteBytes(kept, "old");
    ASSERT_EQ(chown(kept.c_str(), 0, kSharedGroup), 0);
    ASSERT_EQ(chmod(kept.c_str(), 02666), 0);
    EXPECT_EQ(SaveAsOtherUser(kept, "new", {}),
              "Cannot write file \"" + kept + "\". Its permissions 2666 cannot be kept (they would become 0666)");
    EXPECT_EQ(ReadBytes(kept), "old");
    EXPECT_EQ(StatusOf(kept).Mode, 02666u);
    EXPECT_EQ(NamesIn(setgid), "m.kvz");
}

namespace {

// Starts a child that saves `bytes` into `path`, with `disposition` for
// `signal` (SIG_DFL or SIG_IGN); sends it `signal` as soon as its temporary
// file appears. Returns the child's wait status.
int SaveInterrupted(const std::string &path, const std::string &bytes, int signal, void (*disposition)(int))
{
    const int watch = inotify_init1(IN_CLOEXEC);
    if (watch < 0 || inotify_add_watch(watch, QFileInfo(QString::fromStdString(path)).path().toUtf8().constData(),
                                       IN_CREATE) < 0)
        return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        std::signal(signal, disposition);
        _exit(SaveError(path, bytes).empty() ? 0 : 1);
    }
    char event[sizeof(inotify_event) + NAME_MAX + 1];
    if (read(watch, event, sizeof event) > 0)
        kill(pid, signal);
    close(watch);
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

} // namespace

TEST(SaveInterrupted, SignalsRemoveTheTemporaryFileAndEndTheProgram)
{
    // The new content is large enough that writing it takes far longer than
    // the signal takes to arrive; tmpfs keeps fsync from reaching a disk.
    TScratchDisk disk(160 << 10);
    SKIP_WITHOUT_SCRATCH_DISK(disk);
    const std::string path = disk.PathOf("board.kvz");
    const std::string big(96 << 20, '1');
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        WriteBytes(path, "old");
        const int status = SaveInterrupted(path, big, signal, SIG_DFL);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "status " << status;
        EXPECT_EQ(ReadBytes(path), "old");
        EXPECT_EQ(NamesIn(disk.Path()), "board.kvz");
    }

    // A signal the program ignores (nohup) leaves the save to finish.
    const int status = SaveInterrupted(path, "new", SIGHUP, SIG_IGN);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_EQ(ReadBytes(path), "new");
    EXPECT_EQ(NamesIn(disk.Path()), "board.kvz");
}
