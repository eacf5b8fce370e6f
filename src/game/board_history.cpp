/*
 * Packs a board into a flat byte snapshot and back, and keeps undo and redo as two stacks of
 * snapshots. Done holds the states before the current one and Undone those ahead of it; the
 * current board is in neither, so callers pass it in. SavedAt is a depth of Done, so stepping back
 * to that depth makes the board clean again.
 */
#include "game/game.h"

namespace {

constexpr int kBytesPerCell = 5;

// Undo and Redo are this same move with the stacks swapped. With nothing to pop, both stacks stay
// as they were.
std::optional<TBoardState> Step(std::vector<TBoardState> &from, std::vector<TBoardState> &to,
                                const TBoardState &now)
{
    if (from.empty())
        return std::nullopt;
    TBoardState target = std::move(from.back());
    from.pop_back();
    to.push_back(now);
    return target;
}

} // namespace

TBoardState CaptureBoard(const TPuzzle &puzzle)
{
    TBoardState state{puzzle.GetRows(), puzzle.GetCols(), {}};
    state.Cells.reserve(static_cast<size_t>(state.Rows * state.Cols * kBytesPerCell));
    for (int r = 0; r < state.Rows; ++r)
        for (int c = 0; c < state.Cols; ++c) {
            const TCell &cell = puzzle.Cell(r, c);
            // RestoreBoard reads the bytes back in this order, and CirclesOf needs the circle
            // last.
            for (int side = sdTop; side <= sdBottom; ++side)
                state.Cells.push_back(static_cast<std::uint8_t>(cell.GetSide(side)));
            state.Cells.push_back(static_cast<std::uint8_t>(cell.GetCircle()));
        }
    return state;
}

bool RestoreBoard(TPuzzle &puzzle, const TBoardState &state)
{
    if (state.Rows != puzzle.GetRows() || state.Cols != puzzle.GetCols())
        return false;
    auto byte = state.Cells.begin();
    for (int r = 0; r < state.Rows; ++r)
        for (int c = 0; c < state.Cols; ++c) {
            TCell &cell = puzzle.Cell(r, c);
            for (int side = sdTop; side <= sdBottom; ++side)
                cell.SetSide(side, static_cast<TLineState>(*byte++));
            cell.SetCircle(static_cast<TCircleKind>(*byte++));
        }
    return true;
}

std::vector<std::uint8_t> CirclesOf(const TBoardState &state)
{
    std::vector<std::uint8_t> circles;
    circles.reserve(state.Cells.size() / kBytesPerCell);
    // The circles sit at bytes 4, 9, 14 and so on.
    for (size_t i = kBytesPerCell - 1; i < state.Cells.size(); i += kBytesPerCell)
        circles.push_back(state.Cells[i]);
    return circles;
}

void TPlayHistory::Clear()
{
    Done.clear();
    Undone.clear();
    SavedAt = 0;
}

void TPlayHistory::Changed(const TBoardState &before, const TBoardState &now)
{
    if (before == now)
        return;
    if (!Done.empty() && (Done.back().Rows != before.Rows || Done.back().Cols != before.Cols)) {
        Done.clear(); // the board was replaced behind the history's back
        SavedAt.reset();
    }
    // Saved at depth 3 and undone to 2, the push below would reach depth 3 again with a different
    // board, and IsClean would take it for the saved one.
    if (SavedAt && *SavedAt > Done.size())
        SavedAt.reset(); // the saved state was ahead, on the way that Redo now loses
    Done.push_back(before);
    Undone.clear();
}

std::optional<TBoardState> TPlayHistory::Undo(const TBoardState &now)
{
    return Step(Done, Undone, now);
}

std::optional<TBoardState> TPlayHistory::Redo(const TBoardState &now)
{
    return Step(Undone, Done, now);
}

void TPlayHistory::MarkSaved()
{
    SavedAt = Done.size();
}
