/*
 * Tests the game layer from single rules up to the C interface that carries it as JSON. The small
 * builders at the top make boards in a known state, most of them from bundled puzzle files, and
 * the tests feed these to the hint functions, to a session or to a collection. A session works on
 * the caller's own board, so a test acts through the session and then reads the board directly.
 * Loops are counted first and handed to the hint functions, and that count stays usable while the
 * circles stay the same. Records pass through a storage object that the tests replace with one in
 * memory.
 */
#include "support/board_fixtures.h"
#include "support/step_compare.h"

#include "game/game.h"
#include "game/json_text.h"
#include "game/kelvo_game.h"
#include "platform/strings.h"
#include "reasoning/reasoning.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The bundled expert board with the reasoning followed as far as it goes.
TPuzzle StuckExpert()
{
    TPuzzle puzzle = ReadBundled("4-expert/08x08-01.kvz");
    // The next step is asked for afresh after each one applied, because a deduction may rest on
    // the lines and crosses entered before it. The loop ends when an answer holds no step, which
    // leaves the board at the point where the reasoning is stuck.
    for (TNextStep next = NextStep(puzzle, rdDeep); next.Step; next = NextStep(puzzle, rdDeep))
        ApplyStep(puzzle, *next.Step);
    return puzzle;
}

// A line on the first inner side right of a cell in row 0 that the loop leaves empty.
TPuzzle WithOneWrongLine(int &wrongCol)
{
    TPuzzle puzzle = ReadBundled("06x06-01.kvz");
    const TIntGrid loop = CountPuzzleLoops(puzzle).Loops.front();
    wrongCol = 0;
    // Bit 1 of a loop cell is its right side, so this stops at the first column whose right side
    // the loop does not use. The loop passes through the corner cell, which has only a right and a
    // lower side, so column 0 is always passed over. The puzzle chosen must leave a gap in row 0
    // before the last column, which has no side to its right.
    while ((loop[0][wrongCol] & 1) != 0)
        ++wrongCol;
    puzzle.SetEdge(0, wrongCol, sdRight, lsLine);
    return puzzle;
}

TPuzzle Solved()
{
    TPuzzle puzzle = ReadBundled("06x06-01.kvz");
    puzzle.ShowSolution();
    return puzzle;
}

// The circles may cover fewer rows than the board has: {"2-"} puts one white circle into the first
// row of a 2 x 2 board and leaves the second row empty.
TPuzzle Board(int rows, int cols, const std::vector<std::string> &circles = {})
{
    TPuzzle puzzle;
    MakeBoard(puzzle, rows, cols, circles);
    return puzzle;
}

// Holds one text returned by the C interface and gives it back through kelvo_string_free when it
// goes out of scope. Each returned text belongs to exactly one such object, since a copy would
// free the same pointer a second time.
struct TOwnedText {
    explicit TOwnedText(char *text) : Text(text) {}
    ~TOwnedText() { kelvo_string_free(Text); }
    TJsonValue Json() const
    {
        const auto value = ParseJson(Text);
        EXPECT_TRUE(value.has_value()) << Text;
        // Text that does not parse has already failed the expectation above; the empty value lets
        // the calling test run on and report its own checks too.
        return value.value_or(TJsonValue{});
    }
    char *Text;
};

// The temporary owner lives until the end of the return statement, so the text is parsed into a
// value before it is freed. Callers keep only the value and never the pointer.
TJsonValue Call(char *text)
{
    return TOwnedText(text).Json();
}

} // namespace

// ---- the hint policy -------------------------------------------------------

TEST(HintPolicy, EachKindOfBoardGetsItsAnswer)
{
    int wrongCol = 0;
    const struct {
        const char *Name;
        TPuzzle Board;
        THintKind Kind;
        const char *TextStart;
        bool HasStep;
    } cases[] = {
        {"no loop: a white circle in a corner", Board(2, 2, {"2-"}), hkNoLoop, "No loop fits these circles", false},
        {"several loops: an empty 4 x 4", Board(4, 4), hkStep,
         "Several loops fit the circles; what follows comes from the rules alone. ", true},
        {"a stuck expert board", StuckExpert(), hkStuck,
         "The reasoning finds no next step here; the loop is unique. Hint again reveals", false},
        {"a wrong line", WithOneWrongLine(wrongCol), hkMistakes, "1 line is wrong (marked in red).", false},
        {"a solved board", Solved(), hkSolved, "The loop is complete.", false},
        {"a fresh bundled puzzle", ReadBundled("06x06-01.kvz"), hkStep, "", true},
    };
    for (const auto &c : cases) {
        const THint hint = FindHint(c.Board, CountPuzzleLoops(c.Board), enFromBoard);
        EXPECT_EQ(hint.Kind, c.Kind) << c.Name << ": " << hint.Text;
        // A search backwards from position 0 can match only at the very start, so this compares
        // prefixes. The rest of the text, such as the reason for a step, is left open by the
        // table.
        EXPECT_EQ(hint.Text.rfind(c.TextStart, 0), 0u) << c.Name << ": " << hint.Text;
        EXPECT_EQ(hint.Step.has_value(), c.HasStep) << c.Name;
        if (hint.Step) {
            EXPECT_NE(hint.Text.find(hint.Why), std::string::npos) << c.Name;
        }
    }
}

TEST(HintPolicy, WithSeveralLoopsTheStepHoldsInEveryLoop)
{
    const TPuzzle board = Board(4, 4);
    // An empty 4 x 4 board has 6 loops, so limits of 100 leave none of them out. CountPuzzleLoops
    // would not do here, as it stops at the second loop.
    const TLoopCount all = CountLoops(board, 100, 100);
    ASSERT_GT(all.Count, 1);
    const THint hint = FindHint(board, CountPuzzleLoops(board), enCrosses);
    ASSERT_EQ(hint.Kind, hkStep) << hint.Text;
    const TStep &step = *hint.Step;
    for (const TIntGrid &loop : all.Loops) {
        // A loop cell stores two of its sides: bit 1 the one to the right, bit 2 the one below. A
        // step that is not on a right side is therefore looked up as the side below its cell.
        const int bit = step.Side == sdRight ? 1 : 2;
        // Checked both ways: a step that sets a line needs that side in each of the loops, and a
        // step that sets a cross needs it in none.
        EXPECT_EQ((loop[step.Row][step.Col] & bit) != 0, step.State == lsLine);
    }
}

