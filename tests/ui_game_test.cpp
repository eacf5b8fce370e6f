/*
 * Drives the game commands through the real main window: undo and redo, hints and checks, random
 * puzzles and the puzzle collection. Hints, checks and random puzzles are worked out in the
 * background, so a test starts one, lets the event loop run until it is no longer busy, and then
 * reads the panel and the board. kelvo-cli serves as a second opinion, whose hints and generated
 * files must agree with the window's. The collection tests send the player's record to a temporary
 * data folder and read it back through a second window or a separate TCollection.
 */
#include "support/collection_browser.h"
#include "support/window_fixture.h"

#include "reasoning/reasoning.h"
#include "reasoning/reveal.h"
#include "ui/collection.h"
#include "game/game.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <sys/resource.h>

namespace {

// The run of spaces is part of the expected text; the questions are compared exactly.
const std::string kAskPuzzle = "Find solution!|            Save puzzle and solution?";
// Red sits in the low byte: 0x0000C8 is the mark that Check's sentence calls red.
const TColor kHintMark = 0x008CFF, kMistakeMark = 0x0000C8, kRevealedMark = 0x30A000;

std::string Bundled(const char *name)
{
    return std::string(KELVO_PUZZLES_DIR) + "/" + name;
}

struct TCliRun {
    int Code = -1;
    QByteArray Out;
};

// Runs kelvo-cli to its end, for at most two minutes, and returns its exit code with its standard
// output.
TCliRun RunCli(const QStringList &args)
{
    QProcess process;
    process.start(QStringLiteral(KELVO_CLI_PATH), args);
    process.waitForFinished(120000);
    return {process.exitCode(), process.readAllStandardOutput()};
}

// A file that cannot be opened gives a marker text, so it is not mistaken for an empty one.
QByteArray ReadAll(const std::string &path)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class GameTest : public WindowTest {
protected:
    QTemporaryDir Dir;

    std::string PathOf(const char *name) const { return Dir.filePath(name).toStdString(); }
    // Covers sides and circles but neither marks nor tints, so a hint that has merely marked its
    // step leaves this text unchanged.
    std::string Board() const { return SidesPicture(Puzzle) + "|" + CirclesPicture(Puzzle); }
    // Goes through the menu's handler with a scripted answer to the file dialog, then makes sure
    // the form has taken the path.
    void Open(const std::string &path)
    {
        Dialogs.OpenFiles = {path};
        Form.Open1Click();
        ASSERT_EQ(Form.GetFileName(), path);
    }
    // Runs the event loop while the worker is busy. The extra round afterwards delivers events
    // still queued at that moment, so that the panel is up to date when the test reads it.
    void WaitIdle()
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !Ui.Game().IsBusy(); }, 120000));
        QCoreApplication::processEvents();
    }
    // Stands for one press of Hint and its answer. A first call marks a step and explains it; a
    // second one carries it out.
    void Hint()
    {
        Ui.Game().HintClick();
        WaitIdle();
    }
    std::string HintText() const { return Ui.HintText()->text().toStdString(); }
    // A pixel on the mark of a side: along a marked line, a quarter of the way.
    TColor MarkAt(int row, int col, TSide side) const
    {
        const QPoint a = Centre(row, col), b = side == sdRight ? Centre(row, col + 1) : Centre(row + 1, col);
        return PixelAt(a + (b - a) / 4);
    }
    // A side ruled out is marked by a cross in its middle, halfway between the centres of the two
    // cells that share it.
    TColor CrossAt(int row, int col, TSide side) const
    {
        const QPoint a = Centre(row, col), b = side == sdRight ? Centre(row, col + 1) : Centre(row + 1, col);
        return PixelAt((a + b) / 2);
    }
};

// ---- undo and redo --------------------------------------------------------

