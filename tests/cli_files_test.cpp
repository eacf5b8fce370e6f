// kelvo-cli against hostile files and file systems: full disks, device
// nodes, FIFOs, huge or garbled input, names that are not UTF-8, counts that
// never end.
#include "support/scratch_disk.h"

#include <QStringDecoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

namespace {

// Output is kept as raw bytes because the tests search it for control bytes and for bytes that are
// not UTF-8, which decoding would change.
struct TRawRun {
    // The child's exit status, 0 to 255, or -1 when a signal ended it, which no test expects.
    int Code = -1;
    std::string Out;
    std::string Err;
    double Cpu = 0; // seconds, user and system
};

// A path that cannot be opened gives an empty string. On a FIFO the call blocks until a writer
// opens it, then reads until the writer closes it.
std::string ReadBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, so it is flushed and closed when the statement ends, before any child
// process opens the file.
void WriteBytes(const std::string &path, const std::string &bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// lstat does not follow links, so this tells what stands at the path itself. The result is 0 when
// nothing is there.
mode_t TypeOf(const std::string &path)
{
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

// Runs kelvo-cli with arguments passed as the bytes given (file names need
// not be UTF-8); `interruptAfter` sends Ctrl-C's signal after that long.
TRawRun RunCliBytes(const std::vector<std::string> &args,
                    std::optional<std::chrono::milliseconds> interruptAfter = std::nullopt)
{
    // The output goes to files, not pipes, so a talkative child never blocks while the parent
    // sleeps or waits. The folder goes when the function returns, after both files are read.
    QTemporaryDir capture;
    const std::string out = capture.filePath("out").toStdString(), err = capture.filePath("err").toStdString();
    std::vector<std::string> all = {KELVO_CLI_PATH};
    all.insert(all.end(), args.begin(), args.end());
    // These pointers lead into the strings of `all`, so `all` must not change between here and
    // execv.
    std::vector<char *> argv;
    for (std::string &arg : all)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    const pid_t pid = fork();
    // The child leaves by _exit so that it neither runs the test program's exit handlers nor
    // flushes its copied buffers a second time. 127 marks a failed redirection or a program that
    // could not be started.
    if (pid == 0) {
        if (!freopen(out.c_str(), "w", stdout) || !freopen(err.c_str(), "w", stderr))
            _exit(127);
        execv(argv[0], argv.data());
        _exit(127);
    }
    // The delay runs from the fork, so it includes the program's start-up.
    if (interruptAfter) {
        std::this_thread::sleep_for(*interruptAfter);
        kill(pid, SIGINT);
    }
    int status = 0;
    rusage usage{};
    // wait4 also gives the resource usage of this one child, where getrusage would sum all
    // children waited for so far.
    wait4(pid, &status, 0, &usage);
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    const double cpu = usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
                       (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadBytes(out), ReadBytes(err), cpu};
}

// True if the first newline is also the last character. Empty text is ruled out first: find would
// give npos, and size() - 1 wraps round to the same value, so the comparison alone would accept
// it.
bool IsOneLine(const std::string &text)
{
    return !text.empty() && text.find('\n') == text.size() - 1;
}

// A complete 2 x 3 board with neither a solution nor progress section, so a command that stores
// one has to add it.
const char *const kGood = "[BASIC]\r\nRows=2\r\nColumns=3\r\nKind=Black & White\r\n[CONDITIONS]\r\n12-\r\n---\r\n"
                          "[END]\r\n";

class CliHostile : public ::testing::Test {
protected:
    QTemporaryDir Dir;
    // Joins plain bytes instead of going through QString, so that a name holding a byte such as
    // \xff reaches the file system unchanged.
    std::string PathOf(const std::string &name) const { return Dir.path().toStdString() + "/" + name; }
};

TEST(CliFullDisk, EveryWritingCommandKeepsTheOldFileAndFails)
{
    TScratchDisk disk;
    SKIP_WITHOUT_SCRATCH_DISK(disk);
    const std::string puzzle = disk.PathOf("puzzle.kvz"), picture = disk.PathOf("picture.png");
    const std::string input = disk.PathOf("input.kvz");
    WriteBytes(puzzle, kGood);
    WriteBytes(picture, "old picture");
    // The input of the render case has to be made while there is still room on the disk.
    ASSERT_EQ(RunCliBytes({"generate", "6", "6", "--seed", "1", "-o", input}).Code, 0);
    disk.Fill();

    // Each command is paired with the file it must leave alone. The solve case needs the generate
    // case before it to have failed cleanly, since both use the same puzzle.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"generate", "30", "30", "--seed", "1", "-o", puzzle}, puzzle},
        {{"solve", "--write", puzzle}, puzzle},
        {{"render", input, picture}, picture},
    };
    for (const auto &[args, target] : cases) {
        const std::string before = ReadBytes(target);
        const TRawRun run = RunCliBytes(args);
        EXPECT_EQ(run.Code, 3) << args[0];
        EXPECT_TRUE(IsOneLine(run.Err)) << run.Err;
        EXPECT_NE(run.Err.find(target), std::string::npos) << run.Err;
        EXPECT_NE(run.Err.find("No space left on device"), std::string::npos) << run.Err;
        // Equal bytes show that the failed write neither shortened nor replaced the old file.
        EXPECT_EQ(ReadBytes(target), before) << args[0];
    }
}

TEST_F(CliHostile, DevicesAndFifosAreWrittenInPlace)
{
    const std::string fifo = PathOf("fifo"), good = PathOf("good.kvz");
    WriteBytes(good, kGood);
    TScratchDisk disk; // device nodes work only where the file system allows them
    SKIP_WITHOUT_SCRATCH_DISK(disk);
    const std::string null = disk.PathOf("null");
    // Character device 1, 3 is the null device on Linux. Creating a node usually needs privileges,
    // hence the assertion.
    ASSERT_EQ(mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
    EXPECT_EQ(RunCliBytes({"generate", "6", "6", "--seed", "1", "-o", null}).Code, 0);
    // A command that wrote a temporary file and renamed it over the target would leave a regular
    // file here.
    EXPECT_EQ(TypeOf(null), static_cast<mode_t>(S_IFCHR));

    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string picture;
    // Opening a FIFO for writing waits for a reader, so the reader must already run in its own
    // thread when render starts.
    std::thread reader([&] { picture = ReadBytes(fifo); });
    const TRawRun run = RunCliBytes({"render", good, fifo});
    // The thread fills `picture` by reference, so it may be looked at only after the join.
    reader.join();
    EXPECT_EQ(run.Code, 0) << run.Err;
    EXPECT_EQ(picture.substr(0, 4), "\x89PNG");
    EXPECT_EQ(TypeOf(fifo), static_cast<mode_t>(S_IFIFO));
}

TEST_F(CliHostile, WritingBackKeepsEveryOtherByteAndTheLineEnds)
{
    const std::string head = "[BASIC]\nRows=2\nColumns=2\nKind=Black & White\n[CONDITIONS]\n--\n--\n";
    // Mixed line ends and a last line without one, after the end mark: a rewrite that normalised
    // lines would change these bytes.
    const std::string tail = "[END]\nnotes\r\nlast";
    const std::string solved = PathOf("solved.kvz"), hinted = PathOf("hinted.kvz");
    WriteBytes(solved, head + tail);
    WriteBytes(hinted, head + tail);
    EXPECT_EQ(RunCliBytes({"solve", "--write", solved}).Code, 0);
    // A solution digit adds 1 for a line on the right and 2 for a line below. The loop round a 2 x
    // 2 board has 3 (right and below) and 2 in the top row, 1 and 0 in the bottom row.
    EXPECT_EQ(ReadBytes(solved), head + "[SOLUTION]\n32\n10\n" + tail);
    EXPECT_EQ(RunCliBytes({"hint", "--apply", hinted}).Code, 0);
    // Progress digits count differently: three times the right side plus the side below, with 0
    // undecided, 1 a cross and 2 a line. The 2 is therefore a line below the first cell, the one
    // step that was hinted.
    EXPECT_EQ(ReadBytes(hinted), head + "[PROGRESS]\n20\n00\n" + tail);
}

TEST_F(CliHostile, HugeFilesAreRefusedBeforeTheyAreRead)
{
    const std::string huge = PathOf("huge.kvz");
    // 20 << 20 is 20,971,520 newlines, 20 MiB. They follow a valid puzzle, so the size is what
    // gets the file refused.
    WriteBytes(huge, std::string(kGood) + std::string(20 << 20, '\n'));
    const TRawRun run = RunCliBytes({"check", huge});
    EXPECT_EQ(run.Code, 3);
    EXPECT_TRUE(IsOneLine(run.Err)) << run.Err;
    EXPECT_NE(run.Err.find(huge), std::string::npos);
    EXPECT_NE(run.Err.find("larger than 1 MiB"), std::string::npos) << run.Err;
}

TEST_F(CliHostile, MessagesShowAShortPrintableExcerptAndTheLine)
{
    struct TCase {
        std::string Field;   // the bad size on line 2
        std::string Excerpt; // what the message shows of it
    };
    // The NUL case passes its length, as a plain C string would end at the NUL; \000 takes three
    // octal digits, so the 2 is a character of its own. The last case has 524,288 sevens, under
    // the 1 MiB limit, so the number is parsed and its excerpt cut to 40 characters.
    const TCase cases[] = {
        {"x", "'x'"},
        {"\x1b]0;owned\x07\x1b[2J", "'\\x1b]0;owned\\x07\\x1b[2J'"},
        {std::string("1\0002", 3), "'1\\x002'"},
        {"\xff\xfe bytes", "'\\xff\\xfe bytes'"},
        {"\xc3\xa9t\xc3\xa9", "'\xc3\xa9t\xc3\xa9'"}, // valid UTF-8 stays as it is
        {std::string(1 << 19, '7') + "x", "'" + std::string(40, '7') + "...'"},
    };
    for (const TCase &c : cases) {
        const std::string path = PathOf("bad.kvz");
        // Rows stands on the second line, which is the number the message must give. The carriage
        // return after the field must not show up in the excerpt.
        WriteBytes(path, "[BASIC]\r\nRows=" + c.Field + "\r\nColumns=3\r\n");
        const TRawRun run = RunCliBytes({"check", path});
        EXPECT_EQ(run.Code, 3);
        EXPECT_TRUE(IsOneLine(run.Err)) << run.Err;
        EXPECT_EQ(run.Err, "kelvo-cli: " + path + ": line 2: " + c.Excerpt + " is not a valid integer value\n");
    }
    // The seventh line has two cells where Columns asks for three.
    WriteBytes(PathOf("short.kvz"), "[BASIC]\r\nRows=2\r\nColumns=3\r\nKind=Black & White\r\n[CONDITIONS]\r\n12-\r\n--\r\n");
    EXPECT_EQ(RunCliBytes({"check", PathOf("short.kvz")}).Err,
              "kelvo-cli: " + PathOf("short.kvz") + ": line 7: Range check error\n");
}

TEST_F(CliHostile, FileNamesNeedNotBeUtf8)
{
    const std::string bad = PathOf("bad\xff.kvz");
    WriteBytes(bad, kGood);
    const TRawRun check = RunCliBytes({"check", bad});
    EXPECT_EQ(check.Code, 0) << check.Err;
    // rfind with position 0 can match only at the start, so this is a prefix test. The raw byte
    // must appear as the four characters \xff.
    EXPECT_EQ(check.Out.rfind(PathOf("bad\\xff.kvz") + ": 2x3", 0), 0u) << check.Out;

    const std::string made = PathOf("n\xff.kvz");
    EXPECT_EQ(RunCliBytes({"generate", "6", "6", "--seed", "1", "-o", made}).Code, 0);
    EXPECT_EQ(TypeOf(made), static_cast<mode_t>(S_IFREG));
    EXPECT_EQ(RunCliBytes({"render", made, PathOf("p\xfe.png")}).Code, 0);
    EXPECT_EQ(ReadBytes(PathOf("p\xfe.png")).substr(0, 4), "\x89PNG");

    // explain names an open puzzle in its first line, and draws into any folder.
    const std::string open = PathOf("open\x1b[2J\xff.kvz");
    WriteBytes(open, "[BASIC]\r\nRows=4\r\nColumns=4\r\nKind=Black & White\r\n[CONDITIONS]\r\n----\r\n----\r\n"
                     "----\r\n----\r\n[END]\r\n");
    const std::string pictures = PathOf("pics\xfd");
    // explain does not create its picture folder, so it has to exist beforehand.
    ASSERT_EQ(mkdir(pictures.c_str(), 0700), 0);
    const TRawRun explain = RunCliBytes({"explain", "--png", pictures, open});
    EXPECT_EQ(explain.Out.rfind(PathOf("open\\x1b[2J\\xff.kvz") + ": several loops", 0), 0u) << explain.Out;
    EXPECT_EQ(ReadBytes(pictures + "/group-001.png").substr(0, 4), "\x89PNG") << explain.Err;
}

namespace {

bool IsValidUtf8(const std::string &bytes)
{
    // Stateless makes a sequence cut off at the end count as an error; otherwise the decoder would
    // hold it back for a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode() converts only when its result becomes a QString, so this assignment must come
    // before hasError().
    const QString text = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return !decoder.hasError();
}

} // namespace

TEST_F(CliHostile, EveryLineAndJsonShowNamesEscapedTheSameWay)
{
    // The name holds an escape sequence, a byte that is not UTF-8 and a newline, which could split
    // a message in two.
    const std::string name = "a\x1b[31m\xff\n.kvz", shown = "a\\x1b[31m\\xff\\x0a.kvz";
    // `folder` is never created, so the commands given it must fail and name it.
    const std::string puzzle = PathOf(name), junk = PathOf("junk" + name), folder = PathOf("no" + name);
    WriteBytes(puzzle, kGood);
    WriteBytes(junk, "junk\r\n");
    struct TCase {
        std::vector<std::string> Args;
        std::string Expected; // the line that names the file, on either stream
        bool Json;
    };
    const std::string dir = Dir.path().toStdString() + "/";
    const TCase cases[] = {
        {{"hint", "--apply", puzzle}, "written to " + dir + shown, false},
        {{"check", junk}, "kelvo-cli: " + dir + "junk" + shown + ": not a Kelvo puzzle", false},
        {{"generate", "6", "6", "-o", folder + "/x.kvz"}, "kelvo-cli: " + dir + "no" + shown + "/x.kvz: the folder", false},
        {{"explain", "--png", folder, puzzle}, "kelvo-cli: " + dir + "no" + shown + ": the folder does not", false},
        {{"check", "--json", junk}, "\"error\":\"" + dir + "junk" + shown + ": not a Kelvo puzzle", true},
        {{"hint", "--json", puzzle}, "\"file\":\"" + dir + shown + "\"", true},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Args[0] + " " + c.Args[1]);
        const TRawRun run = RunCliBytes(c.Args);
        const std::string all = run.Out + run.Err;
        // JSON escapes the backslash of an escape once more.
        std::string expected = c.Expected;
        // The pattern matches one backslash and the replacement is two, as a backslash has no
        // special meaning there: \xff becomes \\xff.
        if (c.Json)
            expected = std::regex_replace(expected, std::regex(R"(\\)"), R"(\\)");
        EXPECT_NE(all.find(expected), std::string::npos) << all;
        // The newline cannot be searched for in the same way, because the output has line ends of
        // its own.
        EXPECT_EQ(all.find_first_of("\x1b\xff"), std::string::npos) << all;
        EXPECT_TRUE(IsValidUtf8(all)) << all;
        if (c.Json) {
            EXPECT_TRUE(IsOneLine(run.Out)) << run.Out;
        }
    }
}

TEST_F(CliHostile, EndlessCountsStopWithAPartialAnswer)
{
    const std::string empty = PathOf("empty.kvz");
    std::string text = "[BASIC]\r\nRows=30\r\nColumns=30\r\nKind=Black & White\r\n[CONDITIONS]\r\n";
    for (int r = 0; r < 30; ++r)
        text += std::string(30, '-') + "\r\n";
    WriteBytes(empty, text + "[END]\r\n");

    EXPECT_NE(RunCliBytes({"count", "--help"}).Out.find("4  stopped"), std::string::npos);
    // The limit of a million loops is set high so that the time limit ends the count first.
    const TRawRun limited = RunCliBytes({"count", empty, "--limit", "1000000", "--time-limit", "1"});
    EXPECT_EQ(limited.Code, 4) << limited.Err;
    // The solver is asked to stop often, but a busy machine may round up a second.
    const std::regex stopped(R"(at least \d+ loops?; stopped after [12] s\n)"); // a busy machine may find only one
    EXPECT_EQ(limited.Out.rfind(empty + ": at least ", 0), 0u) << limited.Out;
    EXPECT_TRUE(std::regex_search(limited.Out, stopped)) << limited.Out;

    // The signal must lead to a normal exit with code 4 and the loops found so far; dying from it
    // would fail the check in RunCliBytes.
    const TRawRun interrupted = RunCliBytes({"count", empty, "--limit", "1000000"}, std::chrono::milliseconds(3000));
    EXPECT_EQ(interrupted.Code, 4) << interrupted.Err;
    EXPECT_EQ(interrupted.Out.rfind(empty + ": at least ", 0), 0u) << interrupted.Out;
    EXPECT_TRUE(std::regex_search(interrupted.Out, std::regex(R"( loops?; stopped after )"))) << interrupted.Out;

    // Even the first loop of a large empty board takes the exact solver too long.
    const std::string large = PathOf("large.kvz");
    text = "[BASIC]\r\nRows=100\r\nColumns=100\r\nKind=Black & White\r\n[CONDITIONS]\r\n";
    for (int r = 0; r < 100; ++r)
        text += std::string(100, '-') + "\r\n";
    WriteBytes(large, text + "[END]\r\n");
    const TRawRun exact = RunCliBytes({"check", "--exact", "--time-limit", "1", large});
    EXPECT_EQ(exact.Code, 4) << exact.Err;
    EXPECT_TRUE(std::regex_search(exact.Out, std::regex(R"(, exact: at least 0 loops; stopped after [12] s\n)")))
        << exact.Out;
}

TEST_F(CliHostile, HintAndExplainStopTheirLoopCountWithAPartialAnswer)
{
    // The exact count of an empty 50 x 50 board takes many seconds; the
    // rules give the first steps at once.
    const std::string empty = PathOf("empty.kvz");
    std::string text = "[BASIC]\r\nRows=50\r\nColumns=50\r\nKind=Black & White\r\n[CONDITIONS]\r\n";
    for (int r = 0; r < 50; ++r)
        text += std::string(50, '-') + "\r\n";
    WriteBytes(empty, text + "[END]\r\n");
    // The count has half of the limit, the reasoning the rest.
    const std::regex stopped(empty + R"(: the loop count stopped \(at least [01] loops?; stopped after [01] s\); what follows comes from the rules alone\n)");
    for (const char *command : {"hint", "explain"}) {
        SCOPED_TRACE(command);
        EXPECT_NE(RunCliBytes({command, "--help"}).Out.find("--time-limit <SECONDS>"), std::string::npos);
        const TRawRun run = RunCliBytes({command, "--time-limit", "1", empty});
        EXPECT_EQ(run.Code, 4) << run.Err;
        EXPECT_TRUE(std::regex_search(run.Out, stopped)) << run.Out;
        // Even with the count stopped, the rules must still give a step for the corner cell.
        EXPECT_NE(run.Out.find("row 1, column 1: "), std::string::npos) << run.Out;
    }
    const TRawRun json = RunCliBytes({"hint", "--json", "--time-limit", "1", empty});
    EXPECT_EQ(json.Code, 4);
    EXPECT_NE(json.Out.find("\"loops\":\"stopped\",\"loopsStopped\":\"at least "), std::string::npos) << json.Out;
    EXPECT_NE(json.Out.find("\"exitCode\":4"), std::string::npos) << json.Out;
}

// Every command's --time-limit holds for all of its work, the reasoning and
// deep trials included, on large open boards and a hard one; what a
// stopped command prints says that it stopped.
TEST_F(CliHostile, TimeLimitsHoldForTheWholeCommand)
{
    const auto emptyBoard = [&](int side) {
        const std::string path = PathOf("empty" + std::to_string(side) + ".kvz");
        std::string text = "[BASIC]\r\nRows=" + std::to_string(side) + "\r\nColumns=" + std::to_string(side) +
                           "\r\nKind=Black & White\r\n[CONDITIONS]\r\n";
        for (int r = 0; r < side; ++r)
            text += std::string(side, '-') + "\r\n";
        WriteBytes(path, text + "[END]\r\n");
        return path;
    };
    const std::string boards[] = {emptyBoard(50), emptyBoard(100),
                                  std::string(KELVO_PUZZLES_DIR) + "/4-expert/30x30-01.kvz"};
    // count runs with --all because its default limit prints "stopped at the limit", which the
    // check for an unstopped run would reject.
    const std::vector<std::vector<std::string>> commands = {
        {"check", "--deep", "--exact"}, {"count", "--all"}, {"hint"}, {"explain"}};
    constexpr double kLimit = 2;
    for (const std::string &board : boards)
        for (std::vector<std::string> args : commands) {
            SCOPED_TRACE(args.front() + " " + board);
            const std::string command = args.front();
            // `args` is a copy, so the additions do not carry over to the next board.
            args.insert(args.end(), {"--time-limit", "2", board});
            // Processor time is compared, not elapsed time, so waiting for other processes does
            // not count. The bound is 1.5 * 2 + 1 = 4 seconds.
            const TRawRun run = RunCliBytes(args);
            // The limit, with room for start-up and a loaded machine.
            EXPECT_LT(run.Cpu, 1.5 * kLimit + 1) << run.Out;
            // Code 4 and the word "stopped" must go together: neither may appear without the
            // other.
            if (run.Code == 4)
                EXPECT_NE(run.Out.find("stopped after "), std::string::npos) << run.Out;
            else
                EXPECT_EQ(run.Out.find("stopped"), std::string::npos) << run.Out;
        }
}

} // namespace