TEST(HintPolicy, StuckBoardsRevealASideOfTheLoopAndReasoningGoesOn)
{
    TPuzzle board = StuckExpert();
    // Counted once for the whole test: the lines entered later change the board but not its
    // circles, so the same count serves each hint below.
    const TLoopCount loops = CountPuzzleLoops(board);
    const THint hint = FindHint(board, loops, enFromBoard);
    ASSERT_EQ(hint.Kind, hkStuck);
    ASSERT_TRUE(hint.Revealed.has_value());
    // With the last argument false the hint still says that the reasoning is stuck, but it gives
    // no side away.
    EXPECT_FALSE(FindHint(board, loops, enFromBoard, false).Revealed.has_value());
    ASSERT_TRUE(ApplyHint(board, hint));
    EXPECT_TRUE(LoopMistakes(board, loops.Loops.front()).empty());
    // One revealed side is enough for the reasoning to find a step of its own again, so the next
    // hint is an ordinary one and not a second reveal.
    EXPECT_EQ(FindHint(board, loops, enFromBoard).Kind, hkStep);
}

TEST(HintPolicy, EntryDecidesWhetherCrossesCount)
{
    TPuzzle board = ReadBundled("06x06-01.kvz");
    const TLoopCount loops = CountPuzzleLoops(board);
    // A cross where the loop runs: a mistake for a player who enters crosses, nothing for one who cannot.
    const TIntGrid &loop = loops.Loops.front();
    int col = 0;
    // The loop visits each cell, and the corner has only two sides, so its right side is in the
    // loop and the search ends at column 0.
    while ((loop[0][col] & 1) == 0)
        ++col;
    board.SetEdge(0, col, sdRight, lsNone);
    EXPECT_EQ(FindHint(board, loops, enCrosses).Kind, hkMistakes);
    EXPECT_EQ(FindHint(board, loops, enFromBoard).Kind, hkMistakes); // a board with crosses reads them
    const THint linesOnly = FindHint(board, loops, enLinesOnly);
    // With lines only, the cross is neither judged nor used. The hint then has to be a line, since
    // a cross is something this player could not enter.
    EXPECT_EQ(linesOnly.Kind, hkStep);
    EXPECT_TRUE(linesOnly.LinesOnly);
    EXPECT_EQ(linesOnly.Step->State, lsLine);
}

TEST(HintPolicy, CheckJudgesLinesOnlyAgainstOneLoop)
{
    int wrongCol = 0;
    const TPuzzle wrong = WithOneWrongLine(wrongCol);
    const THint check = CheckLines(wrong, CountPuzzleLoops(wrong));
    EXPECT_EQ(check.Kind, hkMistakes);
    ASSERT_EQ(check.Mistakes.size(), 1u);
    EXPECT_EQ(check.Mistakes[0].Col, wrongCol);
    EXPECT_EQ(check.Text, "1 line is not in the loop (marked in red).");
    const TPuzzle empty = Board(4, 4);
    // With more than one loop there is no single loop to judge the lines against, so the check
    // gives no verdict on them.
    EXPECT_EQ(CheckLines(empty, CountPuzzleLoops(empty)).Kind, hkSeveralLoops);
    // A count broken off on request, built by hand so that the test need not interrupt a real one.
    // The check cannot answer without a finished count, while the hint can still fall back on the
    // rules.
    TLoopCount stopped;
    stopped.Stopped = csAsked;
    EXPECT_EQ(CheckLines(wrong, stopped).Kind, hkCountStopped);
    EXPECT_EQ(FindHint(Board(4, 4), stopped, enFromBoard).Kind, hkStep); // the rules still speak
}

// ---- the proof of the one loop ---------------------------------------------

TEST(LoopProof, AStoredLoopIsBelievedOnlyWhenItIsTheOnlyLoopOfTheCircles)
{
    const struct {
        const char *Name;
        TPuzzle Board;
        CellPath Stored;
        // The count stops at the second loop, so 2 means "more than one": the empty 4 x 4 board
        // has 6 loops and still gives 2 here.
        int Count;
    } cases[] = {
        // A loop of the circles, but not the only one: the count says so.
        {"several loops", Board(4, 4), SerpentineLoop(4, 4), 2},
        // Not a loop of these circles at all (a rim loop leaves cells out).
        {"not a loop of the circles", ReadBundled("06x06-01.kvz"), RimLoop(6, 6), 1},
        {"not a loop of an empty board", Board(4, 4), RimLoop(4, 4), 2},
    };
    for (const auto &c : cases) {
        TPuzzle puzzle = c.Board;
        puzzle.ClearLines();
        // The order matters: StoreSolution takes the loop from the lines on the board, so the path
        // is drawn first, then stored and flagged as a solution. The lines are cleared again
        // afterwards, so that only the stored loop can mislead the count.
        DrawPath(puzzle, c.Stored, true);
        puzzle.StoreSolution();
        puzzle.SetHasSolution(true);
        puzzle.ClearLines();
        const TLoopCount loops = CountPuzzleLoops(puzzle);
        EXPECT_EQ(loops.Count, c.Count) << c.Name;
        // Where the circles have one loop, the count must return that loop and not the stored
        // path, which shows that it searched instead of trusting the file.
        if (c.Count == 1) {
            EXPECT_NE(loops.Loops.front(), puzzle.GetSolution()) << c.Name;
        }
        EXPECT_EQ(IsOnlyLoopStored(puzzle), false) << c.Name;
    }
}

// ---- history and session ---------------------------------------------------

