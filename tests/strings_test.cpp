/*
 * Checks text-to-integer conversion, one-based character access, and a string list that splits
 * text into lines and saves and loads it as a file. Small helpers turn lists, files and raised
 * errors into plain strings and vectors, so a test can compare a whole result at once. Failing
 * saves and loads are mostly judged twice: by the message, and by the old file or list being
 * unchanged. Ordinary file tests use a temporary folder; those that need a full disk or device
 * nodes use a scratch disk and skip without one. Changed signal handlers and limits are put back
 * once the work that needs them is over.
 */
#include "platform/convert.h"
#include "platform/errors.h"
#include "platform/strings.h"
#include "support/scratch_disk.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>

namespace {

// Count must bound the loop, because Strings answers an empty line past the end instead of
// failing.
std::vector<std::string> LinesOf(const TStrings &list)
{
    std::vector<std::string> lines;
    for (int i = 0; i < list.Count(); ++i)
        lines.push_back(list.Strings(i));
    return lines;
}

// Reads until the stream ends, so on a FIFO it waits until the writer closes. A file that cannot
// be opened gives an empty string, the same as an empty file.
std::string ReadBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The unnamed stream is destroyed at the end of the statement, which flushes and closes it, so a
// following read sees the bytes. An existing file is truncated first.
void WriteBytes(const std::string &path, const std::string &bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// compare cuts the range to the text's length, so a text shorter than the head is simply unequal
// and nothing is thrown.
bool StartsWith(const std::string &text, const std::string &head)
{
    return text.compare(0, head.size(), head) == 0;
}

// The message of the EFileError that `action` raises, or "" if none.
template <typename Action> std::string FileErrorOf(Action action)
{
    // Only EFileError is turned into text; another exception passes through and fails the calling
    // test.
    try {
        action();
    } catch (const EFileError &e) {
        return e.Message();
    }
    // Comparing the result with "" is therefore how a test states that the action succeeded.
    return "";
}

} // namespace

TEST(StrToInt, AcceptsDecimalWithSignAfterLeadingBlanks)
{
    // The lowest value is written as a subtraction because 2147483648 alone does not fit a 32-bit
    // int, and the minus sign applies only after the literal has its type.
    const std::pair<const char *, std::int32_t> cases[] = {
        {"0", 0}, {"42", 42}, {"007", 7}, {"-7", -7}, {"+7", 7}, {"  12", 12}, {" -3", -3},
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
    };
    for (const auto &[text, value] : cases)
        EXPECT_EQ(StrToInt(text), value) << text;
}

TEST(StrToInt, RejectsEverythingElseWithTheConvertedTextInTheMessage)
{
    // Blanks are accepted only in front and only as spaces, so "2 " and "\t5" fail. 2147483648 and
    // -2147483649 lie one step outside the range. The last case needs its explicit length 2 to
    // keep the zero byte, which a parser stopping at the terminator would miss.
    const std::string cases[] = {"", " ", "+", "-", "2 ", "1a", "a1", "- 1", "+-1", "0x10", "$10", "1.0", "\t5",
                                 "2147483648", "-2147483649", "99999999999999999999999", std::string("1\0", 2)};
    for (const std::string &text : cases)
        EXPECT_THROW(StrToInt(text), EConvertError) << '"' << text << '"';
    // Catching the base class shows that the conversion error can be handled as an EPlatformError,
    // and that Message and what give the same text.
    try {
        StrToInt("2 ");
        FAIL() << "no error";
    } catch (const EPlatformError &e) {
        EXPECT_EQ(e.Message(), "'2 ' is not a valid integer value");
        EXPECT_STREQ(e.what(), "'2 ' is not a valid integer value");
    }
}

TEST(CharAt, CountsFromOneAndRaisesTheRangeErrorOutside)
{
    EXPECT_EQ(CharAt("abc", 1), 'a');
    EXPECT_EQ(CharAt("abc", 3), 'c');
    // For "abc" the valid positions are 1 to 3, so 0 and 4 are the nearest ones outside.
    for (std::size_t position : {0, 4})
        try {
            CharAt("abc", position);
            FAIL() << position;
        } catch (const ERangeError &e) {
            EXPECT_EQ(e.Message(), "Range check error");
        }
}

TEST(TStrings, ReadsEmptyLinesPastTheEnd)
{
    TStrings list;
    list.Add("one");
    list.Add("two");
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Strings(1), "two");
    // Index 2 is the first one past the two entries; like -1 it reads as an empty line and raises
    // nothing.
    EXPECT_EQ(list.Strings(2), "");
    EXPECT_EQ(list.Strings(1000), "");
    EXPECT_EQ(list.Strings(-1), "");
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Strings(0), "");
}

