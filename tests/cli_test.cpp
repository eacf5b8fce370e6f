/*
 * Runs the built command-line program as a child process and checks its exit codes, text, JSON and
 * files, often against the same puzzle code called directly in the test. A test passes arguments
 * to RunCli, picks fields from a JSON line with JsonLine and reads written puzzles back with
 * ReadPuzzle or ReadBoard. The fixtures give each test a fresh folder of small boards, one for
 * each verdict, and CliExact adds boards that need deeper reasoning or counting. The collection
 * tests instead walk the bundled puzzles and hold them against their index, their seeds and the
 * solvers.
 */
#include "exact/exact_solver.h"
#include "game/game.h"
#include "generator/random_loop.h"
#include "model/puzzle.h"
#include "platform/strings.h"
#include "qt/image_canvas.h"
#include "reasoning/level.h"
#include "reasoning/line_hint.h"
#include "reasoning/reasoning.h"
#include "support/board_fixtures.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <set>

#include <csignal>

namespace {

// Both streams are decoded as UTF-8, which replaces invalid bytes, so exact byte comparisons go
// through files instead.
struct TRun {
    int Code = -1;
    QString Out;
    QString Err;
};

// Runs the built kelvo-cli without any display or platform setting, as a
// script on a headless machine would.
TRun RunCli(const QStringList &args)
{
    QProcess process;
    // Everything else in the environment is passed on; only the variables that could point Qt to a
    // display are taken out.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(KELVO_CLI_PATH), args);
    // Ten minutes instead of Qt's default of 30 seconds, since one run may check a whole folder of
    // puzzles. QProcess collects the output while it waits, so the child does not block on a full
    // pipe.
    EXPECT_TRUE(process.waitForFinished(600000)) << args.join(' ').toStdString();
    // The exit code has a meaning only after a normal exit.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Expects text with bare newlines; a "\r\n" already in it would become "\r\r\n".
QByteArray Crlf(const char *text)
{
    return QByteArray(text).replace("\n", "\r\n");
}

// Gives an empty array when the file cannot be opened, the same as for an empty file.
QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads a .kvz file into a puzzle in this process.
bool ReadPuzzle(const QString &path, TPuzzle &puzzle)
{
    // Uses the program's own reader, so a test sees the file as the application would.
    TStrings lines;
    lines.LoadFromFile(path.toStdString());
    return puzzle.ReadFromLines(lines);
}

// A 2 x 3 board whose only loop runs round the rim; saved with progress.
const char *const kRimHead = "[BASIC]\nRows=2\nColumns=3\nKind=Black & White\n[CONDITIONS]\n12-\n---\n";
// Each digit adds 1 for a line on the cell's right and 2 for a line below. 312 over 110 gives 2 +
// 1 + 1 lines in the top row and 1 + 1 in the bottom row: six, one for each cell of the loop.
const char *const kRimSolution = "[SOLUTION]\n312\n110\n";
// Here a digit is three times the right side plus the side below, with 0 undecided, 1 a cross and
// 2 a line. The two sixes are the two lines along the top.
const char *const kRimProgress = "[PROGRESS]\n660\n000\n";

// Fixture files, one per verdict the solver can give, and broken ones.
class CliFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        Write("unique.kvz", Crlf(kRimHead) + Crlf(kRimSolution) + Crlf(kRimProgress) + Crlf("[END]\n"));
        Write("open.kvz", Crlf("[BASIC]\nRows=4\nColumns=4\nKind=Black & White\n[CONDITIONS]\n"
                               "----\n----\n----\n----\n[END]\n"));
        // The only loop of a 2 x 2 board turns in all four cells, and the 2 in a corner does not
        // allow that, so no loop fits.
        Write("contradiction.kvz", Crlf("[BASIC]\nRows=2\nColumns=2\nKind=Black & White\n[CONDITIONS]\n"
                                        "2-\n--\n[END]\n"));
        Write("badnumber.kvz", Crlf("[BASIC]\nRows=x\nColumns=3\n"));
        Write("badkind.kvz", Crlf("[BASIC]\nRows=2\nColumns=3\nKind=unknown\n[CONDITIONS]\n12-\n---\n[END]\n"));
    }

    QString Path(const QString &name) const { return Dir.filePath(name); }

    // Replaces any file of that name. A failed assertion leaves only this method: during SetUp it
    // keeps the test body from running, but a test that calls Write itself goes on.
    void Write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir Dir;
};

// Text that is not a JSON object gives an empty one, and a missing key reads as "", 0 or false.
QJsonObject JsonLine(const QString &line)
{
    return QJsonDocument::fromJson(line.toUtf8()).object();
}

TEST(CliHelp, ListsCommandsExitCodesAndVersion)
{
    const TRun help = RunCli({"--help"});
    EXPECT_EQ(help.Code, 0);
    for (const char *text : {"check FILE...", "solve FILE", "generate ROWS COLS", "render FILE OUT.png", "count FILE",
                             "0  success", "1  the solver did not complete", "2  no solution", "3  bad input"})
        EXPECT_TRUE(help.Out.contains(QString::fromUtf8(text))) << text;

    // Each command has a help text of its own, which must repeat the exit codes so that it can be
    // read alone.
    for (const char *command : {"check", "solve", "generate", "render", "count"}) {
        const TRun own = RunCli({command, "--help"});
        EXPECT_EQ(own.Code, 0) << command;
        EXPECT_TRUE(own.Out.startsWith(QStringLiteral("Usage: kelvo-cli %1 [options]").arg(command))) << own.Out.toStdString();
        EXPECT_TRUE(own.Out.contains("3  bad input")) << command;
    }
    EXPECT_TRUE(RunCli({"generate", "--help"}).Out.contains("--symmetry <MODE>"));

    const TRun version = RunCli({"--version"});
    EXPECT_EQ(version.Code, 0);
    EXPECT_EQ(version.Out, "kelvo-cli 1.0.0\n");
}

TEST_F(CliFiles, WrongArgumentsAreBadInputWithOneLineOfError)
{
    const QString file = Path("unique.kvz"), out = Path("out.png");
    // The sizes lie just outside what generate takes: 3 x 3 has nine cells, and a loop through
    // every cell of a grid needs an even number; 101 is one more than the 100 used further down. A
    // quarter turn needs a square board, so 4 x 6 is refused with it. Grades end at 4, and the two
    // picture options exclude each other.
    const QList<QStringList> cases = {
        {},
        {"frobnicate"},
        {"check"},
        {"check", "--bogus", file},
        {"solve"},
        {"solve", file, file},
        {"generate", "6"},
        {"generate", "3", "3"},
        {"generate", "1", "2"},
        {"generate", "101", "2"},
        {"generate", "2", "101"},
        {"generate", "x", "4"},
        {"generate", "4", "6", "--symmetry", "quarter"},
        {"generate", "4", "4", "--symmetry", "diagonal"},
        {"generate", "4", "4", "--seed", "-1"},
        {"generate", "4", "4", "-o", Path("nofolder/out.kvz")},
        {"generate", "4", "4", "--grade", "5"},
        {"render", file},
        {"render", file, out, "--scale", "0"},
        {"render", file, out, "--scale", "21"},
        {"render", file, out, "--solution", "--progress"},
    };
    for (const QStringList &args : cases) {
        const TRun run = RunCli(args);
        EXPECT_EQ(run.Code, 3) << args.join(' ').toStdString();
        EXPECT_TRUE(run.Err.startsWith("kelvo-cli: ")) << run.Err.toStdString();
        EXPECT_EQ(run.Err.count('\n'), 1) << run.Err.toStdString();
        // Errors go only to the error stream, so a script that redirects the output never takes a
        // message for a result.
        EXPECT_TRUE(run.Out.isEmpty()) << run.Out.toStdString();
    }
    EXPECT_FALSE(QFile::exists(out));
}

