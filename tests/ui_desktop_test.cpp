// The game as a desktop program: its command line, where it finds the
// bundled puzzles, a file opened at start-up and the icon it installs.
#include "support/window_fixture.h"
#include "ui/command_line.h"
#include "ui/window_icon.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Exercises what surrounds the game window: command-line parsing, the search for the puzzles
// folder, a file opened at start-up and the icon. The parsing and icon tests call free functions
// on plain values. The folder tests build real directories below a temporary root and compare the
// paths found as strings, moving the process's current folder as they go. The start-up tests write
// small puzzle files, hand their paths to Form.OpenAtStart, and read the outcome from the form,
// the puzzle and the scripted dialogs, which collect the error messages in order.
TEST(CommandLine, ReadsOptionsAndFile)
{
    struct Case {
        std::vector<std::string> Args;
        TStartAction Action;
        std::string File;
    };
    // Help wins over a file, an unknown option and --version even when it comes last, so
    // {"--bogus", "--help"} is saHelp and not saError. A lone "-" counts as a file name, and two
    // files are an error that names neither in FileName.
    const Case cases[] = {
        {{}, saPlay, ""},
        {{"a.kvz"}, saPlay, "a.kvz"},
        {{"--help"}, saHelp, ""},
        {{"a.kvz", "-h"}, saHelp, ""},
        {{"--bogus", "--help"}, saHelp, ""},
        {{"--version", "--help"}, saHelp, ""},
        {{"-v"}, saVersion, ""},
        {{"--print-puzzles-dir"}, saPrintPuzzlesDir, ""},
        {{"--", "--help"}, saPlay, "--help"}, // a file named --help
        {{"-"}, saPlay, "-"},
        {{"--bogus"}, saError, ""},
        {{"a.kvz", "b.kvz"}, saError, ""},
        {{"--verbose", "a.kvz"}, saPlay, "a.kvz"},
    };
    for (const Case &c : cases) {
        const TStartCommand command = ParseCommandLine(c.Args);
        const std::string args = ::testing::PrintToString(c.Args);
        EXPECT_EQ(command.Action, c.Action) << args;
        EXPECT_EQ(command.FileName, c.File) << args;
        // Error is filled exactly when the action is saError.
        EXPECT_EQ(command.Error.empty(), c.Action != saError) << args;
    }
    EXPECT_NE(ParseCommandLine({"--bogus"}).Error.find("--bogus"), std::string::npos);
    // Verbose is a flag beside the action, accepted after the file name as well as before it.
    EXPECT_TRUE(ParseCommandLine({"a.kvz", "--verbose"}).Verbose);
    EXPECT_FALSE(ParseCommandLine({"a.kvz"}).Verbose);
}

TEST(CommandLine, HelpAndVersionTexts)
{
    // rfind with position 0 can match at the very start alone, so 0 means "begins with".
    EXPECT_EQ(HelpText().rfind("Usage: kelvo ", 0), 0u);
    // QT_LOGGING_RULES is an environment variable of Qt, yet the help text has to mention it like
    // an option.
    for (const char *option : {"--help", "--version", "--print-puzzles-dir", "--verbose", "QT_LOGGING_RULES"})
        EXPECT_NE(HelpText().find(option), std::string::npos) << option;
    EXPECT_EQ(VersionText(), "kelvo " KELVO_TEST_VERSION "\n");
}

// Builds folders below a temporary root and finds the puzzles from an
// executable's folder, with the current folder set to `cwd`.
class PuzzlesDirTest : public ::testing::Test {
protected:
    // Root is initialised from Dir, so Dir has to be declared first.
    QTemporaryDir Dir;
    fs::path Root{Dir.path().toStdString()};
    fs::path Saved = fs::current_path();

    // The current folder belongs to the whole process. It is put back before the members are
    // destroyed, so the process has left the temporary tree when Dir removes it.
    void TearDown() override { fs::current_path(Saved); }
    // Creates the folder with its parents, then resolves links. canonical() needs an existing
    // path, and without it a temporary root reached through a link would not match the found path
    // as a string.
    fs::path Make(const fs::path &relative)
    {
        fs::create_directories(Root / relative);
        return fs::canonical(Root / relative);
    }
    // Sets the current folder before the search, because the last fallback looks there. It stays
    // set until the next call or TearDown.
    std::string Find(const fs::path &exeDir, const fs::path &cwd)
    {
        fs::current_path(cwd);
        return FindPuzzlesDir(exeDir.string());
    }
};

