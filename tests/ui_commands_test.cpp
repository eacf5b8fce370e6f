/*
 * Exercises the file, mode and solution commands from the user's end: actions, drags and clicks go
 * in, and the checks read the bytes on disk, the caption, the status panels and the recorded
 * dialogs. Completing the loop in play mode is itself a trigger, as it raises a save prompt whose
 * wording and outcome depend on whether the puzzle already has a file. Tests therefore queue their
 * answers before the action that uses them. Files go to temporary folders, or to a small tmpfs for
 * the full-disk case.
 */
#include "support/scratch_disk.h"
#include "support/window_fixture.h"

#include "ui/save_start.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <unistd.h>

namespace {

// In the "title|text" form of the recorded questions. The blanks and the tab belong to the text
// and are compared exactly.
const std::string kAskPuzzle = "Find solution!|            Save puzzle and solution?";
const std::string kAskSolution = "Find solution!|\t   Save solution?";
// In a solution digit, 1 is a line to the right and 2 a line down. The rim of a 2 x 2 board is 3
// at the top left (both), 2 at the top right, 1 at the bottom left and 0 at the bottom right,
// giving the rows 32 and 10.
const char *const kSolvedTwoByTwo =
    "[BASIC]\r\nRows=2\r\nColumns=2\r\nKind=Black & White\r\n[CONDITIONS]\r\n--\r\n--\r\n"
    "[SOLUTION]\r\n32\r\n10\r\n[END]\r\n";

class CommandTest : public WindowTest {
protected:
    QTemporaryDir Dir;