TEST(PlayHistory, TheSavedMarkFollowsUndoAndIsLostWithItsBranch)
{
    TPlayHistory history;
    // A board of one cell with one byte is enough, as the history only stores and compares states.
    // The number in each call below thus names the whole position.
    const auto state = [](std::uint8_t value) { return TBoardState{1, 1, {value}}; };
    EXPECT_TRUE(history.IsClean());
    history.Changed(state(0), state(1));
    EXPECT_FALSE(history.IsClean());
    history.MarkSaved(); // saved at 1
    history.Changed(state(1), state(2));
    EXPECT_FALSE(history.IsClean());
    // Undo and Redo are given the position being left, so that the opposite move can return to it.
    // Leaving 2 leads back to 1, the saved position, and the history is clean again.
    history.Undo(state(2));
    EXPECT_TRUE(history.IsClean());
    history.Undo(state(1));
    EXPECT_FALSE(history.IsClean());
    history.Redo(state(0));
    EXPECT_TRUE(history.IsClean());
    history.Undo(state(1));
    history.Changed(state(0), state(3)); // the saved state was on the branch now dropped
    EXPECT_FALSE(history.IsClean());
    history.Undo(state(3));
    // The history is back at 0, but the save was made at 1, and that position went with the
    // dropped branch. No undo or redo can reach it, so the history stays unclean until the next
    // save.
    EXPECT_FALSE(history.IsClean());
    history.Changed(state(0), state(0)); // no change: nothing noted
    // Had the empty change been noted, it would have cut off the way forward to 3. Redo being
    // possible shows that it was skipped.
    EXPECT_TRUE(history.CanRedo());
}

TEST(GameSession, RunsAreDrawnErasedAndUndone)
{
    TPuzzle board = Board(4, 4);
    TGameSession session(board);
    EXPECT_FALSE(session.SetRun(0, 0, 1, 1, lsLine)); // not straight
    EXPECT_FALSE(session.SetRun(0, 0, 0, 4, lsLine)); // leaves the board
    EXPECT_FALSE(session.DragRun(2, 2, 2, 2));        // one cell: no side
    // A run may be dragged in either direction. From column 3 to column 1 it covers the sides 1-2
    // and 2-3, and the side 0-1 stays unknown.
    ASSERT_TRUE(session.DragRun(0, 3, 0, 1));
    EXPECT_EQ(board.Cell(0, 1).GetSide(sdRight), lsLine);
    EXPECT_EQ(board.Cell(0, 3).GetSide(sdLeft), lsLine); // both copies
    EXPECT_EQ(board.Cell(0, 0).GetSide(sdRight), lsUnknown);
    ASSERT_TRUE(session.DragRun(0, 0, 0, 2)); // one side of the run holds a line: the run is erased
    EXPECT_EQ(board.Cell(0, 1).GetSide(sdRight), lsUnknown);
    // The erased run covered the sides 0-1 and 1-2 only, so the line on side 2-3 from the first
    // drag is still there.
    EXPECT_EQ(board.Cell(0, 2).GetSide(sdRight), lsLine);
    ASSERT_TRUE(session.SetRun(1, 0, 3, 0, lsNone));
    EXPECT_EQ(board.Cell(2, 0).GetSide(sdTop), lsNone);
    EXPECT_FALSE(session.IsClean());
    // The first undo takes back the crosses in column 0, the second the erased run, so the line
    // right of column 1 returns. The redo below then erases that run again but leaves the crosses
    // out.
    ASSERT_TRUE(session.Undo());
    ASSERT_TRUE(session.Undo());
    EXPECT_EQ(board.Cell(0, 1).GetSide(sdRight), lsLine);
    EXPECT_EQ(board.Cell(1, 0).GetSide(sdBottom), lsUnknown);
    ASSERT_TRUE(session.Redo());
    EXPECT_EQ(board.Cell(0, 1).GetSide(sdRight), lsUnknown);
    session.MarkSaved();
    EXPECT_TRUE(session.IsClean());
    session.NewPuzzle();
    EXPECT_FALSE(session.CanUndo());
}

// To edit mode and back: the lines the switch cleared are one step back,
// with the history before them; not when the circles changed meanwhile,
// nor after another puzzle came.
TEST(GameSession, TheLinesThatTheWayToEditClearedComeBackWithUndo)
{
    struct Case {
        const char *Name;
        // What the player does between the two switches of mode. It gets the session and not the
        // board, so that the edits pass through the code that decides whether the old lines may
        // come back.
        std::function<void(TGameSession &)> InEdit;
        bool LinesBack;
    };
    const Case cases[] = {
        {"nothing edited", [](TGameSession &) {}, true},
        {"a circle put in and taken away", [](TGameSession &s) { s.EditCircle(1, 1, mbLeft); s.EditCircle(1, 1, mbLeft); }, true},
        {"a circle edited", [](TGameSession &s) { s.EditCircle(1, 1, mbRight); }, false},
        {"another puzzle", [](TGameSession &s) { s.NewPuzzle(); }, false},
    };
    for (const Case &c : cases) {
        TPuzzle board = Board(4, 4);
        TGameSession session(board);
        ASSERT_TRUE(session.DragRun(0, 0, 0, 3));
        ASSERT_TRUE(session.DragRun(0, 0, 3, 0));
        // Taken before the switch to edit mode clears the lines; this is the position that one
        // undo must restore exactly.
        const TBoardState played = CaptureBoard(board);
        session.SwitchMode(pmEdit);
        EXPECT_EQ(board.Cell(0, 0).GetSide(sdRight), lsUnknown) << c.Name;
        EXPECT_FALSE(session.CanUndo()) << c.Name << ": edit mode has a history of its own";
        c.InEdit(session);
        session.SwitchMode(pmPlay);
        EXPECT_EQ(board.GetMode(), pmPlay);
        EXPECT_EQ(board.Cell(0, 0).GetSide(sdRight), lsUnknown) << c.Name;
        // A board that never had lines, saved the same way, gives the progress to expect. A
        // snapshot still holding the old lines would differ from it.
        TPuzzle cleared = Board(4, 4);
        cleared.SaveProgress();
        EXPECT_EQ(board.GetProgress(), cleared.GetProgress()) << c.Name << ": the snapshot holds the cleared lines";
        EXPECT_EQ(session.CanUndo(), c.LinesBack) << c.Name;
        if (!c.LinesBack)
            continue;
        ASSERT_TRUE(session.Undo());
        EXPECT_EQ(CaptureBoard(board), played) << c.Name;
        // The second undo removes the drag down column 0, the later of the two, and leaves the
        // drag along row 0 in place.
        ASSERT_TRUE(session.Undo()); // the steps before the switch follow
        EXPECT_EQ(board.Cell(1, 0).GetSide(sdTop), lsUnknown) << c.Name;
        EXPECT_EQ(board.Cell(0, 1).GetSide(sdLeft), lsLine) << c.Name;
        // The two redos go forward over the column drag and then over the clearing done by the
        // switch, so the board ends without the played lines.
        ASSERT_TRUE(session.Redo());
        ASSERT_TRUE(session.Redo());
        EXPECT_NE(CaptureBoard(board), played) << c.Name << ": redo clears the lines again";
    }
}

