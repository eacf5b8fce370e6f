#pragma once

#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

// A tiny tmpfs mounted on a temporary folder for as long as the object
// lives: a real file system that runs out of space. Mounting needs root (as
// in CI); where it is impossible, Error() says why and tests skip.
class TScratchDisk {
public:
    explicit TScratchDisk(int kib = 64)
    {
        const std::string options = "size=" + std::to_string(kib) + "k,mode=0755";
        if (!Dir.isValid())
            ErrorText = "no temporary folder";
        else if (mount("tmpfs", Path().c_str(), "tmpfs", MS_NOSUID, options.c_str()) != 0)
            ErrorText = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
        else
            IsMounted = true;
    }
    ~TScratchDisk()
    {
        if (IsMounted)
            umount2(Path().c_str(), MNT_DETACH);
    }
    TScratchDisk(const TScratchDisk &) = delete;
    TScratchDisk &operator=(const TScratchDisk &) = delete;

    bool Mounted() const { return IsMounted; }
    const std::string &Error() const { return ErrorText; }
    std::string Path() const { return Dir.path().toStdString(); }
    std::string PathOf(const std::string &name) const { return Path() + "/" + name; }

    // Takes every free block with one filler file.
    void Fill() const
    {
        const int fd = open(PathOf(".filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0)
            return;
        const std::string block(4096, 'f');
        while (write(fd, block.data(), block.size()) > 0) {
        }
        while (write(fd, block.data(), 1) > 0) {
        }
        close(fd);
    }

private:
    QTemporaryDir Dir;
    bool IsMounted = false;
    std::string ErrorText;
};

#define SKIP_WITHOUT_SCRATCH_DISK(disk)                                                                     \
    if (!(disk).Mounted())                                                                                  \
    GTEST_SKIP() << (disk).Error()
