/*
 * Changes the board for the player and keeps the undo history, the last loop count and the hint
 * waiting to be entered in step with it. An edit runs between BeginChange and EndChange, which
 * compare snapshots, so only a real difference enters the history and drops the waiting hint. The
 * loop count is stored with the circles it belongs to and is used only while they match. Hints and
 * checks go through Prepare, Analyse and Accept: the analysis gets a copy of the board, and its
 * answer is taken only if the board is still the same.
 */
#include "game/game.h"

#include <algorithm>

// Forgets all that belongs to the former puzzle, including the play kept for a mode switch; the
// board itself is not touched.
void TGameSession::NewPuzzle()
{
    History.Clear();
    ChangeStart.reset();
    CountedCircles.reset();
    Counted = {};
    Pending.reset();
    KeptPlay.reset();
}

namespace {

// The cells whose right (along a row) or bottom (along a column) side lies
// on a straight run; none when the run is not straight or leaves the board.
std::vector<std::pair<int, int>> RunCells(const TPuzzle &board, int row0, int col0, int row1, int col1)
{
    const auto inside = [&](int r, int c) { return r >= 0 && c >= 0 && r < board.GetRows() && c < board.GetCols(); };
    std::vector<std::pair<int, int>> cells;
    if (!inside(row0, col0) || !inside(row1, col1) || (row0 != row1 && col0 != col1))
        return cells;
    // The last cell is left out because its right or bottom side lies beyond the run: (2,1) to
    // (2,4) gives columns 1, 2 and 3. The ends may come in either order, and a run of one cell
    // gives nothing.
    for (int r = std::min(row0, row1); r <= std::max(row0, row1); ++r)
        for (int c = std::min(col0, col1); c <= std::max(col0, col1); ++c)
            if (r != std::max(row0, row1) || c != std::max(col0, col1))
                cells.emplace_back(r, c);
    return cells;
}

TSide RunSide(int row0, int row1)
{
    return row0 == row1 ? sdRight : sdBottom;
}

} // namespace

bool TGameSession::SetRun(int row0, int col0, int row1, int col1, TLineState state)
{
    // A run that cannot be used gives no cells, so the board stays as it is and EndChange returns
    // false.
    const auto cells = RunCells(Board, row0, col0, row1, col1);
    BeginChange();
    for (const auto &[r, c] : cells)
        Board.SetEdge(r, c, RunSide(row0, row1), state);
    return EndChange();
}

bool TGameSession::DragRun(int row0, int col0, int row1, int col1)
{
    const auto cells = RunCells(Board, row0, col0, row1, col1);
    // One line anywhere turns the whole drag into erasing. Crosses do not count, so a run of
    // crosses alone becomes lines.
    const bool anyLine = std::any_of(cells.begin(), cells.end(), [&](const std::pair<int, int> &cell) {
        return Board.Cell(cell.first, cell.second).GetSide(RunSide(row0, row1)) == lsLine;
    });
    return SetRun(row0, col0, row1, col1, anyLine ? lsUnknown : lsLine);
}

bool TGameSession::EditCircle(int row, int col, TMouseButton button)
{
    if (Board.GetMode() != pmEdit || row < 0 || col < 0 || row >= Board.GetRows() || col >= Board.GetCols())
        return false;
    BeginChange();
    // PointerDown takes a position on the drawn board, so the cell is turned into one: column 3 at
    // a pitch of 20 lies 60 past the left edge.
    const int pitch = CellPitch(Board.GetScale());
    Board.PointerDown(Board.GetLeft() + col * pitch, Board.GetTop() + row * pitch, button);
    return EndChange();
}

void TGameSession::SwitchMode(TPuzzleMode mode)
{
    // Must come first: it captures the player's lines, which are cleared below, and does so only
    // while the board is still in play mode.
    BeginModeSwitch();
    if (mode == pmEdit && Board.GetMode() == pmPlay)
        Board.SetHasSolution(false);
    Board.SetMode(mode);
    Board.ClearLines();
    Board.CheckRules(false);
    Board.SaveProgress();
    EndModeSwitch();
}

void TGameSession::BeginModeSwitch()
{
    if (Board.GetMode() == pmPlay)
        KeptPlay = TKeptPlay{History, CaptureBoard(Board)};
}