TEST_F(GameTest, EachChangeIsOneStepBackAndForth)
{
    // Starting from lines along rows 0 and 3, each entry has to alter the board in a single step.
    // The erasing drag goes back over part of row 0, and Paste returns to the copy made before row
    // 3 was drawn.
    const std::vector<std::pair<const char *, std::function<void()>>> changes = {
        {"drag", [&] { Drag(1, 0, 1, 3); }},
        {"erasing drag", [&] { Drag(0, 0, 0, 2); }},
        {"Enter", [&] { Key(Qt::Key_Return); }},
        {"F2", [&] { Key(Qt::Key_F2); }},
        {"Reset", [&] { Form.ResetClick(); }},
        {"Paste", [&] { Form.Paste1Click(); }},
        {"Show Solution", [&] { Form.ShowSolutionClick(); }},
    };
    for (const auto &[name, change] : changes) {
        MakeBoard(Puzzle, 4, 4, {"1--1", "----", "----", "1--1"});
        // Puts a solution in by hand, four equal rows, so that Show Solution has something to show
        // on this board.
        Puzzle.SetSolution(TIntGrid(4, std::vector<std::int32_t>{1, 1, 1, 2}));
        Puzzle.SetHasSolution(true);
        // The board was changed directly, so the form has to be told. The history starts anew
        // here, which the count of three steps below depends on.
        Form.PuzzleReplaced();
        Form.RefreshMainWindow();
        const std::string empty = SidesPicture(Puzzle);
        Drag(0, 0, 0, 3);
        Form.Copy1Click(); // Paste brings back the line along row 0
        Drag(3, 0, 3, 3);
        const std::string before = Board();
        change();
        const std::string after = Board();
        // A change that did nothing would let the undo checks below pass without testing anything.
        ASSERT_NE(before, after) << name;
        ASSERT_TRUE(Ui.Undo1()->isEnabled()) << name;
        EXPECT_FALSE(Ui.Redo1()->isEnabled()) << name;
        Ui.Game().UndoClick();
        EXPECT_EQ(Board(), before) << name;
        EXPECT_TRUE(Ui.Redo1()->isEnabled()) << name;
        Ui.Game().RedoClick();
        EXPECT_EQ(Board(), after) << name;
        EXPECT_FALSE(Ui.Redo1()->isEnabled()) << name;
        // Three steps back lead to the empty board, and no further.
        for (int i = 0; i < 3; ++i)
            Ui.Game().UndoClick();
        // The three steps are the two drags and the change itself; Copy is not a step.
        EXPECT_EQ(SidesPicture(Puzzle), empty) << name;
        EXPECT_FALSE(Ui.Undo1()->isEnabled()) << name;
    }
}

TEST_F(GameTest, EditModeCirclesAreStepsAndTheRuleTintFollows)
{
    Form.EditPlayClick();
    EXPECT_FALSE(Ui.Hint1()->isEnabled()); // nothing to hint while composing
    EXPECT_FALSE(Ui.Check1()->isEnabled());
    Click(0, 0, Qt::LeftButton);  // white
    Click(1, 1, Qt::RightButton); // black
    Click(0, 0, Qt::LeftButton);  // removed
    // Two rows of six characters with their line ends make 14. The white circle in (0, 0) has come
    // and gone, and the black one in (1, 1) shows as 1.
    EXPECT_EQ(CirclesPicture(Puzzle).substr(0, 14), "------\n-1----\n");
    // The last step was the removal, so the first undo brings the white circle back and two more
    // empty the board.
    Ui.Game().UndoClick();
    EXPECT_EQ(Puzzle.Cell(0, 0).GetCircle(), ckWhite);
    Ui.Game().UndoClick();
    Ui.Game().UndoClick();
    EXPECT_EQ(Puzzle.CircleCount(), 0);
    EXPECT_FALSE(Ui.Undo1()->isEnabled());

    // A white circle with a turn in it is tinted after an undo as after a release.
    Form.EditPlayClick();
    MakeBoard(Puzzle, 2, 2, {"2-"});
    Form.PuzzleReplaced();
    Form.RefreshMainWindow();
    Drag(0, 0, 0, 1);
    // The line now leaves (0, 0) to the right and downwards, which is a turn on the white circle.
    Drag(0, 0, 1, 0);
    EXPECT_EQ(Puzzle.Cell(0, 0).GetColor(), kErrorColor);
    Ui.Game().UndoClick();
    // Undo has to work the tint out again; putting back the sides alone would leave the cell in
    // the error colour.
    EXPECT_EQ(Puzzle.Cell(0, 0).GetColor(), kCellColor);
    Ui.Game().RedoClick();
    EXPECT_EQ(Puzzle.Cell(0, 0).GetColor(), kErrorColor);
}

TEST_F(GameTest, UndoKeepsTheProgressSnapshotAndANewChangeDropsRedo)
{
    Drag(0, 0, 0, 3);
    Form.Copy1Click();
    // The snapshot that Copy took belongs to the puzzle but not to the history, so going back and
    // forth must not touch it.
    const TIntGrid copied = Puzzle.GetProgress();
    Drag(2, 0, 2, 5);
    Ui.Game().UndoClick();
    Ui.Game().RedoClick();
    Ui.Game().UndoClick();
    EXPECT_EQ(Puzzle.GetProgress(), copied);
    // The last undo left a step to redo. This new drag starts another course, and the old step is
    // dropped.
    Drag(4, 1, 4, 2);
    EXPECT_FALSE(Ui.Redo1()->isEnabled());
    Ui.Game().RedoClick(); // nothing to redo: nothing happens
    EXPECT_EQ(Puzzle.Cell(4, 1).GetSide(sdRight), lsLine);
}