TEST(TStrings, SplitsAtEveryKindOfLineBreak)
{
    using Lines = std::vector<std::string>;
    // CR LF counts as one break, but LF CR as two: "a\n\rb" gives "a", "", "b". In "a\r\r\nb" the
    // first CR ends "a" and the CR LF pair ends an empty line. A break at the very end adds no
    // further line, and zero bytes stay inside their line.
    const std::pair<std::string, Lines> cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"\r\n\r\n", {"", ""}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\n\nb\n", {"a", "", "b"}},
        {std::string("x\0y\xff\r\n", 6), {std::string("x\0y\xff", 4)}},
    };
    for (const auto &[text, lines] : cases) {
        TStrings list;
        list.SetText(text);
        EXPECT_EQ(LinesOf(list), lines) << '"' << text << '"';
    }
}

TEST(TStrings, SavesWithCrLfAndLoadsBackByteForByte)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("board.kvz").toStdString();
    TStrings list;
    list.Add("[BASIC]");
    list.Add("");
    // The explicit length 9 covers six characters of text and three raw bytes that are not valid
    // UTF-8, so a text conversion on the way would change them.
    list.Add(std::string("bytes \x01\xe9\xff", 9));
    list.Add(std::string(200000, '-')); // one entry however long
    list.SaveToFile(path);
    EXPECT_EQ(ReadBytes(path), list.Text());
    // The 11 bytes are 7 for "[BASIC]", 2 for its CR LF and 2 for the empty entry, which still
    // gets its own line break.
    EXPECT_EQ(list.Text().substr(0, 11), "[BASIC]\r\n\r\n");

    TStrings loaded;
    // This entry must vanish, since loading replaces the list and does not append to it.
    loaded.Add("stale");
    loaded.LoadFromFile(path);
    EXPECT_EQ(LinesOf(loaded), LinesOf(list));
}

TEST(TStrings, FailedLoadNamesTheFileAndKeepsTheList)
{
    QTemporaryDir dir;
    const std::string missing = dir.filePath("missing.kvz").toStdString();
    TStrings list;
    list.Add("kept");
    EXPECT_EQ(FileErrorOf([&] { list.LoadFromFile(missing); }),
              "Cannot open file \"" + missing + "\". No such file or directory");
    // Loading a folder must fail too, but the wording is left open here.
    EXPECT_NE(FileErrorOf([&] { list.LoadFromFile(dir.path().toStdString()); }), "");
    EXPECT_EQ(LinesOf(list), std::vector<std::string>{"kept"});
}

TEST(TStrings, SaveThatCannotCreateItsFileNamesTheFileAndTheReason)
{
    QTemporaryDir dir;
    const std::string notAFolder = dir.filePath("plain").toStdString();
    WriteBytes(notAFolder, "x");
    const std::string targets[] = {
        dir.filePath("no-such-folder/board.kvz").toStdString(),
        notAFolder + "/board.kvz",
        dir.path().toStdString(), // an existing folder
    };
    TStrings list;
    list.Add("line");
    for (const std::string &target : targets) {
        const std::string message = FileErrorOf([&] { list.SaveToFile(target); });
        const std::string head = "Cannot create file \"" + target + "\". ";
        EXPECT_TRUE(StartsWith(message, head)) << message;
        // The head ends just before the reason, so a message no longer than it would carry none.
        EXPECT_GT(message.size(), head.size()) << "no reason given";
    }
    EXPECT_EQ(ReadBytes(notAFolder), "x");
}