TEST(GameSession, HintMarksThenEntersAndUndoTakesItBack)
{
    TPuzzle board = ReadBundled("06x06-01.kvz");
    TGameSession session(board);
    const std::string before = SidesPicture(board);
    const THint first = session.Hint();
    ASSERT_EQ(first.Kind, hkStep);
    EXPECT_FALSE(first.Applied);
    EXPECT_EQ(SidesPicture(board), before);
    EXPECT_TRUE(session.HasPendingHint());
    // The first call only marks the step, and the second enters the pending one. Entering it is a
    // single change, so one undo brings the earlier picture back.
    const THint second = session.Hint();
    EXPECT_TRUE(second.Applied);
    EXPECT_EQ(board.Cell(first.Step->Row, first.Step->Col).GetSide(first.Step->Side), first.Step->State);
    ASSERT_TRUE(session.Undo());
    EXPECT_EQ(SidesPicture(board), before);

    session.Hint();
    ASSERT_TRUE(session.DragRun(5, 0, 5, 1)); // the board changes: the hint is not entered
    EXPECT_FALSE(session.HasPendingHint());
    // The drag dropped the pending hint, so this call counts as a first one again: it marks a step
    // and enters nothing.
    EXPECT_FALSE(session.Hint().Applied);
}

TEST(GameSession, TheLoopsAreCountedOnceForEachSetOfCircles)
{
    TPuzzle board = ReadBundled("06x06-01.kvz");
    TGameSession session(board);
    EXPECT_FALSE(session.KnownLoops());
    session.Check();
    ASSERT_TRUE(session.KnownLoops());
    EXPECT_EQ(session.KnownLoops()->Count, 1);
    session.DragRun(0, 0, 0, 1); // lines do not change the loops
    EXPECT_TRUE(session.KnownLoops());
    // A prepared analysis takes the known loops along, so that the work done on it need not count
    // them again.
    const TAnalysis work = session.Prepare(TAnalysis::anHint);
    EXPECT_TRUE(work.Loops.has_value());

    session.SwitchMode(pmEdit);
    // In edit mode the circles may change, so the board no longer claims to have a solution.
    EXPECT_FALSE(board.GetHasSolution());
    int row = 0, col = 0;
    // Looks along row 0 for a cell without a circle, so the puzzle must have one there. The test
    // needs such a cell because a press on an existing circle removes it.
    while (board.Cell(row, col).GetCircle() != ckNone)
        ++col;
    ASSERT_TRUE(session.EditCircle(row, col, mbRight));
    EXPECT_EQ(board.Cell(row, col).GetCircle(), ckBlack);
    EXPECT_FALSE(session.KnownLoops());
    ASSERT_TRUE(session.EditCircle(row, col, mbMiddle)); // any button on a circle removes it
    EXPECT_EQ(board.Cell(row, col).GetCircle(), ckNone);
    EXPECT_FALSE(session.EditCircle(row, col, mbMiddle)); // a middle press on an empty cell does nothing
}

TEST(GameSession, AnAnswerForAnOlderBoardIsNotAccepted)
{
    TPuzzle board = ReadBundled("06x06-01.kvz");
    TGameSession session(board);
    const TAnalysis work = session.Prepare(TAnalysis::anHint);
    const THint answer = Analyse(work);
    session.DragRun(0, 0, 0, 1);
    // The answer was worked out for the board before the drag. It is refused as a whole, and not
    // even its loop count is kept.
    EXPECT_FALSE(session.Accept(work, answer));
    EXPECT_FALSE(session.KnownLoops());
    session.Undo();
    // After the undo the board matches the prepared one again, and the same answer is taken. What
    // counts is the position itself, not how many changes were made since.
    EXPECT_TRUE(session.Accept(work, answer));
    EXPECT_TRUE(session.HasPendingHint());
}

// Hint after hint through a session, as the window asks them, on a sample
// of the collection; the player also erases a line and takes it back with
// Undo, and goes back and forward two steps. On every board met, the
// reasoning a lines-only hint runs takes exactly the steps of the plain
// scans (up to the next line), and the session's hint, with its loops
// counted once, reads as one found afresh with a count of its own.
TEST(GameSession, EveryHintOfAPlayThroughIsTheOneThePlainReasoningGives)
{
    for (const char *name : {"2-medium/12x12-01.kvz", "3-hard/10x10-01.kvz", "4-expert/10x10-01.kvz",
                             "4-expert/12x12-01.kvz", "4-expert/16x16-01.kvz"}) {
        SCOPED_TRACE(name);
        TPuzzle board = ReadBundled(name);
        board.ClearLines();
        TGameSession session(board);
        // Runs on a copy with the crosses removed, so the comparison sees what a lines-only hint
        // sees and leaves the board in play untouched.
        const auto expectPlain = [&] {
            TPuzzle linesOnly = board;
            ForgetCrosses(linesOnly);
            ExpectPlainSteps(linesOnly, 1);
        };
        int hints = 0;
        for (;; ++hints) {
            expectPlain();
            const THint hint = session.Hint();
            const THint fresh = FindHint(board, CountPuzzleLoops(board), enFromBoard);
            EXPECT_EQ(hint.Kind, fresh.Kind);
            EXPECT_EQ(hint.Text, fresh.Text);
            EXPECT_EQ(hint.RestsOn.size(), fresh.RestsOn.size());
            // The play goes on only with a step, or with a stuck board that reveals a side; a
            // solved board, a mistake or a failed expectation ends it. Without the failure check,
            // a broken hint would be repeated to the end of the board.
            if (HasFailure() || (hint.Kind != hkStep && !(hint.Kind == hkStuck && hint.Revealed)))
                break;
            ASSERT_TRUE(session.Hint().Applied);
            // Tried on hints 4, 9, 14 and so on, when the step was a line. A drag over a side that
            // holds a line erases it, and the undo puts it back.
            if (hints % 5 == 4 && hint.Kind == hkStep && hint.Step->State == lsLine) {
                const TStep &line = *hint.Step;
                ASSERT_TRUE(session.DragRun(line.Row, line.Col, line.Row + RowStep(line.Side),
                                            line.Col + ColStep(line.Side))); // erased
                expectPlain();
                ASSERT_TRUE(session.Undo());
            }
            // Comes on hints 6, 13, 20 and so on, when at least seven hints have been entered, so
            // two steps back always exist. On hint 34 both detours run: the erased line is undone
            // first, and two steps back and two forward end at the same position.
            if (hints % 7 == 6) {
                ASSERT_TRUE(session.Undo());
                ASSERT_TRUE(session.Undo());
                expectPlain();
                ASSERT_TRUE(session.Redo());
                ASSERT_TRUE(session.Redo());
            }
        }
        EXPECT_EQ(session.Hint().Kind, hkSolved);
        // The loop passes through each cell, so it has as many lines as the board has cells, and a
        // hint enters one side at a time. A 12 x 12 board thus needs at least 144 hints from its
        // cleared state.
        EXPECT_GE(hints, board.GetRows() * board.GetCols());
    }
}