TEST_F(GameTest, AnotherPuzzleClearsTheHistory)
{
    const std::vector<std::pair<const char *, std::function<void()>>> replacements = {
        {"open", [&] { Open(Bundled("06x06-01.kvz")); }},
        {"new puzzle", [&] { Form.New1Click(); TFormAccess::OkBtn(Ui.NewPuzzleForm())->click(); }},
        {"mode switch", [&] { Form.EditPlayClick(); }},
    };
    for (const auto &[name, replace] : replacements) {
        // A new puzzle starts in Edit mode, where a drag draws no line, so the next pass has to
        // return to Play first.
        if (Puzzle.GetMode() == pmEdit)
            Form.EditPlayClick();
        Drag(0, 0, 0, 1);
        ASSERT_TRUE(Ui.Undo1()->isEnabled()) << name;
        replace();
        EXPECT_FALSE(Ui.Undo1()->isEnabled()) << name;
        EXPECT_FALSE(Ui.Redo1()->isEnabled()) << name;
    }
}

// The switch to Edit clears the lines as ever; back in play, Ctrl+Z brings
// them back, drawn, and the switch's other effects stay.
TEST_F(GameTest, TheLinesThatTheSwitchToEditClearedComeBackWithCtrlZ)
{
    Open(Bundled("06x06-01.kvz"));
    Drag(0, 0, 0, 3);
    Drag(2, 1, 4, 1);
    const std::string lines = SidesPicture(Puzzle);
    // Remembers the colour on the line, so that the test can tell whether the lines were also
    // drawn again and not just stored.
    const TColor onLine = Between(0, 0, 0, 1);
    Form.EditPlayClick();
    EXPECT_EQ(Status(1), "Edit");
    // The play history is out of reach while editing, although it returns with the switch back to
    // Play.
    EXPECT_FALSE(Ui.Undo1()->isEnabled());
    Form.EditPlayClick();
    EXPECT_EQ(Status(1), "Play");
    // The button names the mode it leads to, not the current one.
    EXPECT_EQ(Ui.EditPlay()->text(), "Edit");
    EXPECT_NE(SidesPicture(Puzzle), lines);
    EXPECT_NE(Between(0, 0, 0, 1), onLine);
    ASSERT_TRUE(Ui.Undo1()->isEnabled());
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(SidesPicture(Puzzle), lines);
    EXPECT_EQ(Between(0, 0, 0, 1), onLine);
    EXPECT_EQ(Form.GetFileName(), kUnknownFileName); // the file stays forgotten
    EXPECT_FALSE(Puzzle.GetHasSolution());
    Key(Qt::Key_Z, Qt::ControlModifier); // and the drags before go back one by one
    EXPECT_EQ(Puzzle.Cell(2, 1).GetSide(sdBottom), lsUnknown);
    EXPECT_EQ(Puzzle.Cell(0, 0).GetSide(sdRight), lsLine);

    // A changed circle makes another puzzle: its old lines do not come back.
    Form.EditPlayClick();
    // The button depends on what the puzzle has in (0, 0), so that the click changes the circle in
    // either case. A click that left the circles as they were would keep the old lines valid.
    Click(0, 0, Puzzle.Cell(0, 0).GetCircle() == ckNone ? Qt::LeftButton : Qt::RightButton);
    Form.EditPlayClick();
    EXPECT_FALSE(Ui.Undo1()->isEnabled());
}

TEST_F(GameTest, RedoThatCompletesTheLoopAsksToSaveAsADragDoes)
{
    // Without circles the loop around the rim of the 2x2 board is already a solution.
    MakeBoard(Puzzle, 2, 2);
    Form.PuzzleReplaced();
    Form.RefreshMainWindow();
    DragLoop(RimLoop(2, 2));
    ASSERT_EQ(Dialogs.Questions.size(), 1u);
    Ui.Game().UndoClick();
    // Undo leaves the solved state and asks nothing; the count stays at the one question from the
    // drag.
    EXPECT_EQ(Dialogs.Questions.size(), 1u);
    Ui.Game().RedoClick();
    EXPECT_EQ(Dialogs.Questions, (std::vector<std::string>{kAskPuzzle, kAskPuzzle}));
}

TEST_F(GameTest, ShortcutsReachTheGameMenu)
{
    Drag(0, 0, 0, 2);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Puzzle.Cell(0, 0).GetSide(sdRight), lsUnknown);
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Puzzle.Cell(0, 0).GetSide(sdRight), lsLine);
    // Undoes once more so that Ctrl+Y has a step to bring back; it does the same as Ctrl+Shift+Z
    // above.
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Puzzle.Cell(0, 0).GetSide(sdRight), lsLine);
}

// ---- hint and check --------------------------------------------------------

