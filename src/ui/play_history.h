#pragma once

#include "model/puzzle.h"

#include <cstdint>
#include <optional>
#include <vector>

// Everything the player and the editor change on a board: every copy of
// every side and every circle.
struct TBoardState {
    int Rows = 0;
    int Cols = 0;
    std::vector<std::uint8_t> Cells; // per cell: four sides, then the circle

    bool operator==(const TBoardState &) const = default;
};

TBoardState CaptureBoard(const TPuzzle &puzzle);
// Writes the state back; a state of another size leaves the board alone
// and returns false. No rule check, no drawing.
bool RestoreBoard(TPuzzle &puzzle, const TBoardState &state);

// Undo and redo over whole board states: one entry for each change.
class TPlayHistory {
public:
    void Clear();
    // A change from `before` to `now`; nothing when they are the same.
    void Changed(const TBoardState &before, const TBoardState &now);
    bool CanUndo() const { return !Done.empty(); }
    bool CanRedo() const { return !Undone.empty(); }
    // The state to go back (or forward) to from `now`, which is kept for the
    // way back; nothing when there is none.
    std::optional<TBoardState> Undo(const TBoardState &now);
    std::optional<TBoardState> Redo(const TBoardState &now);

private:
    std::vector<TBoardState> Done;
    std::vector<TBoardState> Undone;
};
