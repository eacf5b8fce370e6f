#include "model/puzzle.h"

// Gives every cell the circle its lines demand: white where they run
// straight through, black where they turn, none unless there are two.
void TPuzzle::FillCircles()
{
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c) {
            TCell &cell = Cell(r, c);
            const TSideMask lines = LineMask(cell);
            if (SideCount(lines) != 2)
                cell.SetCircle(ckNone);
            else if (RunsStraight(lines))
                cell.SetCircle(ckWhite);
            else
                cell.SetCircle(ckBlack);
        }
}