TEST(TStrings, SaveThatFailsMidwayLeavesTheOldFileIntact)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("board.kvz").toStdString();
    const std::string old = "[BASIC]\r\nRows=2\r\n";
    WriteBytes(path, old);

    // A file size limit makes the write fail partway through, even for root,
    // to whom folder permissions mean nothing.
    TStrings big;
    // Each entry takes 62 bytes with its CR LF, about 62000 in all, far over the 4096 allowed
    // below.
    for (int i = 0; i < 1000; ++i)
        big.Add(std::string(60, '1'));
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // Only the soft limit is lowered; the hard limit stays, so the old value can be restored
    // without special rights.
    small.rlim_cur = 4096;
    // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with EFBIG instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string message = FileErrorOf([&] { big.SaveToFile(path); });
    // The limit covers every file this process writes, so it is lifted before the results are
    // checked.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(message, "Cannot write file \"" + path + "\". " + std::strerror(EFBIG));
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"board.kvz"}) << "temporary file left";
}

namespace {

constexpr std::size_t kReadLimit = 1 << 20; // the documented largest file the program reads

// QDir::System adds FIFOs and device nodes, which a plain file listing omits. Names come back
// sorted, so they can be compared as a list.
QStringList FilesIn(const std::string &folder)
{
    QStringList names = QDir(QString::fromStdString(folder)).entryList(QDir::Files | QDir::Hidden | QDir::System);
    names.removeAll(".filler");
    return names;
}

// lstat looks at a symbolic link itself, not at its target. The result 0, for a path that cannot
// be examined, equals no file type.
mode_t TypeOf(const std::string &path)
{
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

// In a saved file each entry takes width + 2 bytes, so 500 entries of 30 characters make 16000
// bytes.
TStrings LinesOfSize(std::size_t lineCount, std::size_t width)
{
    TStrings list;
    for (std::size_t i = 0; i < lineCount; ++i)
        list.Add(std::string(width, '2'));
    return list;
}

} // namespace

TEST(TStrings, SaveKeepsTheReplacedFilesPermissions)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("board.kvz").toStdString();
    WriteBytes(path, "old");
    // Two different modes are tried because a new file's default mode could match one by chance,
    // but not both.
    for (const mode_t mode : {0640, 0604}) {
        ASSERT_EQ(chmod(path.c_str(), mode), 0);
        LinesOfSize(2, 3).SaveToFile(path);
        struct stat st {};
        ASSERT_EQ(stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, mode);
        EXPECT_EQ(ReadBytes(path), LinesOfSize(2, 3).Text());
    }
}

TEST(TStrings, SaveOnAFullDiskKeepsTheOldFileAndNamesTheReason)
{
    TScratchDisk disk;
    SKIP_WITHOUT_SCRATCH_DISK(disk);
    const std::string path = disk.PathOf("board.kvz");
    const std::string old = "[BASIC]\r\nRows=2\r\nColumns=2\r\n";
    WriteBytes(path, old);
    // The old file has to be written before this, while there is still room for it.
    disk.Fill();
    // A few bytes stay in a stream buffer until the final flush; many
    // kilobytes fail in the first write.
    for (const TStrings &list : {LinesOfSize(1, 5), LinesOfSize(500, 30)}) {
        const std::string message = FileErrorOf([&] { list.SaveToFile(path); });
        EXPECT_EQ(message, "Cannot write file \"" + path + "\". " + std::strerror(ENOSPC));
        EXPECT_EQ(ReadBytes(path), old);
        EXPECT_EQ(FilesIn(disk.Path()), QStringList{"board.kvz"}) << "temporary file left";
    }
}