TEST_F(CliFiles, CheckGivesEachFileItsCodeAndTheHighestOverAll)
{
    struct Case {
        const char *File;
        int Code;
        const char *Solve;
    };
    // One file for each verdict. These boards are simple enough for the plain and the deep solver
    // to agree, so both fields are held against the same word.
    for (const Case &c : {Case{"unique.kvz", 0, "solved"}, Case{"open.kvz", 1, "unfinished"},
                          Case{"contradiction.kvz", 2, "contradiction"}}) {
        const TRun run = RunCli({"check", "--json", "--deep", Path(c.File)});
        EXPECT_EQ(run.Code, c.Code) << c.File;
        const QJsonObject report = JsonLine(run.Out);
        EXPECT_EQ(report["solve"].toString(), c.Solve) << c.File;
        EXPECT_EQ(report["deepSolve"].toString(), c.Solve) << c.File;
        // A unique loop is reported exactly when the code is 0.
        EXPECT_EQ(report["unique"].toBool(), c.Code == 0) << c.File;
        EXPECT_EQ(report["exitCode"].toInt(), c.Code) << c.File;
    }

    const TRun text = RunCli({"check", Path("unique.kvz")});
    // The two circles are the 1 and the 2 in the first row of the board.
    EXPECT_EQ(text.Out, Path("unique.kvz") + ": 2x3, 2 circles, stored solution: valid, solve: solved (unique)\n");

    for (const char *broken : {"missing.kvz", "badnumber.kvz", "badkind.kvz"}) {
        const TRun run = RunCli({"check", Path(broken)});
        EXPECT_EQ(run.Code, 3) << broken;
        EXPECT_TRUE(run.Err.startsWith("kelvo-cli: ")) << run.Err.toStdString();
        EXPECT_TRUE(run.Err.contains(Path(broken))) << run.Err.toStdString();
        EXPECT_EQ(run.Err.count('\n'), 1) << run.Err.toStdString();
    }
    EXPECT_TRUE(RunCli({"check", Path("badnumber.kvz")}).Err.contains("'x' is not a valid integer value"));

    // Codes 0 and 1 combine to 1, the higher of the two.
    EXPECT_EQ(RunCli({"check", Path("unique.kvz"), Path("open.kvz")}).Code, 1);
    // The files give 2, 3 and 0, so the run gives 3. The missing file stands in the middle to show
    // that it neither ends the run nor spoils the report after it.
    const TRun all = RunCli({"check", "--json", Path("contradiction.kvz"), Path("missing.kvz"), Path("unique.kvz")});
    EXPECT_EQ(all.Code, 3);
    const QStringList lines = all.Out.split('\n', Qt::SkipEmptyParts);
    // Must be an assertion, because the lines below index into the list.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(JsonLine(lines[1])["exitCode"].toInt(), 3);
    EXPECT_EQ(JsonLine(lines[2])["exitCode"].toInt(), 0);
}

TEST_F(CliFiles, CheckRejectsAStoredSolutionThatIsNoLoop)
{
    // The second row reads 100 instead of 110, which takes out its second line and leaves the loop
    // open.
    Write("wrong.kvz", Crlf(kRimHead) + Crlf("[SOLUTION]\n312\n100\n[END]\n"));
    const TRun run = RunCli({"check", "--json", Path("wrong.kvz")});
    EXPECT_EQ(run.Code, 3);
    const QJsonObject report = JsonLine(run.Out);
    EXPECT_TRUE(report["hasSolution"].toBool());
    EXPECT_FALSE(report["solutionValid"].toBool());
    // The circles are still solvable, so the verdict stays "solved"; the code 3 comes from the
    // stored solution alone.
    EXPECT_EQ(report["solve"].toString(), "solved");
    EXPECT_TRUE(run.Err.contains("stored solution"));
}

TEST_F(CliFiles, SolvePrintsTheBoardWithLinesAndUndecidedSides)
{
    const TRun solved = RunCli({"solve", Path("unique.kvz")});
    EXPECT_EQ(solved.Code, 0);
    // Cells stand four characters apart, leaving room for a stroke of three between them. The 1 is
    // drawn as a filled circle, the 2 as an empty one.
    EXPECT_EQ(solved.Out.toStdString(), "╔═══════════╗\n"
                                        "║ ●───○───┐ ║\n"
                                        "║ │       │ ║\n"
                                        "║ └───────┘ ║\n"
                                        "╚═══════════╝\n"
                                        "solved: the loop is unique\n");

    const TRun open = RunCli({"solve", "--deep", Path("open.kvz")});
    EXPECT_EQ(open.Code, 1);
    // The solver settles the corners; the rest stays open.
    const QStringList rows = open.Out.split('\n');
    // Rows 1 and 2 are read next; row 0 is the frame.
    ASSERT_GE(rows.size(), 3);
    EXPECT_EQ(rows[1].toStdString(), "║ ┌───╴┄┄┄╶───┐ ║");
    EXPECT_EQ(rows[2].toStdString(), "║ │   ┆   ┆   │ ║");
    // A 4 x 4 board has 2 * 4 * 3 = 24 inner sides. Each corner cell has only two, and both must
    // be lines, so the corners settle 8 and 16 remain.
    EXPECT_TRUE(open.Out.contains("unfinished: 16 sides left undecided")) << open.Out.toStdString();

    EXPECT_EQ(RunCli({"solve", Path("contradiction.kvz")}).Code, 2);
}

TEST_F(CliFiles, SolveWriteStoresTheLoopAndKeepsEveryOtherLine)
{
    const QByteArray solved = Crlf(kRimHead) + Crlf(kRimSolution);
    struct Case {
        const char *Name;
        QByteArray Before;
        QByteArray After;
    };
    // The section has to land before [END], before existing progress, or in place of an old
    // solution, even one with a digit that is no valid cell. Lines after [END] stay.
    const Case cases[] = {
        {"none.kvz", Crlf(kRimHead) + Crlf("[END]\n"), solved + Crlf("[END]\n")},
        {"progress.kvz", Crlf(kRimHead) + Crlf(kRimProgress) + Crlf("[END]\n"),
         solved + Crlf(kRimProgress) + Crlf("[END]\n")},
        {"stale.kvz", Crlf(kRimHead) + Crlf("[SOLUTION]\n000\n009\n") + Crlf(kRimProgress) + Crlf("[END]\nnotes\n"),
         solved + Crlf(kRimProgress) + Crlf("[END]\nnotes\n")},
    };
    for (const Case &c : cases) {
        Write(c.Name, c.Before);
        EXPECT_EQ(RunCli({"solve", "--write", Path(c.Name)}).Code, 0) << c.Name;
        EXPECT_EQ(ReadBytes(Path(c.Name)), c.After) << c.Name;
    }

    // The bytes are taken before the run, so that the comparison shows an unfinished solve left
    // the file alone.
    const QByteArray open = ReadBytes(Path("open.kvz"));
    const TRun unfinished = RunCli({"solve", "--write", Path("open.kvz")});
    EXPECT_EQ(unfinished.Code, 1);
    EXPECT_TRUE(unfinished.Err.contains("not written"));
    EXPECT_EQ(ReadBytes(Path("open.kvz")), open);

    const QByteArray broken = ReadBytes(Path("badnumber.kvz"));
    EXPECT_EQ(RunCli({"solve", "--write", Path("badnumber.kvz")}).Code, 3);
    EXPECT_EQ(ReadBytes(Path("badnumber.kvz")), broken);
    // Five files come from SetUp and three from the cases above, so eight in all; a ninth would be
    // a leftover.
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files).size(), 8); // no temporary files left behind
}