void TGameSession::EndModeSwitch()
{
    // Taken out before NewPuzzle, which resets KeptPlay.
    std::optional<TKeptPlay> kept = std::move(KeptPlay);
    NewPuzzle();
    if (!kept)
        return;
    // While editing, the kept play waits for the switch back.
    if (Board.GetMode() == pmEdit) {
        KeptPlay = std::move(kept);
        return;
    }
    const TBoardState now = CaptureBoard(Board);
    if (now.Rows != kept->Board.Rows || now.Cols != kept->Board.Cols || CirclesOf(now) != CirclesOf(kept->Board))
        return; // another puzzle now: its lines would not fit
    History = std::move(kept->History);
    // The switch cleared the lines, so it is entered as a change of its own, from the kept board
    // to the present one; undo can then bring the player's lines back.
    History.Changed(kept->Board, now);
}

void TGameSession::BeginChange()
{
    ChangeStart = CaptureBoard(Board);
}

bool TGameSession::EndChange()
{
    // Without a BeginChange there is nothing to compare with.
    if (!ChangeStart)
        return false;
    const TBoardState before = std::move(*ChangeStart);
    ChangeStart.reset();
    const TBoardState now = CaptureBoard(Board);
    if (now == before)
        return false;
    History.Changed(before, now);
    Pending.reset();
    return true;
}

bool TGameSession::Undo()
{
    return GoTo(History.Undo(CaptureBoard(Board)));
}

bool TGameSession::Redo()
{
    return GoTo(History.Redo(CaptureBoard(Board)));
}

bool TGameSession::GoTo(const std::optional<TBoardState> &state)
{
    if (!state)
        return false;
    if (!RestoreBoard(Board, *state)) {
        NewPuzzle(); // a board of another size: the history was stale
        return false;
    }
    // The loop count needs no reset here, as KnownLoops compares the circles itself.
    Pending.reset();
    return true;
}

std::optional<TLoopCount> TGameSession::KnownLoops() const
{
    // The number of loops depends on the circles alone, so drawing lines leaves the count valid.
    if (CountedCircles && *CountedCircles == CirclesOf(CaptureBoard(Board)))
        return Counted;
    return std::nullopt;
}

void TGameSession::SetLoops(const TLoopCount &loops)
{
    Counted = loops;
    CountedCircles = CirclesOf(CaptureBoard(Board));
}

TLoopCount TGameSession::Loops(const TCountControl &control)
{
    if (auto known = KnownLoops())
        return *known;
    const TLoopCount loops = CountPuzzleLoops(Board, control);
    // A count that was cut short is returned but not kept, so the next call counts again.
    if (loops.Stopped == csNone) {
        Counted = loops;
        CountedCircles = CirclesOf(CaptureBoard(Board));
    }
    return loops;
}

bool TGameSession::HasPendingHint() const
{
    return Pending && Pending->State == CaptureBoard(Board);
}

std::optional<THint> TGameSession::ApplyPendingHint()
{
    if (!HasPendingHint()) {
        Pending.reset();
        return std::nullopt;
    }
    THint answer = std::move(Pending->Answer);
    Pending.reset();
    BeginChange();
    if (!ApplyHint(Board, answer)) {
        // Dropping the start without EndChange keeps the failed attempt out of the history.
        ChangeStart.reset();
        return std::nullopt;
    }
    EndChange();
    answer.Applied = true;
    return answer;
}

THint TGameSession::Hint(const TCountControl &control)
{
    // Asked again on an unchanged board, this enters the waiting hint and analyses nothing; the
    // call after that looks for a new one.
    if (std::optional<THint> entered = ApplyPendingHint())
        return *entered;
    const TAnalysis work = Prepare(TAnalysis::anHint);
    const THint answer = Analyse(work, control);
    Accept(work, answer);
    return answer;
}

THint TGameSession::Check(const TCountControl &control)
{
    const TAnalysis work = Prepare(TAnalysis::anCheck);
    const THint answer = Analyse(work, control);
    Accept(work, answer);
    return answer;
}

// Gathers a copy of the board, its snapshot and any known loop count, so the analysis does not
// depend on later changes to the session.
TAnalysis TGameSession::Prepare(TAnalysis::TWhat what) const
{
    TAnalysis work;
    work.What = what;
    work.Board = Board;
    work.State = CaptureBoard(Board);
    work.Loops = KnownLoops();
    work.Entry = Entry;
    return work;
}

bool TGameSession::Accept(const TAnalysis &analysis, const THint &answer)
{
    if (CaptureBoard(Board) != analysis.State)
        return false; // the board changed meanwhile: the answer is stale
    if (answer.Loops.Stopped == csNone) {
        Counted = answer.Loops;
        CountedCircles = CirclesOf(analysis.State);
    }
    // A check neither sets nor drops the waiting hint, so a check between two requests for a hint
    // does not lose it.
    if (analysis.What == TAnalysis::anHint)
        Pending = TPending{analysis.State, answer};
    return true;
}