// Window and kelvo-cli give the same step with the same sentence: on a
// sample of the bundled puzzles (every size and level), from the start and
// after the steps before.
TEST_F(GameTest, HintMarksThenAppliesTheStepThatKelvoCliGives)
{
    const std::vector<TCollectionEntry> entries = ReadCollectionIndex(KELVO_PUZZLES_DIR);
    ASSERT_GT(entries.size(), 100u);
    // Takes every 15th entry. With more than 100 entries that is at least seven puzzles: 0, 15, 30
    // and so on up to 90.
    constexpr size_t kEvery = 15;
    for (size_t i = 0; i < entries.size(); i += kEvery) {
        const std::string name = entries[i].File;
        Open(Bundled(name.c_str()));
        for (int step = 0; step < 2; ++step) {
            const std::string progress = PathOf("progress.kvz");
            // Saves the lines drawn so far, so that kelvo-cli reasons from the same position as
            // the window, also in the second round.
            Dialogs.SaveFiles = {progress};
            Form.SaveProgress1Click();
            const TCliRun cli = RunCli({"hint", "--json", QString::fromStdString(progress)});
            ASSERT_EQ(cli.Code, 0) << name << cli.Out.toStdString();
            const QJsonObject hint = QJsonDocument::fromJson(cli.Out).object()["hint"].toObject();
            // kelvo-cli counts rows and columns from 1 and the board from 0, so row 1 of the
            // answer is row 0 here.
            const int row = hint["row"].toInt() - 1, col = hint["col"].toInt() - 1;
            // Two sides are enough to name any side between cells, as a left or top side is the
            // right or bottom side of the neighbour.
            const TSide side = hint["side"].toString() == "right" ? sdRight : sdBottom;
            const TLineState state = hint["state"].toString() == "line" ? lsLine : lsNone;

            Hint();
            // The panel may say more after the reason, so its beginning is what has to agree.
            EXPECT_EQ(HintText().rfind(hint["why"].toString().toStdString(), 0), 0u) << name << HintText();
            // The mark of a line is looked for a quarter of the way along it, that of a ruled-out
            // side at the cross in its middle.
            EXPECT_EQ(state == lsLine ? MarkAt(row, col, side) : CrossAt(row, col, side), kHintMark) << name;
            // The first press must not give the step away to the board: the side is still unknown.
            EXPECT_EQ(Puzzle.Cell(row, col).GetSide(side), lsUnknown) << name;
            Hint();
            EXPECT_EQ(Puzzle.Cell(row, col).GetSide(side), state) << name;
            // Once the step is carried out its mark has to go, or it would be taken for a new
            // hint.
            EXPECT_NE(state == lsLine ? MarkAt(row, col, side) : CrossAt(row, col, side), kHintMark) << name;
            EXPECT_TRUE(Ui.Undo1()->isEnabled());
        }
        Ui.Game().UndoClick();
        Form.SetFileName(kUnknownFileName); // no save prompt replaces a bundled file
    }
}

TEST_F(GameTest, HintShowsMistakesFirstAndTakesThemAway)
{
    Open(Bundled("06x06-01.kvz"));
    const TLoopCount loops = CountLoops(Puzzle, 2, 1);
    // The loop must be the only one, or a line missing from it would not have to be a mistake.
    ASSERT_EQ(loops.Count, 1);
    // The first inner side right of a cell that the loop leaves empty.
    int row = 0, col = 0;
    // Bit 1 of a loop value stands for a line on the cell's right side. With values 1, 1, 0 the
    // search stops at column 2.
    while ((loops.Loops.front()[row][col] & 1) != 0)
        ++col;
    // Column 5 is the last of six and has no neighbour on the right to drag to.
    ASSERT_LT(col, 5);
    Drag(row, col, row, col + 1);
    const std::string wrong = Board();
    Hint();
    EXPECT_EQ(HintText().rfind("1 line is wrong", 0), 0u) << HintText();
    EXPECT_EQ(MarkAt(row, col, sdRight), kMistakeMark);
    // The second press takes the wrong line away, and the undo below shows that this is a step of
    // the history like any other.
    Hint();
    EXPECT_EQ(Puzzle.Cell(row, col).GetSide(sdRight), lsUnknown);
    Ui.Game().UndoClick();
    EXPECT_EQ(Board(), wrong);
}

TEST_F(GameTest, CheckCountsTheLinesOutsideTheLoop)
{
    Open(Bundled("06x06-01.kvz"));
    const TIntGrid loop = CountLoops(Puzzle, 2, 1).Loops.front();
    // The board is still empty here, so this is the answer for no lines at all.
    Ui.Game().CheckClick();
    WaitIdle();
    EXPECT_EQ(HintText(), "Every line belongs to the loop.");
    int wrong = 0;
    for (int r = 0; r < 6; ++r) {
        // One line is drawn between columns 0 and 1 in every row. Those that the loop has too are
        // right, and the others are counted as the number the sentence must give.
        const bool inLoop = (loop[r][0] & 1) != 0;
        Drag(r, 0, r, 1);
        wrong += !inLoop;
    }
    // With no wrong line the sentence and the red marks would go untested.
    ASSERT_GT(wrong, 0);
    const std::string before = Board();
    Ui.Game().CheckClick();
    WaitIdle();
    EXPECT_EQ(HintText(), std::to_string(wrong) + (wrong == 1 ? " line is" : " lines are") +
                              " not in the loop (marked in red).");
    EXPECT_EQ(Board(), before); // Check changes nothing
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(MarkAt(r, 0, sdRight) == kMistakeMark, (loop[r][0] & 1) == 0) << r;
}