TEST_F(CliFiles, GeneratedPuzzlesAreUniqueAndStoreTheLoopThatWasDrawn)
{
    struct Case {
        int Rows, Cols;
        std::uint32_t Seed;
    };
    // The last size is not square, so rows and columns that were mixed up would show.
    for (const Case &c : {Case{6, 6, 1}, Case{10, 10, 2}, Case{6, 10, 3}}) {
        const QString name = QStringLiteral("g%1x%2.kvz").arg(c.Rows).arg(c.Cols);
        const TRun made = RunCli({"generate", QString::number(c.Rows), QString::number(c.Cols), "--seed",
                                  QString::number(c.Seed), "-o", Path(name)});
        ASSERT_EQ(made.Code, 0) << made.Err.toStdString();

        const TRun check = RunCli({"check", "--json", Path(name)});
        EXPECT_EQ(check.Code, 0) << name.toStdString();
        const QJsonObject report = JsonLine(check.Out);
        EXPECT_TRUE(report["solutionValid"].toBool());
        EXPECT_TRUE(report["unique"].toBool());
        // Fewer circles than cells means that the generator did not leave one in every cell.
        EXPECT_LT(report["circles"].toInt(), c.Rows * c.Cols);

        TPuzzle file, drawn;
        ASSERT_TRUE(ReadPuzzle(Path(name), file));
        // The size has to be set before drawing. The same size and seed must then give the loop
        // that the command stored in the file.
        drawn.SetSize(c.Rows, c.Cols);
        DrawRandomLoop(drawn, c.Seed);
        // Turns the lines just drawn into the stored solution; without it there would be nothing
        // for GetSolution to compare.
        drawn.StoreSolution();
        EXPECT_EQ(file.GetSolution(), drawn.GetSolution()) << name.toStdString();
    }
}

TEST(CliGenerate, SameSeedSameFileOtherSeedOtherPuzzle)
{
    // Without -o the puzzle goes to standard output, with the same CRLF line ends as in a file.
    const TRun first = RunCli({"generate", "6", "6", "--seed", "7"});
    const TRun again = RunCli({"generate", "6", "6", "--seed", "7"});
    const TRun other = RunCli({"generate", "6", "6", "--seed", "8"});
    ASSERT_EQ(first.Code, 0);
    EXPECT_TRUE(first.Out.startsWith("[BASIC]\r\nRows=6\r\nColumns=6\r\n"));
    EXPECT_TRUE(first.Out.contains("[SOLUTION]"));
    EXPECT_EQ(first.Out, again.Out);
    EXPECT_NE(first.Out, other.Out);
}

TEST_F(CliFiles, GenerateKeepsTheChosenSymmetry)
{
    struct Case {
        const char *Symmetry;
        int Size;
    };
    for (const Case &c : {Case{"half", 8}, Case{"quarter", 8}}) {
        const QString name = QStringLiteral("%1.kvz").arg(c.Symmetry);
        const QString size = QString::number(c.Size);
        ASSERT_EQ(RunCli({"generate", size, size, "--symmetry", c.Symmetry, "--seed", "5", "-o", Path(name)}).Code, 0);
        TPuzzle puzzle;
        ASSERT_TRUE(ReadPuzzle(Path(name), puzzle));
        // The highest index, 7 on the 8 x 8 board. A half turn takes (0, 1) to (7, 6), and a
        // quarter turn takes it to (1, 7).
        const int n = c.Size - 1;
        for (int r = 0; r <= n; ++r)
            for (int col = 0; col <= n; ++col) {
                // Only the presence of a circle is compared; its colour need not follow the
                // symmetry.
                const bool has = puzzle.Cell(r, col).GetCircle() != ckNone;
                EXPECT_EQ(has, puzzle.Cell(n - r, n - col).GetCircle() != ckNone) << c.Symmetry;
                if (std::string(c.Symmetry) == "quarter") {
                    EXPECT_EQ(has, puzzle.Cell(col, n - r).GetCircle() != ckNone);
                }
            }
    }
}

TEST_F(CliFiles, RenderDrawsWhatTheWindowDraws)
{
    const QString plain = Path("plain.png"), solution = Path("solution.png"), progress = Path("progress.png");
    ASSERT_EQ(RunCli({"render", Path("unique.kvz"), plain, "--scale", "2"}).Code, 0);
    ASSERT_EQ(RunCli({"render", Path("unique.kvz"), solution, "--scale", "2", "--solution"}).Code, 0);
    ASSERT_EQ(RunCli({"render", Path("unique.kvz"), progress, "--scale", "2", "--progress"}).Code, 0);
    const QImage shown(solution);
    ASSERT_FALSE(shown.isNull());
    // The three pictures must all differ, so an option that was ignored would show here.
    EXPECT_NE(QImage(plain), shown);
    EXPECT_NE(QImage(progress), shown);
    EXPECT_NE(QImage(progress), QImage(plain));

    // The same board drawn here by the same code, at the picture's margin.
    TPuzzle puzzle;
    ASSERT_TRUE(ReadPuzzle(Path("unique.kvz"), puzzle));
    // At scale 2 a cell is 20 pixels wide, so the three columns take 60 and the rest is margin on
    // both sides. The height check confirms it with two rows: 40 plus the same margins.
    const int margin = (shown.width() - 60) / 2;
    ASSERT_EQ(shown.height(), 40 + 2 * margin);
    TImageCanvas canvas(shown.width(), shown.height());
    // Canvas, scale and origin must be set before Draw, and ShowSolution must come first too, as
    // it puts the stored loop on the board as lines.
    puzzle.SetCanvas(&canvas);
    puzzle.SetScale(2);
    puzzle.SetOrigin(margin, margin);
    puzzle.ShowSolution();
    puzzle.Draw();
    // The loaded picture is converted first, so that only the pixels count and not the format the
    // file was read in.
    EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), canvas.Image());
}

TEST_F(CliFiles, RenderWritesNothingOnBadInput)
{
    const QString out = Path("out.png");
    // open.kvz is a valid puzzle but stores no solution, so asking for one is bad input as well.
    for (const QStringList &args : {QStringList{"render", Path("badnumber.kvz"), out},
                                    QStringList{"render", Path("missing.kvz"), out},
                                    QStringList{"render", Path("open.kvz"), out, "--solution"}}) {
        const TRun run = RunCli(args);
        EXPECT_EQ(run.Code, 3) << args.join(' ').toStdString();
        EXPECT_EQ(run.Err.count('\n'), 1) << run.Err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(out));
    EXPECT_EQ(RunCli({"render", Path("unique.kvz"), Path("nofolder/out.png")}).Code, 3);
}

TEST(CliCollection, EveryBundledPuzzleIsProvenUnique)
{
    const QDir folder(QStringLiteral(KELVO_PUZZLES_DIR));
    QStringList files;
    // entryList does not enter subfolders, so this covers the puzzles directly in the folder; the
    // index test below covers the rest.
    for (const QString &name : folder.entryList({"*.kvz"}, QDir::Files, QDir::Name))
        files << folder.filePath(name);
    // Keeps the test from passing on an empty or wrong folder.
    ASSERT_GE(files.size(), 20);

    // All files go to one run, which must give one report for each.
    const TRun run = RunCli(QStringList{"check", "--deep", "--json"} + files);
    EXPECT_EQ(run.Code, 0) << run.Err.toStdString();
    const QStringList lines = run.Out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), files.size());
    for (const QString &line : lines) {
        const QJsonObject report = JsonLine(line);
        EXPECT_TRUE(report["solutionValid"].toBool()) << line.toStdString();
        EXPECT_TRUE(report["unique"].toBool()) << line.toStdString();
    }
}