TEST_F(PuzzlesDirTest, BuildTreeInstalledTreeAndCurrentFolder)
{
    const fs::path elsewhere = Make("elsewhere");
    const fs::path buildExe = Make("build/src/ui"), buildPuzzles = Make("build/src/ui/Puzzles");
    // The installed layout is found relative to the executable: from usr/bin up one level and down
    // into share/kelvo/puzzles.
    const fs::path installedExe = Make("usr/bin"), installed = Make("usr/share/kelvo/puzzles");

    // elsewhere holds no Puzzles yet, so these three results cannot come from the current folder.
    EXPECT_EQ(Find(buildExe, elsewhere), buildPuzzles.string());
    EXPECT_EQ(Find(installedExe, elsewhere), installed.string());
    EXPECT_EQ(Find(installedExe.string() + "/", elsewhere), installed.string()) << "trailing slash";

    // Beside the executable wins over an installed tree and the current folder.
    Make("usr/bin/Puzzles");
    const fs::path cwdPuzzles = Make("elsewhere/Puzzles");
    EXPECT_EQ(Find(installedExe, elsewhere), (installedExe / "Puzzles").string());

    // Neither layout: the current folder's Puzzles, then the relative name.
    const fs::path bare = Make("opt/kelvo");
    EXPECT_EQ(Find(bare, elsewhere), cwdPuzzles.string());
    // With no folder to be found, the answer is still the plain relative name and not an empty
    // string.
    EXPECT_EQ(Find(bare, bare), "Puzzles");
    EXPECT_EQ(Find("", bare), "Puzzles") << "an unknown executable folder";
}

