#include "platform/file_links.h"

#include "platform/file_failure.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kMaxLinks = 40; // as the kernel allows in one path

// A link that the kernel would not follow for us: in a sticky folder that
// anyone may write to, owned neither by us nor by the folder's owner.
bool IsPlantedLink(const std::string &link, const struct stat &linkStatus)
{
    struct stat folder {};
    if (::stat(FolderOfPath(link).c_str(), &folder) != 0)
        return false;
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return shared && linkStatus.st_uid != ::geteuid() && linkStatus.st_uid != folder.st_uid;
}

std::string LinkTarget(const std::string &fileName, const std::string &link, const struct stat &linkStatus)
{
    std::string target(static_cast<std::size_t>(linkStatus.st_size > 0 ? linkStatus.st_size : 4096) + 1, '\0');
    const ssize_t n = ::readlink(link.c_str(), target.data(), target.size());
    if (n < 0)
        FailFileErrno("Cannot create", fileName, errno);
    target.resize(static_cast<std::size_t>(n));
    if (target.empty())
        FailFileErrno("Cannot create", fileName, ENOENT);
    const std::size_t slash = link.rfind('/');
    return target.front() == '/' || slash == std::string::npos ? target : link.substr(0, slash + 1) + target;
}

} // namespace

std::string FolderOfPath(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string LastNameOfPath(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FollowLinksForSaving(const std::string &fileName)
{
    std::string path = fileName;
    for (int links = 0;; ++links) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) {
            if (links == 0)
                return path; // a new file, or an error that creating it reports
            if (errno == ENOENT)
                FailFile("Cannot create", fileName,
                         "It is a link to \"" + PrintableText(path) + "\", which does not exist");
            FailFileErrno("Cannot create", fileName, errno);
        }
        if (!S_ISLNK(st.st_mode))
            return path;
        if (links == kMaxLinks)
            FailFileErrno("Cannot create", fileName, ELOOP);
        if (IsPlantedLink(path, st))
            FailFile("Cannot create", fileName,
                     "The link \"" + PrintableText(path) +
                         "\" belongs to another user in a shared sticky folder and is not followed");
        path = LinkTarget(fileName, path, st);
    }
}