TEST(CliCollection, StoredSolutionsAreTheLoopsDrawnFromTheirSeeds)
{
    // Seeds as in scripts/make-puzzles.sh.
    struct Case {
        const char *Name;
        std::uint32_t Seed;
    };
    for (const Case &c : {Case{"06x06-01.kvz", 101}, Case{"10x10-01.kvz", 301}, Case{"20x20-01.kvz", 801}}) {
        TPuzzle file, drawn;
        ASSERT_TRUE(ReadPuzzle(QDir(QStringLiteral(KELVO_PUZZLES_DIR)).filePath(c.Name), file)) << c.Name;
        // Without a stored solution the comparison at the end would have nothing to compare.
        ASSERT_TRUE(file.GetHasSolution()) << c.Name;
        drawn.SetSize(file.GetRows(), file.GetCols());
        // Drawing can fail, and the solution is worth storing only after it succeeded.
        ASSERT_TRUE(DrawRandomLoop(drawn, c.Seed));
        drawn.StoreSolution();
        EXPECT_EQ(file.GetSolution(), drawn.GetSolution()) << c.Name;
    }
}

TEST_F(CliFiles, DeepBundledPuzzlesAreMadeAgainByteForByte)
{
    // Seeds as in scripts/make-puzzles.sh.
    struct Case {
        const char *Name;
        const char *Rows;
        const char *Seed;
    };
    // The boards are square, so one number serves for rows and columns.
    for (const Case &c : {Case{"06x06-05.kvz", "6", "105"}, Case{"08x08-04.kvz", "8", "204"},
                          Case{"10x10-05.kvz", "10", "305"}, Case{"12x12-04.kvz", "12", "404"}}) {
        const TRun run = RunCli({"generate", c.Rows, c.Rows, "--seed", c.Seed, "--deep", "-o", Path(c.Name)});
        ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
        QFile made(Path(c.Name)), bundled(QDir(QStringLiteral(KELVO_PUZZLES_DIR)).filePath(c.Name));
        ASSERT_TRUE(made.open(QIODevice::ReadOnly) && bundled.open(QIODevice::ReadOnly)) << c.Name;
        // Equal bytes need the generator to be fully determined by its options: any change in its
        // random choices or in the file layout shows here.
        EXPECT_EQ(made.readAll(), bundled.readAll()) << c.Name;
    }
}

TEST_F(CliFiles, LargestDeepRunStoppedByInterruptLeavesNoFile)
{
    // RunCli waits until the child ends, so the process is driven directly to interrupt it midway.
    QProcess process;
    process.start(QStringLiteral(KELVO_CLI_PATH),
                  {"generate", "100", "100", "--deep", "--seed", "7", "-o", Path("big.kvz")});
    ASSERT_TRUE(process.waitForStarted());
    // Well into the deep removal, which takes far longer than this.
    EXPECT_FALSE(process.waitForFinished(1500));
    ASSERT_EQ(::kill(static_cast<pid_t>(process.processId()), SIGINT), 0);
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitStatus(), QProcess::CrashExit); // ended by the signal
    // The pattern also finds files whose names only begin with "big", such as a temporary one next
    // to the target.
    const QStringList left = QDir(Path(".")).entryList({"big*"}, QDir::Files | QDir::Hidden);
    EXPECT_TRUE(left.isEmpty()) << left.join(' ').toStdString();
}

// Puzzles whose loop is unique but that only the deep solver, or neither
// solver, completes; found by searching generated boards.
const std::vector<std::string> kHardCircles = {"----1-", "--1---", "-1----", "----2-", "-2--1-", "--1-1-"};
// check --exact grades this board level 4 and the one above level 3.
const std::vector<std::string> kBeyondCircles = {"-1----", "------", "--2--1", "------", "-211-2", "------"};

// Starts from the base fixture's files and adds boards that tell the plain solver, the deep solver
// and the exact count apart.
class CliExact : public CliFiles {
protected:
    void SetUp() override
    {
        // The base must run first, as it checks the folder and writes the files that the tests
        // here also use.
        CliFiles::SetUp();
        WriteBoard("hard.kvz", kHardCircles);
        WriteBoard("beyond.kvz", kBeyondCircles);
        WriteBoard("twoloops.kvz", {"----", "-1--", "----", "----"}); // several loops
        // Nine cells: a loop on a grid has an even length, so none can pass through all of them.
        WriteBoard("odd.kvz", {"---", "---", "---"});
    }

    // Needs at least one row, since the column count is taken from the first, and all rows of the
    // same length.
    void WriteBoard(const QString &name, const std::vector<std::string> &rows)
    {
        QByteArray text = QStringLiteral("[BASIC]\nRows=%1\nColumns=%2\nKind=Black & White\n[CONDITIONS]\n")
                              .arg(rows.size())
                              .arg(rows[0].size())
                              .toUtf8();
        for (const std::string &row : rows)
            text += QByteArray::fromStdString(row) + "\n";
        Write(name, Crlf(text + "[END]\n"));
    }
};

// The loops that `count --show` drew, read back from the text: a stroke
// right of a cell is a line on its right side, one below it a line below.
std::vector<TIntGrid> LoopsShown(const QString &out, int rows, int cols)
{
    std::vector<TIntGrid> loops;
    // Box-drawing characters take one QString position each, so the columns can be counted
    // directly; in UTF-8 bytes they could not.
    const QStringList lines = out.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        if (!lines[i].startsWith("loop "))
            continue;
        TIntGrid loop(rows, std::vector<std::int32_t>(cols, 0));
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                // Below the "loop" line comes the frame, then two text lines for each row of
                // cells. Cell c stands at column 2 + 4 * c, and a stroke to its right begins one
                // further on. For the second cell of the top row those are columns 6 and 7.
                // value() and mid() give empty text past the end, which counts as no line.
                const QString across = lines.value(i + 2 + 2 * r), down = lines.value(i + 3 + 2 * r);
                loop[r][c] = (across.mid(3 + 4 * c, 1) == "─" ? 1 : 0) + (down.mid(2 + 4 * c, 1) == "│" ? 2 : 0);
            }
        loops.push_back(loop);
    }
    return loops;
}