TEST_F(PuzzlesDirTest, AFileNamedLikeTheFolderIsSkipped)
{
    const fs::path exe = Make("usr/bin"), installed = Make("usr/share/kelvo/puzzles");
    // Opening for writing creates an empty file called Puzzles beside the executable. The search
    // has to test for a folder, not for mere existence, to go on to the installed tree.
    QFile file(QString::fromStdString((exe / "Puzzles").string()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(Find(exe, Root), installed.string());
}

TEST(PuzzlesDir, FollowsLinks)
{
    QTemporaryDir dir;
    const fs::path root = fs::canonical(dir.path().toStdString());
    fs::create_directories(root / "src/Puzzles");
    fs::create_directories(root / "build");
    // The result is the link's target and not the link, which is why root is made canonical above.
    fs::create_directory_symlink(root / "src/Puzzles", root / "build/Puzzles");
    EXPECT_EQ(FindPuzzlesDir((root / "build").string()), (root / "src/Puzzles").string());
}

class StartFileTest : public WindowTest {
protected:
    QTemporaryDir Dir;

    // Writes the bytes as given, without text mode, so the \r\n line ends stay. EXPECT is used
    // because ASSERT cannot stand in a function that returns a value. The file is closed on
    // return, before the form reads it.
    std::string Write(const char *name, const std::string &text)
    {
        const QString path = Dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
        return path.toStdString();
    }
};

TEST_F(StartFileTest, OpensThePuzzleAndCentresTheWindow)
{
    const std::string path = Write("start.kvz", "[BASIC]\r\nRows=3\r\nColumns=8\r\nKind=Black & White\r\n"
                                                "[CONDITIONS]\r\n1-------\r\n--------\r\n-------2\r\n[END]\r\n");
    Form.OpenAtStart(path);

    EXPECT_TRUE(Dialogs.Errors.empty());
    EXPECT_EQ(Form.GetFileName(), path);
    EXPECT_EQ(Caption(), "Black & White - start.kvz");
    EXPECT_EQ(Status(0), "3x8");
    EXPECT_EQ(Status(1), "Play");
    EXPECT_EQ(Puzzle.Cell(0, 0).GetCircle(), ckBlack);
    EXPECT_EQ(Puzzle.Cell(2, 7).GetCircle(), ckWhite);
    const QSize screen = QGuiApplication::primaryScreen()->size();
    // The expected place comes from the full screen size and the window's size after loading,
    // since the 3x8 board may have resized it.
    const TWindowPos centred = CenteredWindowPos({screen.width(), screen.height()}, Form.OuterSize());
    EXPECT_EQ(Form.OuterPos().Left, centred.Left);
    EXPECT_EQ(Form.OuterPos().Top, centred.Top);
}

TEST_F(StartFileTest, RejectedOrUnreadableFileLeavesTheEmptyBoard)
{
    const std::string rejected = Write("notes.kvz", "Dear diary,\r\n[END]\r\n");
    // The header is valid and asks for 2x2; the 'x' fails later, in the cells. The status must
    // still say 6x6, so a half-read file may not reach the board.
    const std::string broken =
        Write("broken.kvz", "[BASIC]\r\nRows=2\r\nColumns=2\r\nKind=Black & White\r\n[CONDITIONS]\r\n-x\r\n--\r\n[END]\r\n");
    const std::string missing = Dir.filePath("missing.kvz").toStdString();
    const std::string empty = CirclesPicture(Puzzle);

    // One form takes the three files in turn, so anything left behind by one would show in the
    // next, and Errors fills in the same order.
    for (const std::string &path : {rejected, broken, missing}) {
        Form.OpenAtStart(path);
        EXPECT_EQ(Form.GetFileName(), "Unknown") << path;
        EXPECT_EQ(Caption(), "Black & White - Unknown") << path;
        EXPECT_EQ(Status(0), "6x6") << path;
        EXPECT_EQ(CirclesPicture(Puzzle), empty) << path;
    }
    ASSERT_EQ(Dialogs.Errors.size(), 3u);
    EXPECT_EQ(Dialogs.Errors[0], "Kelvo|\"" + rejected + "\" is not a Kelvo puzzle.");
    EXPECT_EQ(Dialogs.Errors[1], "Kelvo|'x' is not a valid integer value.");
    EXPECT_EQ(Dialogs.Errors[2].rfind("Kelvo|", 0), 0u);
    EXPECT_NE(Dialogs.Errors[2].find("missing.kvz"), std::string::npos) << Dialogs.Errors[2];
}

// The installed icons: the PNGs are the window icon's picture, and the SVG
// holds the same shapes.
TEST(DesktopIcon, PicturesAgree)
{
    const QImage image = KelvoIconImage(128); // 4 pixels to a unit of the 32 x 32 grid
    ASSERT_EQ(image.size(), QSize(128, 128));
    EXPECT_EQ(image.pixel(6 * 4, 6 * 4), qRgb(0, 0, 0)) << "black circle in the corner";
    EXPECT_EQ(image.pixel(26 * 4, 16 * 4), qRgb(255, 255, 255)) << "white circle on the side";
    EXPECT_EQ(image.pixel(16 * 4, 6 * 4), qRgb(0, 0, 255)) << "the loop";
    EXPECT_EQ(image.pixel(16 * 4, 16 * 4), qRgb(160, 178, 242)) << "the middle cell";
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "transparent outside the board";

    const QIcon icon = KelvoIcon();
    // Both pictures are brought to one pixel format, so that the comparison is about the pixels.
    EXPECT_EQ(icon.pixmap(64, 64).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              KelvoIconImage(64));

    QXmlStreamReader svg(QString::fromStdString(KelvoIconSvg()));
    int rects = 0, circles = 0;
    std::vector<QString> fills;
    // Whatever is neither svg nor rect counts as a circle, so a stray element would upset the
    // totals.
    while (!svg.atEnd())
        if (svg.readNext() == QXmlStreamReader::StartElement && svg.name() != QLatin1String("svg")) {
            (svg.name() == QLatin1String("rect") ? rects : circles) += 1;
            fills.push_back(svg.attributes().value("fill").toString());
        }
    // atEnd() is also true after a parse error, so a broken SVG would otherwise show up as wrong
    // counts.
    ASSERT_FALSE(svg.hasError()) << svg.errorString().toStdString();
    EXPECT_EQ(rects, 10);
    EXPECT_EQ(circles, 2);
    ASSERT_EQ(fills.size(), 12u);
    // The fills are in document order. #a0b2f2 is 160, 178, 242, the middle cell's colour in the
    // picture above.
    EXPECT_EQ(fills[4], "#a0b2f2");
    EXPECT_EQ(fills[9], "none") << "the loop is not filled";
    EXPECT_EQ(fills[10], "#000000");
    EXPECT_EQ(fills[11], "#ffffff");
}

} // namespace