TEST_F(GameTest, HintAndCheckSayWhenTheCirclesHaveNoOrSeveralLoops)
{
    // A white circle needs a straight line through it, which a corner cannot give, so the first
    // board has no loop. The second has no circles, and many loops fit it.
    const struct {
        const char *Name;
        int Rows;
        std::vector<std::string> Circles;
        const char *HintText;
        const char *CheckText;
    } cases[] = {
        {"white circle in a corner", 2, {"2-"}, "No loop fits", "No loop fits"},
        {"empty 4 x 4", 4, {}, "Several loops fit the circles; what follows comes from the rules alone.",
         "Several loops fit"},
    };
    for (const auto &c : cases) {
        MakeBoard(Puzzle, c.Rows, c.Rows, c.Circles);
        Form.PuzzleReplaced();
        Form.RefreshMainWindow();
        Ui.Game().HintClick();
        WaitIdle();
        EXPECT_EQ(HintText().rfind(c.HintText, 0), 0u) << c.Name << ": " << HintText();
        Ui.Game().CheckClick();
        WaitIdle();
        EXPECT_EQ(HintText().rfind(c.CheckText, 0), 0u) << c.Name << ": " << HintText();
        const std::string before = Board();
        Hint(); // several loops: the step from the rules goes in
        // The 4x4 case is the one with several loops. Its first hint marked a step, and this press
        // carries it out although Check came in between; without any loop there is nothing to put
        // in.
        EXPECT_EQ(Board() != before, c.Rows == 4) << c.Name;
    }
}

TEST_F(GameTest, StuckReasoningOffersARevealThatLetsItGoOn)
{
    Open(Bundled("4-expert/08x08-01.kvz"));
    // Follow the reasoning as far as it goes, straight on the board.
    for (TNextStep next = NextStep(Puzzle, rdDeep); next.Step; next = NextStep(Puzzle, rdDeep))
        ApplyStep(Puzzle, *next.Step);
    ASSERT_FALSE(Puzzle.IsSolved(false)) << "this expert puzzle no longer needs a reveal";
    // Without a file name, no later prompt can lead to writing the bundled puzzle.
    Form.SetFileName(kUnknownFileName);
    Form.RefreshMainWindow();

    Hint();
    EXPECT_EQ(HintText().rfind("The reasoning finds no next step here; the loop is unique.", 0), 0u) << HintText();
    const std::string stuck = Board();
    // The first press just says that the reasoning is stuck; the reveal comes with the second.
    Hint();
    EXPECT_EQ(HintText().rfind("Revealed", 0), 0u) << HintText();
    EXPECT_NE(Board(), stuck);
    // The revealed side has to be one that helps: the reasoning must find a step again, and the
    // board must still agree with the unique loop.
    EXPECT_TRUE(NextStep(Puzzle, rdDeep).Step.has_value());
    const TIntGrid loop = CountLoops(Puzzle, 2, 1).Loops.front();
    EXPECT_TRUE(LoopMistakes(Puzzle, loop).empty());
    Ui.Game().UndoClick();
    EXPECT_EQ(Board(), stuck);
}

TEST_F(GameTest, AHintForAChangedBoardIsDropped)
{
    Open(Bundled("06x06-01.kvz"));
    // Calls HintClick directly and not Hint(), which would wait for the answer and leave no moment
    // for the drag.
    Ui.Game().HintClick();
    Drag(0, 0, 0, 1); // before the worker's answer is shown
    WaitIdle();
    // The answer was worked out for the board before the drag, so nothing of it may reach the
    // panel.
    EXPECT_EQ(HintText(), "");
}

// ---- new random puzzle -------------------------------------------------------

TEST_F(GameTest, RandomPuzzleWithASeedIsTheFileKelvoCliWrites)
{
    Ui.Game().NewRandomClick();
    TRandomPuzzleForm &dialog = *Ui.RandomPuzzleForm();
    // The fields are told apart by their order in the dialog: the two sizes, then level and
    // symmetry. Rearranging the dialog would break these indexes.
    auto boxes = dialog.findChildren<QSpinBox *>();
    boxes[0]->setValue(8);
    boxes[1]->setValue(6);
    auto combos = dialog.findChildren<QComboBox *>();
    // List positions count from 0, so position 2 is what kelvo-cli calls grade 3.
    combos[0]->setCurrentIndex(2); // 3 hard
    combos[1]->setCurrentIndex(1); // half turn
    dialog.findChild<QLineEdit *>()->setText("4242");
    dialog.OkBtnClick();
    // The dialog searches in the background, so the test waits on it and not on WaitIdle.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.IsBusy(); }, 120000));
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(Puzzle.GetMode(), pmPlay);
    EXPECT_EQ(Form.GetFileName(), kUnknownFileName);
    EXPECT_FALSE(Ui.Undo1()->isEnabled());

    const std::string saved = PathOf("saved.kvz"), cli = PathOf("cli.kvz");
    Dialogs.SaveFiles = {saved};
    Form.Save1Click();
    // Size, grade, symmetry and seed repeat the dialog's values. Both programs must come to the
    // same puzzle and also write it in the same bytes.
    const TCliRun run = RunCli({"generate", "8", "6", "--grade", "3", "--symmetry", "half", "--seed", "4242",
                                "-o", QString::fromStdString(cli)});
    ASSERT_EQ(run.Code, 0);
    EXPECT_EQ(ReadAll(saved), ReadAll(cli));
}