TEST_F(CliExact, CountTellsNoneOneAndSeveralByExitCode)
{
    struct Case {
        const char *File;
        QStringList Options;
        int Code;
        QString Line;
    };
    // By default the count stops at two loops, enough to tell one from several. An empty 4 x 4
    // board has six, so a limit of 100 and --all both give the full number.
    const Case cases[] = {
        {"unique.kvz", {}, 0, "1 loop, unique"},
        {"beyond.kvz", {}, 0, "1 loop, unique"},
        {"open.kvz", {}, 1, "2 loops (stopped at the limit)"},
        {"open.kvz", {"--limit", "100"}, 1, "6 loops"},
        {"open.kvz", {"--all"}, 1, "6 loops"},
        {"unique.kvz", {"--all"}, 0, "1 loop, unique"},
        {"contradiction.kvz", {"--all"}, 2, "no loop"},
        {"contradiction.kvz", {}, 2, "no loop"},
        {"odd.kvz", {}, 2, "no loop"},
    };
    for (const Case &c : cases) {
        const TRun run = RunCli(QStringList{"count", Path(c.File)} + c.Options);
        EXPECT_EQ(run.Code, c.Code) << c.File;
        EXPECT_EQ(run.Out, Path(c.File) + ": " + c.Line + "\n");
        EXPECT_TRUE(run.Err.isEmpty()) << run.Err.toStdString();
    }
    // A limit of 1 is refused, since it could not show whether the loop is unique, and --all
    // contradicts any limit.
    for (const QStringList &args : {QStringList{"count", Path("missing.kvz")}, QStringList{"count", Path("badnumber.kvz")},
                                    QStringList{"count", Path("open.kvz"), "--limit", "1"},
                                    QStringList{"count", Path("open.kvz"), "--all", "--limit", "5"},
                                    QStringList{"count", Path("open.kvz"), "--limit", "x"}, QStringList{"count"}}) {
        const TRun run = RunCli(args);
        EXPECT_EQ(run.Code, 3) << args.join(' ').toStdString();
        EXPECT_EQ(run.Err.count('\n'), 1) << run.Err.toStdString();
        EXPECT_TRUE(run.Out.isEmpty()) << run.Out.toStdString();
    }
}

TEST_F(CliExact, CountShowDrawsLoopsThatKeepEveryRule)
{
    struct Case {
        const char *File;
        int Shown;
    };
    for (const Case &c : {Case{"twoloops.kvz", 2}, Case{"open.kvz", 2}, Case{"hard.kvz", 1}}) {
        const TRun run = RunCli({"count", "--show", Path(c.File)});
        TPuzzle board;
        ASSERT_TRUE(ReadPuzzle(Path(c.File), board));
        // The loops are read from the printed drawing, so the drawing itself is tested and not
        // only the count.
        const auto loops = LoopsShown(run.Out, board.GetRows(), board.GetCols());
        ASSERT_EQ(static_cast<int>(loops.size()), c.Shown) << run.Out.toStdString();
        for (const TIntGrid &loop : loops) {
            // ShowSolution puts the loop on the board as lines, and IsSolved then judges it by the
            // rules, independently of the counter that found it.
            board.SetSolution(loop);
            board.ShowSolution();
            EXPECT_TRUE(board.IsSolved(false)) << c.File << "\n" << run.Out.toStdString();
        }
        if (c.Shown == 2) {
            EXPECT_NE(loops[0], loops[1]) << c.File;
        }
    }
}

TEST_F(CliExact, CheckExactAddsVerdictAndGrade)
{
    // Level runs from 1, easy, to 4, expert; 5 stands for several loops and 0 for none.
    struct Case {
        const char *File;
        const char *Exact;
        const char *Grade;
        int Level;
        int Code; // still the solver's verdict
    };
    // hard.kvz and beyond.kvz have a unique loop but still give code 1, because the plain solver
    // does not finish them.
    const Case cases[] = {
        {"unique.kvz", "unique", "easy", 1, 0},          {"hard.kvz", "unique", "hard", 3, 1},
        {"beyond.kvz", "unique", "expert", 4, 1},        {"open.kvz", "several", "ambiguous", 5, 1},
        {"twoloops.kvz", "several", "ambiguous", 5, 1}, {"contradiction.kvz", "none", "none", 0, 2},
    };
    for (const Case &c : cases) {
        const TRun json = RunCli({"check", "--exact", "--json", Path(c.File)});
        EXPECT_EQ(json.Code, c.Code) << c.File;
        const QJsonObject report = JsonLine(json.Out);
        EXPECT_EQ(report["exact"].toString(), c.Exact) << c.File;
        EXPECT_EQ(report["grade"].toString(), c.Grade) << c.File;
        EXPECT_EQ(report["level"].toInt(), c.Level) << c.File;
        // A deep trial weighs as much as ten trial rounds: 3 rounds and 2 deep trials would make
        // an effort of 23.
        EXPECT_EQ(report["effort"].toInt(), report["trialRounds"].toInt() + 10 * report["deepTrials"].toInt());
        // Deep trials are counted for levels 3 and 4 only. An ambiguous board has none, although
        // it has the higher level number.
        EXPECT_EQ(report["deepTrials"].toInt() > 0, c.Level == 3 || c.Level == 4) << c.File;

        const TRun text = RunCli({"check", "--exact", Path(c.File)});
        // Levels 1 to 4 print number, name and effort. For the other two the line ends right after
        // the word, which the newline checks.
        const QString grade = c.Level >= 1 && c.Level <= 4
                                  ? QStringLiteral("%1 %2 (effort %3: ").arg(c.Level).arg(c.Grade).arg(report["effort"].toInt())
                                  : QString(c.Grade) + "\n";
        EXPECT_TRUE(text.Out.contains(QStringLiteral(", exact: %1, grade: %2").arg(c.Exact, grade)))
            << text.Out.toStdString();
    }
    // Grading is part of --exact; a plain check must not contain the field.
    EXPECT_FALSE(JsonLine(RunCli({"check", "--json", Path("hard.kvz")}).Out).contains("grade"));
}

TEST_F(CliExact, GenerateKeepsTryingUntilTheGradeIsMet)
{
    struct Case {
        const char *Asked;
        const char *Size;
        const char *Grade;
    };
    // A grade may be given by name or by number, and "beyond" also means expert.
    for (const Case &c : {Case{"easy", "6", "easy"}, Case{"2", "6", "medium"}, Case{"hard", "6", "hard"},
                          Case{"4", "10", "expert"}, Case{"beyond", "10", "expert"}}) {
        // The "hard" case overwrites the fixture's hard.kvz, and the last check of this test reads
        // that new file.
        const QString name = QStringLiteral("%1.kvz").arg(c.Asked);
        const TRun made = RunCli({"generate", c.Size, c.Size, "--grade", c.Asked, "--seed", "1", "-o", Path(name)});
        ASSERT_EQ(made.Code, 0) << made.Err.toStdString();
        const QJsonObject report = JsonLine(RunCli({"check", "--exact", "--json", Path(name)}).Out);
        EXPECT_EQ(report["grade"].toString(), c.Grade);
        EXPECT_TRUE(report["solutionValid"].toBool());
        EXPECT_EQ(report["exact"].toString(), "unique");
    }
    EXPECT_EQ(RunCli({"generate", "6", "6", "--grade", "5"}).Code, 3);
    // The same options without -o must print exactly the bytes that were written to the file.
    const TRun again = RunCli({"generate", "6", "6", "--grade", "hard", "--seed", "1"});
    EXPECT_EQ(again.Out.toUtf8(), ReadBytes(Path("hard.kvz")));
}

// The player's lines as the file stores them, read back in this process.
TPuzzle ReadBoard(const QString &path)
{
    TPuzzle board;
    EXPECT_TRUE(ReadPuzzle(path, board)) << path.toStdString();
    return board;
}

