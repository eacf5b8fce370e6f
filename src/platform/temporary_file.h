#pragma once

#include <string>

// A new, hidden, uniquely named file ".NAME.XXXXXXXX.tmp" in an open folder,
// the first step of replacing NAME. It is removed when the object goes away
// unless Commit renamed it over NAME, and also when SIGINT, SIGTERM or SIGHUP
// ends the program meanwhile: the handler removes it, then the signal takes
// its default course. Signals that the program ignores or handles itself
// are left alone. One temporary file exists at a time; others wait.
class TTemporaryFile {
public:
    // Raises EFileError naming `fileName` when no file can be created.
    TTemporaryFile(int folderFd, const std::string &lastName, int mode, const std::string &fileName);
    ~TTemporaryFile();
    TTemporaryFile(const TTemporaryFile &) = delete;
    TTemporaryFile &operator=(const TTemporaryFile &) = delete;

    int Fd() const { return FileFd; }
    // Closes the file; errno of a failure, else 0.
    int Close();
    // Renames the closed file over the name it replaces; errno of a failure, else 0.
    int Commit();

private:
    int FolderFd;
    std::string LastName;
    std::string Name;
    int FileFd = -1;
    bool Committed = false;
};
