#include "model/puzzle.h"

// Gives every cell the circle its lines demand: white where they run
// straight through, black where they turn, none unless there are two.
void TPuzzle::FillCircles()
{
    for (auto &row : Field.Cells)
        for (TCell &cell : row) {
            const bool top = cell.GetSide(sdTop) == lsLine;
            const bool bottom = cell.GetSide(sdBottom) == lsLine;
            const bool left = cell.GetSide(sdLeft) == lsLine;
            const bool right = cell.GetSide(sdRight) == lsLine;
            if (top + bottom + left + right != 2)
                cell.SetCircle(ckNone);
            else if ((top && bottom) || (left && right))
                cell.SetCircle(ckWhite);
            else
                cell.SetCircle(ckBlack);
        }
}