// Applied hint by hint from the circles alone: with crosses every inner side
// is hinted at most once, until the lines close the loop; by default a file
// without crosses gets lines only, one per cell, and a player who keeps only
// lines (the crosses stripped after each hint) gets the same.
TEST_F(CliExact, HintsLeadStepByStepToTheOneLoop)
{
    const QString path = Path("hard.kvz");
    const QByteArray before = ReadBytes(path);
    const TRun first = RunCli({"hint", path});
    ASSERT_EQ(first.Code, 0) << first.Err.toStdString();
    const QStringList lines = first.Out.trimmed().split('\n');
    // One line for the step and one for the reason.
    ASSERT_EQ(lines.size(), 2) << first.Out.toStdString();
    EXPECT_TRUE(lines[0].startsWith("row ")) << first.Out.toStdString();
    EXPECT_EQ(ReadBytes(path), before); // only --apply writes

    const TIntGrid loop = CountLoops(ReadBoard(path), 2, 1).Loops.front();
    struct Case {
        const char *Name;
        QStringList Options;
        bool StripCrosses;
        int Steps;
    };
    // A 6 x 6 board has 2 * 6 * 5 = 60 inner sides, the most steps possible with crosses. The loop
    // has one line for each of the 36 cells, the most when only lines are given.
    const Case cases[] = {{"crosses", {"--crosses"}, false, 60},
                          {"default", {}, false, 36},
                          {"lines kept only", {"--lines-only"}, true, 36}};
    for (const Case &c : cases) {
        // Each case starts from the untouched file, as the one before it left a finished board
        // behind.
        Write("hard.kvz", before);
        int applied = 0, lineSteps = 0;
        for (;; ++applied) {
            const TRun run = RunCli(QStringList{"hint", "--apply", "--json"} + c.Options + QStringList{path});
            const QJsonObject report = JsonLine(run.Out);
            if (report["solved"].toBool())
                break;
            ASSERT_EQ(run.Code, 0) << c.Name << run.Out.toStdString();
            // Stops the test if the hints repeat themselves and never reach a solved board.
            ASSERT_LT(applied, 60) << c.Name;
            const QJsonObject hint = report["hint"].toObject();
            // The output counts rows and columns from 1, the grid from 0.
            const int row = hint["row"].toInt() - 1, col = hint["col"].toInt() - 1;
            const bool right = hint["side"].toString() == "right";
            // The side written is the loop's, and nothing but it changed.
            TPuzzle board = ReadBoard(path);
            const TLineState state = board.Cell(row, col).GetSide(right ? sdRight : sdBottom);
            // In the loop grid, bit 1 is the line on the right and bit 2 the line below, so a cell
            // of 3 has both. The side written must agree with that bit whether it is a line or a
            // cross.
            EXPECT_EQ(state == lsLine, (loop[row][col] & (right ? 1 : 2)) != 0) << run.Out.toStdString();
            EXPECT_EQ(state, hint["state"].toString() == "line" ? lsLine : lsNone);
            EXPECT_FALSE(hint["why"].toString().isEmpty());
            lineSteps += state == lsLine;
            // Each side that a hint rests on must be a cross.
            for (const QJsonValue cross : hint["restsOn"].toArray())
                EXPECT_EQ(cross["state"].toString(), "none") << c.Name;
            if (c.StripCrosses) {
                // The lines found so far must stay in the saved file, or the next hint would begin
                // again from the circles.
                ForgetCrosses(board);
                TStrings kept;
                board.WriteToLines(kept, true);
                Write("hard.kvz", QByteArray::fromStdString(kept.Text()));
            }
        }
        EXPECT_LE(applied, c.Steps) << c.Name;
        EXPECT_EQ(lineSteps, 36) << c.Name;
        // More steps than lines means that some steps were crosses, which may happen only when
        // they are asked for.
        EXPECT_EQ(applied > lineSteps, c.Options.contains("--crosses")) << c.Name;
        TPuzzle board = ReadBoard(path);
        EXPECT_TRUE(board.IsSolved(false)) << c.Name;
        // The circles and every line before the progress are as they were.
        const QByteArray after = ReadBytes(path);
        // Everything before [END] must be unchanged, so the progress was added and nothing else
        // rewritten.
        EXPECT_TRUE(after.startsWith(before.left(before.indexOf("[END]")))) << c.Name;
        EXPECT_TRUE(after.contains("[PROGRESS]\r\n")) << c.Name;
    }
    EXPECT_EQ(RunCli({"hint", "--lines-only", "--crosses", path}).Code, 3);
}

TEST_F(CliExact, HintSaysWhereTheReasoningStops)
{
    // Hints are applied until one gives another code than 0. By default they are lines only, and a
    // 6 x 6 loop has 36, so the bound ends a run that makes no headway.
    for (int applied = 0; RunCli({"hint", "--apply", Path("beyond.kvz")}).Code == 0; ++applied)
        ASSERT_LT(applied, 36);
    const TRun text = RunCli({"hint", Path("beyond.kvz")});
    EXPECT_EQ(text.Code, 1);
    EXPECT_EQ(text.Out, "the reasoning finds no next step here; the loop is unique\n");
    const QJsonObject report = JsonLine(RunCli({"hint", "--json", Path("beyond.kvz")}).Out);
    // The JSON carries the same sentence as the text, and a fixed word in "reason" that a script
    // can test.
    EXPECT_EQ(report["message"].toString(), "the reasoning finds no next step here; the loop is unique");
    EXPECT_EQ(report["reason"].toString(), "no-next-step");
    EXPECT_EQ(report["exitCode"].toInt(), 1);
}

TEST_F(CliExact, HintListsMistakesAndRejectsBrokenProgress)
{
    struct Case {
        const char *Progress;
        int Code;
        QStringList Out;
    };
    // Digits are three times the right side plus the side below, with 1 a cross and 2 a line. 7 =
    // 3 * 2 + 1 is a right line with a wrong cross below, and 8 = 3 * 2 + 2 adds a wrong line
    // below. In 872 over 660 the whole rim is drawn.
    const Case cases[] = {
        {"780\n000\n", 2, {"row 1, column 1: the cross below is wrong", "row 1, column 2: the line below is wrong"}},
        {"600\n000\n", 0, {"row 1, column 1: draw the line below."}},
        {"872\n660\n", 0, {"the loop is complete"}},
        {"862\n660\n", 0, {"the loop is complete"}}, // lines only
    };
    for (const Case &c : cases) {
        Write("player.kvz", Crlf(kRimHead) + Crlf(kRimSolution) + Crlf(QByteArray("[PROGRESS]\n") + c.Progress) +
                                Crlf("[END]\n"));
        const TRun run = RunCli({"hint", Path("player.kvz")});
        EXPECT_EQ(run.Code, c.Code) << c.Progress;
        for (const QString &line : c.Out)
            EXPECT_TRUE(run.Out.contains(line)) << c.Progress << "\n" << run.Out.toStdString();
    }

    // A line off the board, in any file, is bad input: one line, no hint.
    Write("outer.kvz", Crlf(kRimHead) + Crlf("[PROGRESS]\n666\n000\n[END]\n"));
    const TRun outer = RunCli({"hint", Path("outer.kvz")});
    EXPECT_EQ(outer.Code, 3);
    EXPECT_EQ(outer.Err.count('\n'), 1);
    EXPECT_TRUE(outer.Err.contains("row 1, column 3")) << outer.Err.toStdString();
    EXPECT_TRUE(outer.Out.isEmpty());

    // Three lines in a cell of a board with several loops: the rule, not a crash.
    Write("three.kvz", Crlf("[BASIC]\nRows=3\nColumns=4\nKind=Black & White\n[CONDITIONS]\n----\n----\n----\n"
                            "[PROGRESS]\n0000\n0880\n0000\n[END]\n"));
    const TRun three = RunCli({"hint", Path("three.kvz")});
    EXPECT_EQ(three.Code, 2);
    EXPECT_TRUE(three.Out.contains("several loops fit the circles")) << three.Out.toStdString();
    EXPECT_TRUE(three.Out.contains("gets more than two lines")) << three.Out.toStdString();

    const TRun none = RunCli({"hint", "--apply", Path("contradiction.kvz")});
    EXPECT_EQ(none.Code, 2);
    EXPECT_TRUE(none.Out.contains("no loop fits the circles"));
    // With no loop there is nothing to hint, so --apply must leave the file without a progress
    // section.
    EXPECT_FALSE(ReadBytes(Path("contradiction.kvz")).contains("[PROGRESS]"));
}