// ---- random puzzles --------------------------------------------------------

TEST(RandomPuzzle, MakesAProvenPuzzleOfTheLevelOrSaysWhyNot)
{
    // A loop through each cell alternates between light and dark squares and needs an even number
    // of cells; 5 x 5 has 25. In the next case a quarter turn would swap the 4 rows and 6 columns,
    // so that symmetry needs a square board.
    EXPECT_EQ(MakeRandomPuzzle({5, 5, lvEasy, smNone, 1}).Outcome, roBadOptions);
    EXPECT_EQ(MakeRandomPuzzle({4, 6, lvEasy, smQuarterTurn, 1}).Outcome, roBadOptions);
    int tries = 0;
    TRandomPuzzleControl stop;
    stop.Stop = [] { return true; };
    stop.Tried = [&](int) { ++tries; };
    EXPECT_EQ(MakeRandomPuzzle({6, 6, lvEasy, smNone, 1}, stop).Outcome, roStopped);
    // The stop is asked before the first try, so the callback that counts the tries is never
    // reached.
    EXPECT_EQ(tries, 0);

    TRandomPuzzleControl follow;
    follow.Tried = [&](int n) { tries = n; };
    const TRandomPuzzleResult made = MakeRandomPuzzle({6, 6, lvMedium, smHalfTurn, 7}, follow);
    ASSERT_EQ(made.Outcome, roMade) << made.Problem;
    EXPECT_EQ(made.Tries, tries);
    // Each try takes the next seed, starting with the one asked for. Success on the third try
    // would give 7 + 3 - 1 = 9, and that later seed is the one to report, since it makes the
    // puzzle at once.
    EXPECT_EQ(made.Seed, 7u + static_cast<unsigned>(made.Tries) - 1);
    EXPECT_TRUE(IsOnlyLoopStored(*made.Puzzle));
    EXPECT_EQ(GradeLevel(*made.Puzzle).Level, lvMedium);
    EXPECT_EQ(GenerateCommandLine({6, 6, lvMedium, smHalfTurn, made.Seed}),
              "kelvo-cli generate 6 6 --grade 2 --symmetry half --seed " + std::to_string(made.Seed));
}

// ---- the collection --------------------------------------------------------

namespace {

// Keeps the records in memory in place of a file and counts the calls, so that a test can see when
// a collection reads or writes.
class TMemoryStorage : public TRecordStorage {
public:
    TPlayerRecords Load(std::string &note) override
    {
        ++Loads;
        note = Note;
        return Kept;
    }
    void Save(const TPlayerRecords &records) override
    {
        ++Saves;
        Kept = records;
    }
    TPlayerRecords Kept;
    std::string Note;
    int Loads = 0;
    int Saves = 0;
};

} // namespace

TEST(Collection, TheIndexStatesAndTheNextUnsolvedPuzzle)
{
    // Mixes both kinds of line ending on purpose. Of the six rows, the one with level 5 and the
    // one with missing columns are dropped, which leaves a, b, c and d.
    const std::string index = "file\tsize\tcircles\tlevel\r\n"
                              "a.kvz\t6x6\t10\t2\r\n"
                              "b.kvz\t8x10\t12\t3\n"
                              "c.kvz\t6x6\t9\t2\n"
                              "bad-level.kvz\t6x6\t9\t5\n"
                              "short\t6x6\n"
                              "d.kvz\t6x6\t9\t2\n";
    const auto entries = ParseCollectionIndex(index);
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[1].File, "b.kvz");
    EXPECT_EQ(entries[1].Rows, 8);
    EXPECT_EQ(entries[1].Cols, 10);
    EXPECT_EQ(entries[1].Circles, 12);
    EXPECT_TRUE(ParseCollectionIndex("name\tsize\n").empty());

    TPlayerRecords records{{"c.kvz", {"10/00", "2026-12-16"}}, {"d.kvz", {"10/00", ""}}};
    EXPECT_EQ(NextUnsolved(entries, "a.kvz", records)->File, "d.kvz"); // c is solved, b another level
    EXPECT_EQ(NextUnsolved(entries, "d.kvz", records)->File, "a.kvz"); // round to the start
    records["a.kvz"].SolvedOn = "x";
    records["d.kvz"].SolvedOn = "x";
    // With a, c and d solved, no puzzle of level 2 is left. The search does not move on to b,
    // which is unsolved but of level 3.
    EXPECT_FALSE(NextUnsolved(entries, "a.kvz", records));
    EXPECT_FALSE(NextUnsolved(entries, "unknown.kvz", records));

    const TPlayerRecord started{"00/10", ""}, untouched{"00/00", ""}, solved{"00/00", "2026-12-16"};
    EXPECT_EQ(StateText(nullptr), "Not started");
    EXPECT_EQ(StateText(&untouched), "Not started");
    EXPECT_EQ(StateText(&started), "In progress");
    EXPECT_EQ(StateText(&solved), "Solved 2026-12-16");
}

TEST(Collection, LinesRoundTripAndBadOnesAreRefused)
{
    TPuzzle board = Solved();
    // Adds a cross to the solved board, so that the text has to carry crosses as well as lines.
    board.SetEdge(2, 2, sdRight, lsNone);
    const std::string lines = EncodeLines(board);
    TPuzzle other = ReadBundled("06x06-01.kvz");
    ASSERT_TRUE(DecodeLines(other, lines));
    EXPECT_EQ(SidesPicture(other), SidesPicture(board));
    // Refused are a text with too few rows, one whose last row is a digit short, and one with a
    // digit out of range.
    for (const std::string bad : {"", "000000/000000", "000000/000000/000000/000000/000000/00000",
                                  "000000/000000/000000/000000/000000/000009"})
        EXPECT_FALSE(DecodeLines(other, bad)) << bad;
    // The bad texts were tried on the same board, so this also shows that a refused text changes
    // none of its sides, even when its first rows are well formed.
    EXPECT_EQ(SidesPicture(other), SidesPicture(board));
}