TEST_F(GameTest, ALevelThatASizeDoesNotHaveIsSaidAfterABoundedSearch)
{
    const std::string before = Board();
    Ui.Game().NewRandomClick();
    TRandomPuzzleForm &dialog = *Ui.RandomPuzzleForm();
    auto boxes = dialog.findChildren<QSpinBox *>();
    boxes[0]->setValue(6);
    boxes[1]->setValue(6);
    dialog.findChildren<QComboBox *>()[0]->setCurrentIndex(3); // 4 expert
    dialog.findChild<QLineEdit *>()->setText("1");
    dialog.OkBtnClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.IsBusy(); }, 120000));
    QCoreApplication::processEvents();
    // After a search without result the dialog stays open with its message, so that other values
    // can be tried.
    EXPECT_TRUE(dialog.isVisible());
    bool said = false;
    // The message is recognised by its text among the dialog's labels. It names the number of
    // seeds tried and the first one, here 1 from the seed field.
    for (QLabel *label : dialog.findChildren<QLabel *>())
        said = said || label->text().startsWith("No expert puzzle of 6 x 6 came out of 100 seeds from 1.");
    EXPECT_TRUE(said);
    EXPECT_EQ(Board(), before);
}

TEST_F(GameTest, CancelledRandomPuzzleLeavesTheBoard)
{
    Drag(0, 0, 0, 2);
    const std::string before = Board();
    Ui.Game().NewRandomClick();
    TRandomPuzzleForm &dialog = *Ui.RandomPuzzleForm();
    dialog.OkBtnClick();
    // OkBtnClick returns while the worker is still searching, which gives Cancel something to
    // stop.
    ASSERT_TRUE(dialog.IsBusy());
    dialog.CancelBtnClick();
    EXPECT_FALSE(dialog.IsBusy());
    // Leaves time for a late result to arrive; it must not replace the board any more.
    QTest::qWait(300);
    EXPECT_EQ(Board(), before);
    EXPECT_EQ(Puzzle.GetRows(), 6);
    EXPECT_TRUE(dialog.isVisible()); // Cancel stops the work, then closes
    dialog.CancelBtnClick();
    EXPECT_FALSE(dialog.isVisible());
}