TEST_F(CliExact, HintRevealShowsASideOfTheLoopWhereReasoningStops)
{
    // The expert board followed hint by hint as far as reasoning goes.
    TPuzzle board = ReadBoard(QStringLiteral(KELVO_PUZZLES_DIR "/4-expert/08x08-01.kvz"));
    // Each step must be applied before the next is sought, since NextStep reasons from the state
    // of the board. The loop ends when it finds no step.
    for (TNextStep next = NextStep(board, rdDeep); next.Step; next = NextStep(board, rdDeep))
        ApplyStep(board, *next.Step);
    // Makes sure that the reasoning really stopped short; on a finished board there would be
    // nothing to reveal.
    ASSERT_FALSE(board.IsSolved(false));
    TStrings lines;
    board.WriteToLines(lines, true);
    lines.SaveToFile(Path("stuck.kvz").toStdString());

    const TRun stuck = RunCli({"hint", Path("stuck.kvz")});
    EXPECT_EQ(stuck.Code, 1) << stuck.Out.toStdString();
    const TRun shown = RunCli({"hint", "--reveal", "--apply", "--json", Path("stuck.kvz")});
    ASSERT_EQ(shown.Code, 0) << shown.Out.toStdString();
    const QJsonObject side = JsonLine(shown.Out)["revealed"].toObject();
    const int row = side["row"].toInt() - 1, col = side["col"].toInt() - 1;
    const bool right = side["side"].toString() == "right";
    const TIntGrid loop = CountLoops(board, 2, 1).Loops.front();
    const TLineState written = ReadBoard(Path("stuck.kvz")).Cell(row, col).GetSide(right ? sdRight : sdBottom);
    // `board` still holds the state before the command ran, so this shows that the revealed side
    // was undecided and not one already known.
    EXPECT_EQ(board.Cell(row, col).GetSide(right ? sdRight : sdBottom), lsUnknown);
    // Revealed sides come from the loop itself, so a cross must be as right as a line.
    EXPECT_EQ(written, (loop[row][col] & (right ? 1 : 2)) != 0 ? lsLine : lsNone);
    EXPECT_EQ(written, side["state"].toString() == "line" ? lsLine : lsNone);
    EXPECT_EQ(RunCli({"hint", Path("stuck.kvz")}).Code, 0); // reasoning goes on
}

TEST_F(CliExact, ExplainGroupsTheStepsAndNamesTheLevel)
{
    QTemporaryDir pictures;
    const TRun run = RunCli({"explain", "--png", pictures.path(), Path("hard.kvz")});
    EXPECT_EQ(run.Code, 0) << run.Err.toStdString();
    EXPECT_TRUE(run.Out.endsWith("level 3, hard.\n")) << run.Out.toStdString();
    // Without the multiline option, ^ would match only at the start of the whole output.
    const int groups = run.Out.count(QRegularExpression("^Group \\d+: ", QRegularExpression::MultilineOption));
    // One numbered step for each of the 60 inner sides of a 6 x 6 board.
    EXPECT_EQ(run.Out.count(QRegularExpression("^  \\d+\\. ", QRegularExpression::MultilineOption)), 60);
    // A deep trial opens a group and lists its chain under it, as many
    // deductions as its sentence counts.
    const QRegularExpressionMatch deep =
        QRegularExpression("Trying the other value.*?(\\d+) deductions follow.*\n((?:       \\(\\d+\\) .*\n)+)")
            .match(run.Out);
    // The captures below are empty without a match, so this has to hold first.
    ASSERT_TRUE(deep.hasMatch()) << run.Out.toStdString();
    // The second capture is the block of numbered deductions, one to a line, so its newlines give
    // their number.
    EXPECT_EQ(deep.captured(2).count('\n'), deep.captured(1).toInt());
    const int deepSteps = run.Out.count(QRegularExpression("^  \\d+\\. .*Trying the other value",
                                                           QRegularExpression::MultilineOption));
    // Each deep trial opens a group, and at most two more groups may come without one.
    EXPECT_LE(groups, deepSteps + 2);
    EXPECT_EQ(run.Out.count(": a deep trial, and what follows"), deepSteps);
    const QStringList files = QDir(pictures.path()).entryList({"group-*.png"});
    EXPECT_EQ(files.size(), groups);
    // entryList sorts by name and the numbers are padded with zeros, so the last name is the final
    // picture.
    const QImage last(QDir(pictures.path()).filePath(files.last()));
    // Six cells of 30 pixels and a margin of 8 on each side make 196.
    EXPECT_EQ(last.width(), 6 * 30 + 2 * 8);

    const TRun expert = RunCli({"explain", Path("beyond.kvz")});
    EXPECT_EQ(expert.Code, 1);
    EXPECT_TRUE(expert.Out.endsWith(": level 4, expert.\n")) << expert.Out.toStdString();
    EXPECT_EQ(RunCli({"explain", "--png", Path("missing"), Path("hard.kvz")}).Code, 3);
}

// One line of index.tsv. The seed stays text, because it is both searched for in the command and
// turned into a number.
struct TIndexRow {
    QString File;
    int Rows = 0, Cols = 0, Circles = 0, Level = 0, Effort = 0;
    QString Symmetry, Exact, Seed, Command;
};