TEST(Collection, RecordsAreReadOnceAndWrittenOnlyWhenChanged)
{
    TMemoryStorage storage;
    // Set before the collection is built, since the storage is read only once and the note comes
    // with the records.
    storage.Note = "set aside";
    TCollection collection(storage);
    EXPECT_EQ(collection.Note(), "set aside");
    TPuzzle board = ReadBundled("06x06-01.kvz");
    collection.Save();
    EXPECT_EQ(storage.Saves, 0);
    ASSERT_TRUE(collection.Update("a.kvz", board, "2026-12-01"));
    EXPECT_FALSE(collection.Update("a.kvz", board, "2026-12-01"));
    EXPECT_EQ(collection.Find("a.kvz")->SolvedOn, "");
    board.ShowSolution();
    ASSERT_TRUE(collection.Update("a.kvz", board, "2026-12-02"));
    EXPECT_EQ(collection.Find("a.kvz")->SolvedOn, "2026-12-02");
    board.ClearLines();
    // Clearing the lines is a change to the record, hence true, but the day of the solve survives
    // it.
    ASSERT_TRUE(collection.Update("a.kvz", board, "2026-12-03"));
    EXPECT_EQ(collection.Find("a.kvz")->SolvedOn, "2026-12-02"); // kept
    collection.Save();
    collection.Save();
    // The save before any change and the second of the two saves at the end write nothing, so just
    // one write is counted.
    EXPECT_EQ(storage.Saves, 1);
    EXPECT_EQ(storage.Loads, 1);
    EXPECT_EQ(storage.Kept.at("a.kvz").SolvedOn, "2026-12-02");
}

// ---- play time and finishes -------------------------------------------------

TEST(PlayTime, TextInMinutesAndSecondsThenHours)
{
    const struct {
        int Seconds;
        // For example, 192 seconds are 3 * 60 + 12, and 36061 are 10 * 3600 + 60 + 1. Minutes are
        // padded to two digits only behind an hour, and a negative time shows as zero.
        const char *Text;
    } cases[] = {{0, "0:00"}, {7, "0:07"}, {59, "0:59"}, {60, "1:00"}, {192, "3:12"}, {3599, "59:59"},
                 {3600, "1:00:00"}, {36061, "10:01:01"}, {-5, "0:00"}};
    for (const auto &c : cases)
        EXPECT_EQ(PlayTimeText(c.Seconds), c.Text) << c.Seconds;
}

TEST(PlayTime, TheClockRunsOnlyWhileThePlayerCanPlay)
{
    EXPECT_TRUE(ClockRuns(true, false, pmPlay, true, false));
    const struct {
        const char *Name;
        bool Active, Minimised;
        TPuzzleMode Mode;
        // Each row differs in a single condition from the running case above, so a failure names
        // the condition that is being ignored.
        bool Circles, Finished;
    } stopped[] = {{"window inactive", false, false, pmPlay, true, false},
                   {"minimised", true, true, pmPlay, true, false},
                   {"edit mode", true, false, pmEdit, true, false},
                   {"no circles", true, false, pmPlay, false, false},
                   {"finished", true, false, pmPlay, true, true}};
    for (const auto &c : stopped)
        EXPECT_FALSE(ClockRuns(c.Active, c.Minimised, c.Mode, c.Circles, c.Finished)) << c.Name;

    TPlayClock clock;
    clock.Reset(65); // resumed where a record left it
    EXPECT_EQ(clock.Seconds(1000), 65);
    clock.SetRunning(true, 1000);
    clock.SetRunning(true, 5000); // a second start changes nothing
    // The clock is given milliseconds and shows whole seconds: 11999 - 1000 is 10999, so 10
    // seconds join the 65 carried over. Had the second start counted, only 6 would have been
    // added.
    EXPECT_EQ(clock.Seconds(11999), 75);
    clock.SetRunning(false, 12000);
    clock.SetRunning(false, 50000);
    // The first stop fixed the time at 65 + 11 = 76. The second stop, 38 seconds later, must not
    // add the pause.
    EXPECT_EQ(clock.Seconds(90000), 76); // paused: no time passes
    clock.SetRunning(true, 90000);
    EXPECT_EQ(clock.Seconds(94500), 80);
    EXPECT_TRUE(clock.IsRunning());
    clock.Reset(0);
    EXPECT_FALSE(clock.IsRunning());
    EXPECT_EQ(clock.Seconds(200000), 0);
}

TEST(PlayTime, AnAttemptFinishesOnceAndBeginsAgainWhenItsLinesAreGone)
{
    TAttempt attempt{100, 2, 0, false};
    // The flags say whether the board is solved and whether it still has lines. An attempt that is
    // finished stays so while lines remain, which keeps an undo and redo of the last line from
    // counting as a second solve.
    EXPECT_EQ(AttemptAfterChange(attempt, false, true), acNone);
    EXPECT_EQ(AttemptAfterChange(attempt, true, true), acFinished);
    EXPECT_TRUE(attempt.Finished);
    EXPECT_EQ(AttemptAfterChange(attempt, false, true), acNone); // undone: still the finished attempt
    EXPECT_EQ(AttemptAfterChange(attempt, true, true), acNone);  // redone: no second finish
    // The extra parentheses keep the commas inside the braces from being read as further arguments
    // of the macro.
    EXPECT_EQ((attempt), (TAttempt{100, 2, 0, true}));
    EXPECT_EQ(AttemptAfterChange(attempt, false, false), acRestarted);
    EXPECT_EQ((attempt), (TAttempt{}));
    EXPECT_EQ(AttemptAfterChange(attempt, true, true), acFinished);
}

