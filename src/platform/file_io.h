#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// File names are the bytes the system takes (they need not be UTF-8).
// Failures raise EFileError naming the file and the reason.

// The largest file the program reads. A 100 x 100 puzzle with its solution
// and progress takes about 31 KB; the rest leaves room for lines after the
// end marker while a wrong choice (a disk image, /dev/zero) costs little.
inline constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;

// The refusal of a file larger than kMaxFileBytes, as EFileError's message
// has it: "Cannot read file "<name>". File is larger than 1 MiB".
std::string FileTooLargeText(const std::string &fileName);

// The whole content of a file, or of a device or FIFO read as a stream, up
// to kMaxFileBytes; a larger one is refused without being read whole.
std::string ReadFileBytes(const std::string &fileName);

// Writes `bytes` so that no failure harms what was there. A regular file
// (or a new one) is replaced by renaming a complete, flushed temporary file
// over it, in a folder that is flushed after the rename; it keeps the old
// file's owner and group where allowed (else at least the group) and its
// permissions, or the save fails first. A symbolic link is written through
// to its target, except where the kernel would not follow it (see
// platform/file_links.h). A character device or FIFO is written in place,
// as cp does, never replaced; a folder, block device or socket is refused.
// SIGINT, SIGTERM and SIGHUP during a save remove its temporary file.
void WriteFileBytes(const std::string &fileName, std::string_view bytes);
