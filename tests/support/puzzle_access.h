#pragma once

#include "model/puzzle.h"

// The one door through which tests look at model state that no accessor
// shows (a cell's scale, label and canvas, the drag in progress, the grid
// of cells itself) or set state a player cannot reach directly (a progress
// snapshot with arbitrary digits). Everything else goes through the public
// accessors.
struct TModelAccess {
    static std::int32_t Scale(const TCell &cell) { return cell.Scale; }
    static char Label(const TCell &cell) { return cell.Label; }
    static const TCanvas *Canvas(const TCell &cell) { return cell.Canvas; }

    static const std::vector<std::vector<TCell>> &Cells(const TRectField &field) { return field.Cells; }

    static const TCanvas *Canvas(const TPuzzle &puzzle) { return puzzle.Canvas.Get(); }
    static TIntGrid &Progress(TPuzzle &puzzle) { return puzzle.Progress; }

    // The cells where the drag started and where it is now, -1 when none.
    struct TDrag {
        int StartRow, StartCol, EndRow, EndCol;
    };
    static TDrag Drag(const TPuzzle &puzzle)
    {
        return {puzzle.StartRow, puzzle.StartCol, puzzle.EndRow, puzzle.EndCol};
    }
};