TEST(PlayTime, ARecordKeepsTheBestFairTimeAndMarksAFinishWithHelp)
{
    // The numbers are seconds, hints and revealed sides. The two attempts with help are the
    // quickest of all, so a best time that wrongly counted them would show at once.
    const TAttempt fair{200, 0, 0, true}, faster{150, 0, 0, true}, slower{300, 0, 0, true},
        hinted{90, 3, 0, true}, revealed{80, 0, 1, true};
    TPlayerRecord record = WithFinish({}, hinted, "2026-12-01");
    EXPECT_EQ(record.SolvedOn, "2026-12-01");
    EXPECT_TRUE(record.Assisted);
    EXPECT_FALSE(record.BestSeconds);
    EXPECT_EQ(PuzzleState(&record), psSolvedWithHelp);
    EXPECT_EQ(StateText(&record), "Solved with help 2026-12-01");
    EXPECT_EQ(BestTimeText(&record), "");

    // A fair finish after one with help removes the mark of help and sets the first best time, 200
    // seconds or 3:20, while the day of the first finish stays.
    record = WithFinish(record, fair, "2026-12-02");
    EXPECT_EQ(record.SolvedOn, "2026-12-01"); // the first day is kept
    EXPECT_FALSE(record.Assisted);
    EXPECT_EQ(StateText(&record), "Solved 2026-12-01");
    EXPECT_EQ(BestTimeText(&record), "3:20");
    for (const TAttempt &attempt : {slower, revealed, faster})
        record = WithFinish(record, attempt, "2026-12-03");
    // The 300 seconds are slower than the best, the 80 were reached with a revealed side, and only
    // the fair 150 replace the 200.
    EXPECT_EQ(record.BestSeconds, 150);
    EXPECT_EQ(PuzzleState(&record), psSolved); // help after a fair solve takes nothing away
    // The attempt kept in the record is the latest one, whichever attempt holds the best time.
    EXPECT_EQ(record.Play, faster);

    TPlayerRecord older; // solved before times were kept: still a solve
    older.SolvedOn = "2026-01-01";
    older = WithFinish(older, revealed, "2026-12-04");
    // A day without the mark of help counts as a fair solve, even with no time beside it, so a
    // later finish with help does not lower the state.
    EXPECT_EQ(PuzzleState(&older), psSolved);
    EXPECT_FALSE(older.BestSeconds);

    // A finish with help is no fair solve: the next unsolved puzzle may be it.
    const std::vector<TCollectionEntry> entries{{"a.kvz", 6, 6, 9, 2}, {"b.kvz", 6, 6, 9, 2}};
    TPlayerRecords records{{"a.kvz", record}, {"b.kvz", WithFinish({}, hinted, "2026-12-05")}};
    ASSERT_TRUE(NextUnsolved(entries, "a.kvz", records));
    EXPECT_EQ(NextUnsolved(entries, "a.kvz", records)->File, "b.kvz");
}

TEST(PlayTime, TheCollectionNotesAttemptsAndFinishes)
{
    TMemoryStorage storage;
    TCollection collection(storage);
    EXPECT_TRUE(collection.NoteAttempt("a.kvz", {30, 1, 0, false}));
    EXPECT_FALSE(collection.NoteAttempt("a.kvz", {30, 1, 0, false}));
    EXPECT_TRUE(collection.Finish("a.kvz", {45, 1, 0, true}, "2026-12-06"));
    EXPECT_EQ(collection.Find("a.kvz")->SolvedOn, "2026-12-06");
    EXPECT_TRUE(collection.Find("a.kvz")->Assisted);
    collection.Save();
    EXPECT_EQ(storage.Kept.at("a.kvz").Play, (TAttempt{45, 1, 0, true}));
}

// ---- the C surface ---------------------------------------------------------

TEST(GameC, PlaysAPuzzleFromItsText)
{
    std::unique_ptr<KelvoGame, void (*)(KelvoGame *)> game(kelvo_game_new(), kelvo_game_free);
    TStrings file;
    file.LoadFromFile(std::string(KELVO_PUZZLES_DIR) + "/06x06-01.kvz");
    TJsonValue state = Call(kelvo_game_open(game.get(), file.Text().c_str()));
    ASSERT_TRUE(state["ok"].Bool);
    EXPECT_EQ(state["rows"].Number, 6);
    EXPECT_EQ(state["circles"].String.size(), 36u);
    EXPECT_TRUE(state["clean"].Bool);

    // The drag from column 0 to column 2 sets two sides. In the answer 2 is a line and 1 an
    // unknown side, so the row begins 221 and goes back to 111 after the undo.
    state = Call(kelvo_game_drag(game.get(), 0, 0, 0, 2));
    EXPECT_TRUE(state["changed"].Bool);
    EXPECT_EQ(state["right"].String.substr(0, 3), "221");
    EXPECT_TRUE(state["canUndo"].Bool);
    EXPECT_FALSE(state["clean"].Bool);
    state = Call(kelvo_game_undo(game.get()));
    EXPECT_EQ(state["right"].String.substr(0, 3), "111");
    EXPECT_TRUE(state["clean"].Bool);

    const TJsonValue hint = Call(kelvo_game_hint(game.get()))["hint"];
    EXPECT_EQ(hint["kind"].String, "step");
    EXPECT_FALSE(hint["applied"].Bool);
    const TJsonValue step = hint["step"];
    const TJsonValue applied = Call(kelvo_game_hint(game.get()));
    EXPECT_TRUE(applied["hint"]["applied"].Bool);
    // The sides come as one character for each cell, row after row on a board 6 wide: row 2,
    // column 3 is at 2 * 6 + 3 = 15. The character is the state's number as a digit.
    const size_t at = static_cast<size_t>(step["row"].Number * 6 + step["col"].Number);
    const std::string &sides = step["side"].String == "right" ? applied["right"].String : applied["below"].String;
    EXPECT_EQ(sides[at] - '0', static_cast<int>(step["state"].Number));

    const TJsonValue saved = Call(kelvo_game_save(game.get(), 1));
    EXPECT_TRUE(saved["clean"].Bool);
    EXPECT_NE(saved["text"].String.find("[PROGRESS]"), std::string::npos);
}