// CPU seconds of this process so far, every thread together.
double ProcessCpuSeconds()
{
    // Adds user and system time. The seconds and microseconds come in separate fields, so 2 s and
    // 500000 microseconds make 2.5.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

TEST_F(GameTest, CancelStopsTheWorkerAtOnce)
{
    Ui.Game().NewRandomClick();
    TRandomPuzzleForm &dialog = *Ui.RandomPuzzleForm();
    for (QSpinBox *box : dialog.findChildren<QSpinBox *>())
        box->setValue(40);
    dialog.findChildren<QComboBox *>()[0]->setCurrentIndex(3); // 4 expert: seconds of work
    dialog.OkBtnClick();
    // Gives the worker time to get into the search, so that Cancel meets it in the middle of its
    // work.
    QTest::qWait(500);
    ASSERT_TRUE(dialog.IsBusy());
    dialog.CancelBtnClick();
    QTest::qWait(250); // room for the worker to see the stop
    const double before = ProcessCpuSeconds();
    // The window is idle during this second, so noticeable CPU time can come from the worker
    // alone.
    QTest::qWait(1000);
    const double used = ProcessCpuSeconds() - before;
    // A worker that went on would use most of a second here.
    EXPECT_LT(used, 0.3) << used << " s of CPU in the second after Cancel";
}

// ---- puzzle collection ------------------------------------------------------

class CollectionTest : public GameTest {
protected:
    QTemporaryDir DataHome;
    // Read when the fixture is built, before SetUp overwrites the variable.
    QByteArray OldDataHome = qgetenv("XDG_DATA_HOME");

    void SetUp() override
    {
        GameTest::SetUp();
        // The record's path follows this variable, so it must be set before a test opens the
        // collection. Otherwise the tests would read and write the player's own record.
        qputenv("XDG_DATA_HOME", DataHome.path().toUtf8());
        Form.SetOpenFolder(KELVO_PUZZLES_DIR);
    }
    void TearDown() override { qputenv("XDG_DATA_HOME", OldDataHome); }

    // Worked out anew on each call, because the standard location depends on XDG_DATA_HOME at that
    // time.
    std::string RecordPath() const
    {
        return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
            .filePath("collection.json")
            .toStdString();
    }
    // The browser's row of `file`, the browser shown.
    static QTreeWidgetItem *ItemOf(TMainForm &form, const std::string &file) { return CollectionItem(form, file); }
    // Column 3 holds the state. A missing row gives a marker text, so the comparison fails with a
    // readable message and no null item is used.
    static std::string StateOf(TMainForm &form, const std::string &file)
    {
        QTreeWidgetItem *item = ItemOf(form, file);
        return item ? item->text(3).toStdString() : "<not listed>";
    }
    // Selects the row and presses Open, as the player would. A missing file ends this helper
    // through ASSERT, but not the test that called it.
    static void OpenFromBrowser(TMainForm &form, const std::string &file)
    {
        QTreeWidgetItem *item = ItemOf(form, file);
        ASSERT_NE(item, nullptr) << file;
        item->treeWidget()->setCurrentItem(item);
        TFormAccess{form}.CollectionForm()->OpenBtnClick();
    }
};

TEST_F(CollectionTest, LinesAndSolvedStatesSurviveARestart)
{
    const std::string started = "2-medium/06x06-01.kvz", solved = "1-easy/08x08-01.kvz";
    // Kept for comparison after closing: progress goes into the record, and the bundled puzzle
    // must keep its bytes.
    const QByteArray bundled = ReadAll(Bundled(solved.c_str()));
    EXPECT_EQ(StateOf(Form, started), "Not started");

    OpenFromBrowser(Form, started);
    EXPECT_EQ(Puzzle.GetRows(), 6);
    // A collection puzzle counts as having no file, so there is nothing to save to and no question
    // on leaving it.
    EXPECT_EQ(Form.GetFileName(), kUnknownFileName);
    Drag(0, 0, 0, 3);
    Drag(2, 1, 4, 1);
    const std::string lines = SidesPicture(Puzzle);

    OpenFromBrowser(Form, solved);
    EXPECT_EQ(Puzzle.GetRows(), 8);
    Form.ShowSolutionClick(); // completes the loop: solved today
    Ui.NextUnsolved1()->trigger(); // the next easy one that is not solved
    EXPECT_NE(SidesPicture(Puzzle), lines);
    Form.close(); // the record is written, nothing is asked
    EXPECT_TRUE(Dialogs.Questions.empty());
    EXPECT_EQ(ReadAll(Bundled(solved.c_str())), bundled);

    TScriptedDialogs dialogs;
    // A second main window stands in for the restart. It shares nothing with the first but the
    // record on disk.
    TMainForm restarted(&dialogs);
    restarted.SetOpenFolder(KELVO_PUZZLES_DIR);
    EXPECT_EQ(StateOf(restarted, started), "In progress");
    // Show Solution reveals every side: a finish with help.
    EXPECT_EQ(StateOf(restarted, solved),
              "Solved with help " + QDate::currentDate().toString(Qt::ISODate).toStdString());
    OpenFromBrowser(restarted, started);
    EXPECT_EQ(SidesPicture(restarted.GetPuzzle()), lines);
}

// The note on an opened puzzle's state leaves the whole board in sight and
// goes away by itself, or at the first move.
TEST_F(CollectionTest, TheStateNoteLeavesTheBoardInSightAndGoesAway)
{
    // The first pass waits for the note to go by itself and the second makes a move. The first
    // draws nothing, so the puzzle is still "Not started" when it is opened again.
    for (const bool move : {false, true}) {
        OpenFromBrowser(Form, "2-medium/06x06-01.kvz");
        const QFrame &panel = *Ui.HintPanel();
        ASSERT_TRUE(panel.isVisible());
        EXPECT_EQ(HintText(), "2-medium/06x06-01.kvz: Not started.");
        // The board's rectangle is in the coordinates of its own widget; it is moved into those of
        // the scroll area before it is compared with the panel.
        const QRect board = QRect(Puzzle.GetLeft(), Puzzle.GetTop(), Puzzle.FieldWidth(), Puzzle.FieldHeight())
                                .translated(Ui.Board()->mapTo(Ui.BoardScroll(), QPoint(0, 0)));
        EXPECT_FALSE(board.intersects(panel.geometry()));
        EXPECT_TRUE(Ui.BoardScroll()->viewport()->geometry().contains(board));
        if (move)
            Drag(0, 0, 0, 1);
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !panel.isVisible(); }, 10000));
        // With a move the note must be gone within a second. Without one it must stay for at least
        // a second, and go within the ten allowed above.
        EXPECT_EQ(std::chrono::steady_clock::now() - start < std::chrono::seconds(1), move);
        EXPECT_EQ(Ui.BoardScroll()->viewport()->geometry(), Ui.BoardScroll()->rect()) << "the room is given back";
        if (move)
            Ui.Game().UndoClick();
    }
}