std::vector<TIndexRow> ReadIndex(const QDir &folder)
{
    std::vector<TIndexRow> rows;
    QFile file(folder.filePath("index.tsv"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    // Fixes the order of the columns, which the fields below are read by.
    EXPECT_EQ(lines.value(0), "file\tsize\tcircles\tsymmetry\tlevel\teffort\texact\tseed\tcommand");
    for (const QString &line : lines.mid(1)) {
        // value() gives empty text for a missing field, so a short line is reported by the check
        // on the count and then filled with zeros instead of reading past the end.
        const QStringList f = line.split('\t');
        EXPECT_EQ(f.size(), 9) << line.toStdString();
        TIndexRow row;
        row.File = f.value(0);
        // A size of 6x10 splits at the x into 6 rows and 10 columns.
        row.Rows = f.value(1).section('x', 0, 0).toInt();
        row.Cols = f.value(1).section('x', 1, 1).toInt();
        row.Circles = f.value(2).toInt();
        row.Symmetry = f.value(3);
        row.Level = f.value(4).toInt();
        row.Effort = f.value(5).toInt();
        row.Exact = f.value(6);
        row.Seed = f.value(7);
        row.Command = f.value(8);
        rows.push_back(row);
    }
    return rows;
}

// Ignores the colour, since symmetry concerns only where the circles stand.
bool HasCircle(const TPuzzle &p, int r, int c) { return p.Cell(r, c).GetCircle() != ckNone; }

// The sanitizers make solving many times slower: under them the loops are
// counted and the levels checked on every third puzzle, deep ones up to 10 x 10.
#ifdef __SANITIZE_ADDRESS__
constexpr std::size_t kSolveEvery = 3;
constexpr int kDeepGradeCells = 100;
#else
constexpr std::size_t kSolveEvery = 1;
constexpr int kDeepGradeCells = 256;
#endif

// Every bundled puzzle is in the index, stores the one loop that fits its
// circles, and has the level the index gives. Deep solves run only up to
// 16 x 16; the larger hard and expert boards are checked to be beyond the
// plain solver.
// Every bundled puzzle is a puzzle of its own: no two share their circles,
// their loop or their seed, and the seed in the index draws the stored loop
// (so the index's command makes the file again).
TEST(CliCollection, NoTwoBundledPuzzlesShareCirclesLoopOrSeed)
{
    const QDir folder(QStringLiteral(KELVO_PUZZLES_DIR));
    // The maps lead from a puzzle's circles, loop or seed to the first file that had them, so a
    // failure can name both files.
    std::map<std::string, QString> byCircles, byLoop;
    std::map<QString, QString> bySeed;
    for (const TIndexRow &row : ReadIndex(folder)) {
        SCOPED_TRACE(row.File.toStdString());
        TPuzzle puzzle;
        ASSERT_TRUE(ReadPuzzle(folder.filePath(row.File), puzzle));
        // Without the size in front, the digits of a 6 x 10 and a 10 x 6 loop could be equal
        // although the boards differ.
        const std::string size = std::to_string(row.Rows) + "x" + std::to_string(row.Cols) + ":";
        std::string loop = size;
        for (const auto &cells : puzzle.GetSolution())
            for (int cell : cells)
                loop += std::to_string(cell);
        // emplace leaves an existing entry alone and returns it with false, so `first` then points
        // to the earlier file.
        const auto circles = byCircles.emplace(size + CirclesPicture(puzzle), row.File);
        EXPECT_TRUE(circles.second) << "the circles of " << circles.first->second.toStdString();
        const auto drawn = byLoop.emplace(loop, row.File);
        EXPECT_TRUE(drawn.second) << "the loop of " << drawn.first->second.toStdString();
        const auto seed = bySeed.emplace(row.Seed, row.File);
        EXPECT_TRUE(seed.second) << "the seed of " << seed.first->second.toStdString();
        // The spaces on both sides keep seed 10 from matching in a command that has 101.
        EXPECT_TRUE(row.Command.contains(" --seed " + row.Seed + " ")) << row.Command.toStdString();
        TPuzzle fromSeed;
        fromSeed.SetSize(row.Rows, row.Cols);
        ASSERT_TRUE(DrawRandomLoop(fromSeed, row.Seed.toUInt()));
        fromSeed.StoreSolution();
        EXPECT_EQ(fromSeed.GetSolution(), puzzle.GetSolution());
    }
    EXPECT_GE(bySeed.size(), 200u);
}

TEST(CliCollection, TheIndexDescribesEveryBundledPuzzle)
{
    const QDir folder(QStringLiteral(KELVO_PUZZLES_DIR));
    const std::vector<TIndexRow> index = ReadIndex(folder);
    ASSERT_GE(index.size(), 200u);
    QStringList indexed, bundled;
    for (const TIndexRow &row : index)
        indexed << row.File;
    // Unlike entryList, this goes into the subfolders, where the puzzles of the levels lie.
    QDirIterator it(folder.path(), {"*.kvz"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        bundled << folder.relativeFilePath(it.next());
    indexed.sort();
    bundled.sort();
    // Comparing sorted lists finds a file without an index row, a row without a file and a row
    // given twice.
    EXPECT_EQ(indexed, bundled);

    std::map<std::pair<int, int>, std::set<int>> levelsBySize;
    std::set<QString> symmetries;
    for (std::size_t i = 0; i < index.size(); ++i) {
        const TIndexRow &row = index[i];
        SCOPED_TRACE(row.File.toStdString());
        levelsBySize[{row.Rows, row.Cols}].insert(row.Level);
        symmetries.insert(row.Symmetry);
        TPuzzle puzzle;
        ASSERT_TRUE(ReadPuzzle(folder.filePath(row.File), puzzle));
        EXPECT_EQ(puzzle.GetRows(), row.Rows);
        EXPECT_EQ(puzzle.GetCols(), row.Cols);
        EXPECT_EQ(puzzle.CircleCount(), row.Circles);
        EXPECT_TRUE(row.Command.endsWith(" -o Puzzles/" + row.File));
        ASSERT_TRUE(puzzle.GetHasSolution());
        // The solution is shown on a copy, so `puzzle` stays as it was read for the counting and
        // grading below.
        TPuzzle shown = puzzle;
        shown.ClearLines();
        shown.ShowSolution();
        EXPECT_TRUE(shown.IsSolved(false));
        EXPECT_EQ(row.Exact, "unique");
        // The checks above run for every puzzle; the slow ones below only for some. With a step of
        // 3 those are rows 0, 3, 6 and so on.
        if (i % kSolveEvery != 0)
            continue;
        const TLoopCount loops = CountLoops(puzzle, 2, 1);
        // front() on the next line needs at least one loop, so this must be an assertion.
        ASSERT_EQ(loops.Count, 1);
        EXPECT_EQ(loops.Loops.front(), puzzle.GetSolution());
        // Hints and checks read the loop that deep solving draws, or that
        // the count finds within what it decided: the same one.
        const TLoopCount deduced = CountPuzzleLoops(puzzle);
        EXPECT_EQ(deduced.Count, 1);
        EXPECT_EQ(deduced.Stopped, csNone);
        EXPECT_EQ(deduced.Loops, loops.Loops);

        for (int r = 0; r < row.Rows; ++r)
            for (int c = 0; c < row.Cols; ++c) {
                if (row.Symmetry != "none") {
                    EXPECT_EQ(HasCircle(puzzle, r, c), HasCircle(puzzle, row.Rows - 1 - r, row.Cols - 1 - c));
                }
                // These boards also went through the half-turn check above, as two quarter turns
                // make a half turn.
                if (row.Symmetry == "quarter") {
                    EXPECT_EQ(HasCircle(puzzle, r, c), HasCircle(puzzle, c, row.Rows - 1 - r));
                }
            }

        EXPECT_EQ(RingRulesFinish(puzzle), row.Level == lvEasy);
        // The solution shown earlier has to go first, or Solve would start from a finished board.
        shown.ClearLines();
        // Solve must stand on the left, because IsSolved judges the lines it has drawn. The two
        // together hold exactly for the easy and medium levels.
        EXPECT_EQ(shown.Solve(false) && shown.IsSolved(false), row.Level <= lvMedium);
        // Easy and medium boards are graded at any size; harder ones need deep trials and are
        // graded only up to the cell limit.
        if (row.Level <= lvMedium || row.Rows * row.Cols <= kDeepGradeCells) {
            const TLevelReport report = GradeLevel(puzzle, loops.Count);
            EXPECT_EQ(report.Level, row.Level);
            EXPECT_EQ(report.Effort(), row.Effort);
        }
    }
    for (const auto &[size, levels] : levelsBySize) {
        if (size.first < 10)
            continue;
        // Boards of up to 144 cells, such as 12 x 12, must offer levels 1 to 4; larger ones, such
        // as 16 x 16 with 256 cells, only 2 to 4. Sizes with fewer than ten rows are not held to
        // this.
        for (int level = size.first * size.second <= 144 ? 1 : 2; level <= 4; ++level)
            EXPECT_TRUE(levels.count(level)) << size.first << "x" << size.second << " lacks level " << level;
    }
    // Equality of the sets means that each kind occurs in the collection and that the index uses
    // no other word.
    EXPECT_EQ(symmetries, (std::set<QString>{"none", "half", "quarter"}));

    // The command line says the same.
    const TRun run = RunCli({"check", "--exact", "--json", folder.filePath("3-hard/10x10-01.kvz"),
                             folder.filePath("4-expert/10x10-01.kvz")});
    const QStringList reports = run.Out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(JsonLine(reports[0])["level"].toInt(), 3);
    EXPECT_EQ(JsonLine(reports[1])["level"].toInt(), 4);
}

} // namespace