TEST(GameC, BadInputIsAnsweredNotThrown)
{
    std::unique_ptr<KelvoGame, void (*)(KelvoGame *)> game(kelvo_game_new(), kelvo_game_free);
    // The string copies the text before the temporary owner frees it at the end of the statement.
    const std::string before = TOwnedText(kelvo_game_state(game.get())).Text;
    const struct {
        const char *Name;
        // The calls run while the table is being built, one after another on the same game. The
        // loop then reads the answers, and Call frees each of them.
        char *Answer;
    } cases[] = {
        {"not a puzzle", kelvo_game_open(game.get(), "hello")},
        {"a bad number", kelvo_game_open(game.get(), "[BASIC]\r\nx\r\n")},
        {"no text", kelvo_game_open(game.get(), nullptr)},
        {"no game", kelvo_game_hint(nullptr)},
        {"a bad state", kelvo_game_set_run(game.get(), 0, 0, 0, 1, 7)},
        {"a huge board", kelvo_game_new_board(game.get(), 1000, 4)},
        {"lines of another board", kelvo_game_restore_lines(game.get(), "00/00")},
        {"records that are not JSON", kelvo_collection("file\tsize\tcircles\tlevel\n", "{")},
        {"an odd generation", kelvo_generate(3, 3, 1, 0, 1, nullptr, nullptr, nullptr)},
    };
    for (const auto &c : cases) {
        const TJsonValue answer = Call(c.Answer);
        // An answer without "ok" could also read as false, so the kind is checked first to make
        // sure that the field is really there.
        EXPECT_EQ(answer["ok"].Kind, TJsonValue::jkBool) << c.Name;
        EXPECT_FALSE(answer["ok"].Bool) << c.Name;
        EXPECT_FALSE(answer["error"].String.empty()) << c.Name;
    }
    EXPECT_EQ(TOwnedText(kelvo_game_state(game.get())).Text, before); // nothing kept of it
}

TEST(GameC, GeneratesTheSamePuzzleAsTheGameLayer)
{
    const TJsonValue made = Call(kelvo_generate(6, 6, lvEasy, smNone, 3, nullptr, nullptr, nullptr));
    ASSERT_TRUE(made["ok"].Bool) << made["error"].String;
    TRandomPuzzleResult direct = MakeRandomPuzzle({6, 6, lvEasy, smNone, 3});
    ASSERT_TRUE(direct.Puzzle);
    TStrings lines;
    direct.Puzzle->WriteToLines(lines, false);
    EXPECT_EQ(made["text"].String, lines.Text());
    // The seed is compared as well as the text, so both ways must have succeeded on the same try.
    EXPECT_EQ(made["seed"].Number, direct.Seed);
    const TJsonValue stopped = Call(kelvo_generate(6, 6, lvEasy, smNone, 3, [](void *) { return 1; }, nullptr, nullptr));
    EXPECT_TRUE(stopped["stopped"].Bool);
}

TEST(GameC, TheCollectionsRecordsGoInAndOutAsJson)
{
    std::unique_ptr<KelvoGame, void (*)(KelvoGame *)> game(kelvo_game_new(), kelvo_game_free);
    TStrings file;
    file.LoadFromFile(std::string(KELVO_PUZZLES_DIR) + "/06x06-01.kvz");
    Call(kelvo_game_open(game.get(), file.Text().c_str()));
    Call(kelvo_game_drag(game.get(), 0, 0, 0, 1));
    const TJsonValue noted = Call(kelvo_collection_note(game.get(), "", "06x06-01.kvz", "2026-12-18"));
    ASSERT_TRUE(noted["changed"].Bool);
    // A digit holds the side to the right and the side below its cell. A line to the right with
    // the side below unknown is 6, and the second cell, with neither known, is 0.
    EXPECT_EQ(noted["records"]["puzzles"]["06x06-01.kvz"]["lines"].String.substr(0, 2), "60");
    const std::string index = "file\tsize\tcircles\tlevel\n06x06-01.kvz\t6x6\t10\t2\n06x06-02.kvz\t6x6\t9\t2\n";
    const std::string json = "{\"puzzles\":{\"06x06-01.kvz\":{\"lines\":\"300000/000000/000000/000000/000000/000000\"}}}";
    const TJsonValue listed = Call(kelvo_collection(index.c_str(), json.c_str()));
    ASSERT_EQ(listed["entries"].Items.size(), 2u);
    EXPECT_EQ(listed["entries"].Items[0]["state"].String, "in-progress");
    EXPECT_EQ(listed["entries"].Items[1]["state"].String, "not-started");
    EXPECT_EQ(Call(kelvo_collection_next(index.c_str(), json.c_str(), "06x06-01.kvz"))["file"].String,
              "06x06-02.kvz");
    // Removes the line drawn earlier, so that the 21 read below can only come from the restored
    // text.
    Call(kelvo_game_clear(game.get()));
    const TJsonValue restored =
        Call(kelvo_game_restore_lines(game.get(), "600000/000000/000000/000000/000000/000000"));
    EXPECT_EQ(restored["right"].String.substr(0, 2), "21");
    // Restored lines are a new starting point: the drag and the clearing before them can no longer
    // be undone.
    EXPECT_FALSE(restored["canUndo"].Bool);
}

TEST(Json, ReadsWhatItWritesAndRefusesTheRest)
{
    const std::string tricky = std::string("quote \" slash \\ tab \t newline \n bell ") + '\a' + " \xc3\xa9";
    const auto read = ParseJson("{\"a\":[1,-2.5e1,true,false,null],\"s\":" + JsonString(tricky) + "}");
    ASSERT_TRUE(read);
    EXPECT_EQ((*read)["s"].String, tricky);
    EXPECT_EQ((*read)["a"].Items[1].Number, -25);
    EXPECT_TRUE((*read)["a"].Items[2].Bool);
    EXPECT_FALSE((*read)["a"].Items[3].Bool);
    // The first escape becomes a two-byte character. The other two are the halves of one surrogate
    // pair: 0x10000 + 0x3d * 0x400 + 0x200 is 0x1f600, a single character of four bytes.
    EXPECT_EQ(ParseJson("\"\\u00e9\\ud83d\\ude00\"")->String, "\xc3\xa9\xf0\x9f\x98\x80");
    // Half a surrogate pair on its own is refused, and so is anything left over after the first
    // value. The hundred nested brackets are well formed and are refused for their depth alone.
    for (const std::string &bad : std::vector<std::string>{"", "{", "[1,]", "{\"a\" 1}", "\"\\x\"", "tru", "1 2",
                                                         "\"\\ud800\"", std::string(100, '[') + std::string(100, ']')})
        EXPECT_FALSE(ParseJson(bad)) << bad;
}
