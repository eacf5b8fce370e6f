#pragma once

#include "model/types.h"

#include <Qt>
#include <optional>

// Play by keyboard: a cell cursor that the arrows move, and keys that draw,
// erase or cross the side toward a neighbour. The cursor stays hidden until
// a key moves it, so that a player of the mouse sees the board alone.

enum TCursorAction {
    caMove,  // the cursor goes to the neighbour
    caLine,  // the side toward the neighbour is drawn, or erased when it has
             // a line; the cursor goes along
    caCross, // the side toward the neighbour is crossed, or the cross taken
             // away; the cursor stays
};

struct TCursorKey {
    TCursorAction Action;
    TSide Toward;
};

// The arrows alone move, with Ctrl they draw, with Shift they cross; any
// other key (or an arrow with other modifiers) is none of these.
std::optional<TCursorKey> CursorKeyOf(int qtKey, Qt::KeyboardModifiers modifiers);

// Where the cursor is and whether it is shown; kept inside the board.
class TBoardCursor {
public:
    bool IsShown() const { return Shown; }
    TGridPos Pos() const { return At; }
    void Hide() { Shown = false; }
    // Shown at its place; the first key after it was hidden only shows it.
    // True when the cursor was hidden before.
    bool Show();
    // To the neighbour toward `side`, within rows x cols; false at the edge.
    bool Step(TSide side, int rows, int cols);
    void MoveTo(TGridPos pos) { At = pos; }
    // Kept inside a board of rows x cols (a smaller board came).
    void Fit(int rows, int cols);

private:
    TGridPos At;
    bool Shown = false;
};