    std::string PathOf(const char *name) const { return Dir.filePath(name).toStdString(); }
    static std::string Read(const std::string &path)
    {
        QFile file(QString::fromStdString(path));
        // The marker keeps a file that cannot be opened distinct from an empty one, and shows up
        // in the failure text.
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<missing>";
    }
    static void Write(const std::string &path, const std::string &text)
    {
        QFile file(QString::fromStdString(path));
        // A fatal assertion needs a function returning void, and it leaves only this helper; the
        // calling test goes on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
    }
    // A 2 x 2 board whose loop is completed by four drags.
    void SolveTwoByTwo()
    {
        MakeBoard(Puzzle, 2, 2);
        Form.RefreshMainWindow();
        // The release of the fourth drag closes the loop and raises the save prompt, so the
        // answers must be queued before this helper is called.
        DragLoop(RimLoop(2, 2));
    }
};

TEST_F(CommandTest, SolvedWithoutFileAsksForNameAndSaves)
{
    const std::string path = PathOf("first.kvz");
    Dialogs.OkAnswers = {true};
    Dialogs.SaveFiles = {path};
    SolveTwoByTwo();
    EXPECT_EQ(Dialogs.Questions, std::vector<std::string>{kAskPuzzle});
    EXPECT_EQ(Read(path), kSolvedTwoByTwo);
    EXPECT_EQ(Form.GetFileName(), path);
    EXPECT_EQ(Caption(), "Black & White - first.kvz");
    EXPECT_EQ(Status(2), "Solution");
    EXPECT_TRUE(Ui.ShowSolution()->isEnabled());
}

TEST_F(CommandTest, SolvedWithFileReplacesItWithoutDialog)
{
    const std::string path = PathOf("mine.kvz");
    Write(path, "old");
    // With a file name set, the prompt asks about the solution only and writes to that file
    // without a Save dialog.
    Form.SetFileName(path);
    Dialogs.OkAnswers = {true};
    SolveTwoByTwo();
    EXPECT_EQ(Dialogs.Questions, std::vector<std::string>{kAskSolution});
    EXPECT_EQ(Dialogs.SaveDialogs, 0);
    EXPECT_EQ(Read(path), kSolvedTwoByTwo);
    EXPECT_EQ(Form.GetFileName(), path);
}

TEST_F(CommandTest, CancelledPromptStillStoresSolutionAndAsksAgain)
{
    const std::string path = PathOf("mine.kvz");
    Write(path, "old");
    Form.SetFileName(path);
    // No answer is queued, so the prompt is cancelled.
    SolveTwoByTwo();
    EXPECT_EQ(Read(path), "old");
    EXPECT_EQ(Status(2), "Solution");
    EXPECT_TRUE(Ui.ShowSolution()->isEnabled());
    // The solution is kept in the puzzle although the file was left alone.
    EXPECT_EQ(Puzzle.GetSolution(), (TIntGrid{{3, 2}, {1, 0}}));

    // Every further release on the solved board asks again, wherever it is.
    QTest::mouseClick(Board(), Qt::LeftButton, {}, {1, 1});
    EXPECT_EQ(Dialogs.Questions.size(), 2u);

    // Show Solution after clearing puts the loop back; the next click asks again.
    Ui.Reset()->trigger();
    Ui.ShowSolution()->trigger();
    EXPECT_EQ(Puzzle.Cell(0, 0).GetSide(sdRight), lsLine);
    // No line changes are needed to raise the prompt: a release with another button does it too,
    // because the board is solved again.
    Click(0, 0, Qt::MiddleButton);
    EXPECT_EQ(Dialogs.Questions.size(), 3u);
}

TEST_F(CommandTest, SaveAndOpenRoundTrip)
{
    const std::string plain = PathOf("plain.kvz"), progress = PathOf("progress.kvz");
    Puzzle.Cell(0, 0).SetCircle(ckBlack);
    Drag(1, 0, 1, 2);
    Dialogs.SaveFiles = {plain, progress};
    Ui.Save1()->trigger();
    Ui.SaveProgress1()->trigger();
    EXPECT_EQ(Read(plain).find("[PROGRESS]"), std::string::npos);
    // A line is recorded with the cell on its left: the drag over columns 0 to 2 of the second row
    // changes the digits of columns 0 and 1 and leaves column 2 at 0.
    EXPECT_NE(Read(progress).find("[PROGRESS]\r\n000000\r\n660000\r\n"), std::string::npos) << Read(progress);
    EXPECT_EQ(Caption(), "Black & White - progress.kvz");

    // Clearing the board first means that the lines checked below can only come from the file.
    Ui.EditPlay()->trigger(); // edit mode, lines gone
    Dialogs.OpenFiles = {progress};
    Ui.Open1()->trigger();
    EXPECT_EQ(Form.GetFileName(), progress);
    EXPECT_EQ(Status(1), "Play");
    EXPECT_EQ(Puzzle.Cell(0, 0).GetCircle(), ckBlack);
    EXPECT_EQ(Puzzle.Cell(1, 1).GetSide(sdRight), lsLine);
    EXPECT_EQ(Between(1, 1, 1, 2), clBlue);
    EXPECT_TRUE(Dialogs.Errors.empty());
}

TEST_F(CommandTest, SaveDialogsTitleThemselvesAndStartBesideTheCurrentFile)
{
    const std::string path = PathOf("mine.kvz");
    Dialogs.SaveFiles = {path};
    Ui.Save1()->trigger();
    Ui.SaveProgress1()->trigger(); // cancelled
    Dialogs.OkAnswers = {true};
    // Without this reset the solved prompt would write straight to mine.kvz and never ask for a
    // Save dialog.
    Form.SetFileName(kUnknownFileName);
    SolveTwoByTwo(); // the solved prompt's dialog, cancelled

    ASSERT_EQ(Dialogs.SaveSettings.size(), 3u);
    const TFileDialogSettings &first = Dialogs.SaveSettings[0], &second = Dialogs.SaveSettings[1];
    EXPECT_EQ(first.Title, "Save Puzzle");
    EXPECT_TRUE(first.InitialFile.empty()) << first.InitialFile;
    EXPECT_NE(first.InitialDir, "Puzzles") << "an absolute folder that exists";
    EXPECT_TRUE(QDir(QString::fromStdString(first.InitialDir)).exists()) << first.InitialDir;
    EXPECT_EQ(second.Title, "Save Progress");
    // The first save made mine.kvz the current file, so the second dialog starts in its folder
    // with its name filled in.
    EXPECT_EQ(second.InitialDir, Dir.path().toStdString());
    EXPECT_EQ(second.InitialFile, "mine.kvz");
    EXPECT_EQ(Dialogs.SaveSettings[2].Title, "Save Puzzle");
    EXPECT_EQ(second.DefaultExt, "kvz");
    EXPECT_EQ(second.Filter, "puzzle|*.kvz|All|*.*");
}

TEST(SaveDialogStart, PicksTheFirstFolderThatExists)
{
    QTemporaryDir root;
    const std::string base = root.path().toStdString();
    for (const char *folder : {"game", "game/Puzzles", "plain", "docs", "home", "filed"})
        ASSERT_TRUE(QDir(root.path()).mkpath(folder));
    QFile blocker(root.filePath("filed/Puzzles")); // a file where the folder would be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    struct Case {
        const char *Name;
        std::string File, WorkingDir, Documents;
        TSaveStart Want;
    };
    const std::string docs = base + "/docs", home = base + "/home";
    // The rows walk down the order of preference: the current file's folder, Puzzles in the
    // working folder, documents, home. A file name is proposed only with its own folder; once that
    // folder is gone, the name is dropped too.
    const Case cases[] = {
        {"the current file's folder and name", base + "/plain/a.kvz", base + "/game", docs, {base + "/plain", "a.kvz"}},
        {"a file whose folder is gone", base + "/gone/a.kvz", base + "/game", docs, {base + "/game/Puzzles", ""}},
        {"no file: Puzzles in the working folder", "Unknown", base + "/game", docs, {base + "/game/Puzzles", ""}},
        {"no Puzzles folder: documents", "Unknown", base + "/plain", docs, {docs, ""}},
        {"Puzzles is a file: documents", "Unknown", base + "/filed", docs, {docs, ""}},
        {"no documents folder: home", "Unknown", base + "/plain", base + "/nodocs", {home, ""}},
        {"no documents location at all: home", "Unknown", base + "/plain", "", {home, ""}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SaveDialogStart(c.File, c.WorkingDir, c.Documents, home), c.Want)
            << c.Name << ": " << SaveDialogStart(c.File, c.WorkingDir, c.Documents, home).Folder;
}

TEST_F(CommandTest, RejectedOrBrokenFileChangesNothing)
{
    const std::string rejected = PathOf("rejected.kvz"), broken = PathOf("broken.kvz");
    // The unknown kind gets this file turned down without a message, while the "x" in the next one
    // fails as a number and is reported.
    Write(rejected, "[BASIC]\r\nRows=2\r\nColumns=2\r\nKind=unknown\r\n[CONDITIONS]\r\n--\r\n--\r\n[END]\r\n");
    Write(broken, "[BASIC]\r\nRows=2\r\nColumns=2\r\nKind=Black & White\r\n[CONDITIONS]\r\n-x\r\n--\r\n[END]\r\n");
    // Gives the board some lines to lose, so that a failed open that touched it would show.
    Drag(0, 0, 0, 5);
    const std::string sides = SidesPicture(Puzzle);

    Dialogs.OpenFiles = {rejected, broken, PathOf("missing.kvz")};
    for (int i = 0; i < 3; ++i)
        Ui.Open1()->trigger();

    EXPECT_EQ(SidesPicture(Puzzle), sides);
    EXPECT_EQ(Form.GetFileName(), "Unknown");
    EXPECT_EQ(Caption(), "Black & White - Unknown");
    EXPECT_EQ(Status(0), "6x6");
    // Three opens but two messages: one for the broken file and one for the missing file.
    ASSERT_EQ(Dialogs.Errors.size(), 2u) << "a rejected file shows no message";
    EXPECT_EQ(Dialogs.Errors[0], "Kelvo|'x' is not a valid integer value.");
    // rfind with position 0 tests for a prefix. Of this message only the title and the closing
    // full stop are checked, not the wording between.
    EXPECT_EQ(Dialogs.Errors[1].rfind("Kelvo|", 0), 0u);
    EXPECT_EQ(Dialogs.Errors[1].back(), '.');
}

TEST_F(CommandTest, FailedSaveKeepsFileName)
{
    Dialogs.SaveFiles = {PathOf("no/such/folder/x.kvz")};
    Ui.Save1()->trigger();
    EXPECT_EQ(Dialogs.Errors.size(), 1u);
    EXPECT_EQ(Form.GetFileName(), "Unknown");
}

TEST_F(CommandTest, SaveOnAFullDiskShowsTheErrorAndChangesNothing)
{
    TScratchDisk disk;
    // The skip returns from the function it stands in, so it has to be in the test body itself and
    // not in a helper.
    SKIP_WITHOUT_SCRATCH_DISK(disk);
    const std::string path = disk.PathOf("mine.kvz");
    // The old content must be in place before the disk is filled, or there would be no room for
    // it.
    Write(path, "old");
    disk.Fill();
    Form.SetFileName(path);
    Form.RefreshMainWindow();
    const std::string caption = Caption();

    // Two names for the two Save dialogs. The solved prompt below uses the current file instead,
    // which makes three failed writes and three equal errors.
    Dialogs.SaveFiles = {path, path};
    Ui.Save1()->trigger();
    Ui.SaveProgress1()->trigger();
    Dialogs.OkAnswers = {true};
    SolveTwoByTwo(); // the solved prompt saves to the current file

    const std::string error = "Kelvo|Cannot write file \"" + path + "\". No space left on device.";
    EXPECT_EQ(Dialogs.Errors, std::vector<std::string>(3, error));
    EXPECT_EQ(Read(path), "old");
    EXPECT_EQ(Form.GetFileName(), path);
    EXPECT_EQ(Caption(), caption);
}

TEST_F(CommandTest, FileNamesAreTheBytesGivenEvenWhenNotUtf8)
{
    // The byte 0xff never occurs in valid UTF-8, so converting this name to text and back would
    // lose it.
    const std::string path = Dir.path().toStdString() + "/bad\xff.kvz";
    Dialogs.SaveFiles = {path};
    Puzzle.Cell(0, 0).SetCircle(ckBlack);
    Ui.Save1()->trigger();
    Dialogs.OpenFiles = {path};
    // Differs from what was saved, so the black circle seen after opening must have come from the
    // file.
    Puzzle.Cell(0, 0).SetCircle(ckNone);
    Ui.Open1()->trigger();
    EXPECT_TRUE(Dialogs.Errors.empty()) << Dialogs.Errors.front();
    EXPECT_EQ(Puzzle.Cell(0, 0).GetCircle(), ckBlack);
    EXPECT_EQ(Form.GetFileName(), path);
    // Qt cannot list such a name (nor remove it with the folder): ask the system.
    EXPECT_EQ(unlink(path.c_str()), 0);
}

TEST_F(CommandTest, ModeSwitchForgetsSolutionAndFileName)
{
    Dialogs.OkAnswers = {true};
    Dialogs.SaveFiles = {PathOf("solved.kvz")};
    SolveTwoByTwo();
    ASSERT_EQ(Status(2), "Solution");

    Ui.EditPlay()->trigger();
    EXPECT_EQ(Status(1), "Edit");
    EXPECT_EQ(Status(2), "No solution");
    EXPECT_EQ(Ui.EditPlay()->text(), "Play");
    EXPECT_EQ(Caption(), "Black & White - Unknown");
    EXPECT_FALSE(Ui.Save1()->isEnabled());
    EXPECT_FALSE(Ui.SaveProgress1()->isEnabled());
    EXPECT_FALSE(Ui.Reset()->isEnabled());
    EXPECT_FALSE(Ui.ShowSolution()->isEnabled());
    // The lines went with the switch, so the loop below is drawn from nothing.
    EXPECT_EQ(Puzzle.Cell(0, 0).GetSide(sdRight), lsUnknown);

    // Completing the loop in edit mode raises no prompt.
    DragLoop(RimLoop(2, 2));
    // Still the one question from solving in play mode.
    EXPECT_EQ(Dialogs.Questions.size(), 1u);

    Ui.EditPlay()->trigger();
    EXPECT_EQ(Status(1), "Play");
    EXPECT_EQ(Ui.EditPlay()->text(), "Edit");
    // The loop completed in edit mode does not count as a solution after the return to play.
    EXPECT_EQ(Status(2), "No solution");
    EXPECT_TRUE(Ui.Save1()->isEnabled());
}

} // namespace