// Open Puzzle starts where the player last opened a file; the collection
// stays with the bundled puzzles.
TEST_F(CollectionTest, AFileOpenedElsewhereLeavesTheCollectionWhereItIs)
{
    const std::string elsewhere = PathOf("mine.kvz");
    ASSERT_TRUE(QFile::copy(QString::fromStdString(Bundled("2-medium/06x06-01.kvz")), QString::fromStdString(elsewhere)));
    Open(elsewhere);
    Form.Open1Click(); // cancelled: the dialog now starts beside the file opened
    ASSERT_EQ(Dialogs.OpenSettings.size(), 2U);
    EXPECT_EQ(Dialogs.OpenSettings[0].InitialDir, std::string(KELVO_PUZZLES_DIR));
    // The second dialog starts in the folder of the opened file, while the browser below still
    // lists the bundled puzzles.
    EXPECT_EQ(Dialogs.OpenSettings[1].InitialDir, Dir.path().toStdString());
    EXPECT_EQ(StateOf(Form, "2-medium/06x06-01.kvz"), "Not started");
}

TEST_F(CollectionTest, ChangesAreWrittenAMomentLater)
{
    OpenFromBrowser(Form, "2-medium/06x06-01.kvz");
    Drag(0, 0, 0, 3);
    // Nothing is closed here, so the file can appear only through the delayed write.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(QString::fromStdString(RecordPath())); }, 5000));
    TCollectionFile file(RecordPath());
    TCollection store(file);
    ASSERT_NE(store.Find("2-medium/06x06-01.kvz"), nullptr);
    // Each row of cells is a run of characters ended by a slash. The drag from column 0 to 3 gave
    // the first three cells a line on the right, hence three equal digits before three zeros.
    EXPECT_EQ(store.Find("2-medium/06x06-01.kvz")->Lines.substr(0, 7), "666000/");
}

TEST_F(CollectionTest, AnUnreadableRecordIsSetAsideWithANote)
{
    const struct {
        const char *Name;
        const char *Text;
        const char *Note;
    } cases[] = {
        {"damaged", "{\"format\": \"kelvo-coll", "is damaged"},
        {"foreign", "{\"format\": \"other\", \"version\": 1}", "is not Kelvo's"},
        {"newer", "{\"format\": \"kelvo-collection\", \"version\": 9, \"puzzles\": {}}", "newer"},
    };
    for (const auto &c : cases) {
        // Starts each case from an empty folder; files set aside by the case before would spoil
        // the count of one.
        QDir(DataHome.path()).removeRecursively();
        QDir().mkpath(QFileInfo(QString::fromStdString(RecordPath())).path());
        QFile file(QString::fromStdString(RecordPath()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.Text);
        // Closed so that the text is on disk before TCollectionFile reads it.
        file.close();

        TCollectionFile records(RecordPath());
        TCollection store(records);
        EXPECT_NE(store.Note().find(c.Note), std::string::npos) << c.Name << ": " << store.Note();
        EXPECT_TRUE(store.Records().empty()) << c.Name;
        // The end of the name varies, so the file is found by a pattern.
        const QStringList aside = QFileInfo(file).dir().entryList({"collection.json.set-aside-*"});
        ASSERT_EQ(aside.size(), 1) << c.Name;
        QFile kept(QFileInfo(file).dir().filePath(aside.front()));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), QByteArray(c.Text)) << c.Name;
        // The unreadable file was moved, not copied, which leaves its name free for a new record
        // with the old bytes still at hand.
        EXPECT_FALSE(file.exists()) << c.Name;
    }
    // A record that makes no sense is dropped alone; the others are kept,
    // and lines that do not fit the board are not drawn.
    QFile file(QString::fromStdString(RecordPath()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"format": "kelvo-collection", "version": 1, "puzzles": {
        "2-medium/06x06-01.kvz": {"lines": "x/y"}, "odd": 7,
        "1-easy/08x08-01.kvz": {"lines": "", "solved": "2026-01-02"}}})");
    file.close();
    TCollectionFile records(RecordPath());
    TCollection store(records);
    EXPECT_EQ(store.Note(), "");
    ASSERT_NE(store.Find("1-easy/08x08-01.kvz"), nullptr);
    EXPECT_EQ(store.Find("1-easy/08x08-01.kvz")->SolvedOn, "2026-01-02");
    // The value of "odd" is the number 7 and not an object, so it gives no record.
    EXPECT_EQ(store.Find("odd"), nullptr);
    TPuzzle board;
    board.SetSize(6, 6);
    // The record with "x/y" is kept, as its form is right. Its lines are refused later, when they
    // are decoded against a 6x6 board.
    EXPECT_FALSE(DecodeLines(board, store.Find("2-medium/06x06-01.kvz")->Lines));

    OpenFromBrowser(Form, "2-medium/06x06-01.kvz"); // opens without the lines, without a crash
    EXPECT_EQ(Puzzle.GetRows(), 6);
}

} // namespace