TEST(TStrings, SaveWritesIntoDevicesAndFifosInsteadOfReplacingThem)
{
    TScratchDisk disk; // our own device node needs a file system that allows them
    SKIP_WITHOUT_SCRATCH_DISK(disk);
    TStrings list = LinesOfSize(3, 4);

    const std::string device = disk.PathOf("null");
    ASSERT_EQ(mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0) << std::strerror(errno);
    EXPECT_EQ(FileErrorOf([&] { list.SaveToFile(device); }), "");
    // Still a character device: the save wrote into the node and did not put a regular file in its
    // place.
    EXPECT_EQ(TypeOf(device), static_cast<mode_t>(S_IFCHR));

    const std::string fifo = disk.PathOf("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string received;
    // Opening a FIFO for writing waits for a reader, so the reader needs its own thread. Its
    // result is looked at only after join.
    std::thread reader([&] { received = ReadBytes(fifo); });
    EXPECT_EQ(FileErrorOf([&] { list.SaveToFile(fifo); }), "");
    reader.join();
    EXPECT_EQ(received, list.Text());
    EXPECT_EQ(TypeOf(fifo), static_cast<mode_t>(S_IFIFO));
    EXPECT_EQ(FilesIn(disk.Path()), (QStringList{"fifo", "null"}));

    // A block device is refused before it is opened: a puzzle never lands on a disk.
    const std::string block = disk.PathOf("block");
    ASSERT_EQ(mknod(block.c_str(), S_IFBLK | 0600, makedev(7, 250)), 0) << std::strerror(errno);
    EXPECT_EQ(FileErrorOf([&] { list.SaveToFile(block); }),
              "Cannot create file \"" + block + "\". Only a file, a character device or a FIFO can be written");
    EXPECT_EQ(TypeOf(block), static_cast<mode_t>(S_IFBLK));
    ASSERT_EQ(unlink(block.c_str()), 0);

    // A symbolic link is written through: the link stays, its target changes.
    const std::string target = disk.PathOf("target.kvz"), link = disk.PathOf("link.kvz");
    WriteBytes(target, "old");
    // A relative target is resolved from the link's own folder, so this points to the file beside
    // it.
    ASSERT_EQ(symlink("target.kvz", link.c_str()), 0);
    list.SaveToFile(link);
    EXPECT_EQ(TypeOf(link), static_cast<mode_t>(S_IFLNK));
    EXPECT_EQ(ReadBytes(target), list.Text());
}

TEST(TStrings, LoadRefusesMoreThanOneMebibyteFromFilesDevicesAndFifos)
{
    TScratchDisk disk(4096);
    SKIP_WITHOUT_SCRATCH_DISK(disk);
    const std::string limit = "\". File is larger than 1 MiB";

    const std::string atLimit = disk.PathOf("at-limit.kvz"), over = disk.PathOf("over.kvz");
    // With the two bytes of CR LF this is exactly 1048576 bytes, the largest size that loads; the
    // next file is one byte over.
    WriteBytes(atLimit, std::string(kReadLimit - 2, 'x') + "\r\n");
    WriteBytes(over, std::string(kReadLimit + 1, '\n'));
    TStrings list;
    list.LoadFromFile(atLimit);
    EXPECT_EQ(list.Count(), 1);
    list.Clear();
    list.Add("kept");
    EXPECT_EQ(FileErrorOf([&] { list.LoadFromFile(over); }), "Cannot read file \"" + over + limit);

    const std::string zero = disk.PathOf("zero");
    ASSERT_EQ(mknod(zero.c_str(), S_IFCHR | 0666, makedev(1, 5)), 0) << std::strerror(errno);
    // The device delivers bytes without end and reports no useful size, so the limit has to hold
    // for the bytes actually read.
    EXPECT_EQ(FileErrorOf([&] { list.LoadFromFile(zero); }), "Cannot read file \"" + zero + limit);

    const std::string fifo = disk.PathOf("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Without this, writing to a FIFO whose reader has closed would end the whole test process.
    const auto oldPipeHandler = std::signal(SIGPIPE, SIG_IGN); // the writer is cut off
    std::thread writer([&] { WriteBytes(fifo, std::string(2 * kReadLimit, '\n')); });
    EXPECT_EQ(FileErrorOf([&] { list.LoadFromFile(fifo); }), "Cannot read file \"" + fifo + limit);
    // The writer must be finished before the old handler returns, as it may still be writing into
    // the closed FIFO.
    writer.join();
    std::signal(SIGPIPE, oldPipeHandler);
    EXPECT_EQ(LinesOf(list), std::vector<std::string>{"kept"});

    // The same FIFO loads when its content is small, so the refusal above was for size and not for
    // kind.
    std::thread smallWriter([&] { WriteBytes(fifo, "[BASIC]\r\nRows=2\n"); });
    list.LoadFromFile(fifo);
    smallWriter.join();
    EXPECT_EQ(LinesOf(list), (std::vector<std::string>{"[BASIC]", "Rows=2"}));
}
