#include "model/puzzle.h"

namespace {

int Sign(int v) { return (v > 0) - (v < 0); }

// Side of a cell that faces the next cell of a run going (dr, dc).
TSide ForwardSide(int dr, int dc)
{
    if (dr > 0) return sdBottom;
    if (dr < 0) return sdTop;
    return dc > 0 ? sdRight : sdLeft;
}

// Redraws every cell from (r, c) to (endRow, endCol), both included; the two
// cells share a row or a column.
void RedrawRun(TPuzzle &puzzle, int r, int c, int endRow, int endCol)
{
    const int dr = Sign(endRow - r), dc = Sign(endCol - c);
    puzzle.Cell(r, c).Draw();
    while (r != endRow || c != endCol) {
        r += dr;
        c += dc;
        puzzle.Cell(r, c).Draw();
    }
}

} // namespace

void TPuzzle::PointerDown(int x, int y, TMouseButton button)
{
    if (Mode == pmPlay) {
        // A press while a drag is still recorded (a second button, or a
        // release that never came) drops that drag uncommitted.
        if (StartRow != -1 && StartCol != -1) {
            if (EndRow != -1 && EndCol != -1)
                RedrawRun(*this, StartRow, StartCol, EndRow, EndCol);
            StartRow = StartCol = EndRow = EndCol = -1;
        }
        for (int r = 0; r < Rows; ++r)
            for (int c = 0; c < Cols; ++c)
                if (Cell(r, c).Contains(x, y)) {
                    StartRow = r;
                    StartCol = c;
                    DrawDragPreview(r, c);
                    return;
                }
        return;
    }

    const int size = CellPitch(Scale);
    // The board's right and bottom pixel lines would divide to a column or
    // row past the grid; such a press is ignored.
    if (x < Left || y < Top)
        return;
    const int row = (y - Top) / size, col = (x - Left) / size;
    if (row >= Rows || col >= Cols)
        return;
    TCell &cell = Cell(row, col);
    if (cell.GetCircle() != ckNone)
        cell.SetCircle(ckNone);
    else if (button == mbRight)
        cell.SetCircle(ckBlack);
    else if (button == mbLeft)
        cell.SetCircle(ckWhite);
    cell.Draw();
}

void TPuzzle::DrawDragPreview(int row, int col)
{
    if (StartRow == -1 || StartCol == -1)
        return;
    if (EndRow != -1 && EndCol != -1)
        RedrawRun(*this, StartRow, StartCol, EndRow, EndCol);
    EndRow = row;
    EndCol = col;
    if (!Canvas)
        return;
    const TCell &start = Cell(StartRow, StartCol), &end = Cell(EndRow, EndCol);
    Canvas->Pen.Color = kPreviewColor;
    Canvas->Pen.Width = 4;
    Canvas->MoveTo(start.GetX() + 5 * Scale, start.GetY() + 5 * Scale);
    Canvas->LineTo(end.GetX() + 5 * Scale, end.GetY() + 5 * Scale);
}

void TPuzzle::PointerMove(int x, int y)
{
    if (Mode != pmPlay)
        return;
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c)
            if (Cell(r, c).Contains(x, y)) {
                if ((r == StartRow || c == StartCol) && (r != EndRow || c != EndCol))
                    DrawDragPreview(r, c);
                return;
            }
}

bool TPuzzle::PointerUp()
{
    CommitRun(lsLine);
    return CheckRules(true);
}

bool TPuzzle::PointerUpCrosses()
{
    CommitRun(lsNone);
    return CheckRules(true);
}

// Every edge of the dragged run gets `mark`, or loses it (undecided) when
// one edge already has it; the drag ends. Nothing outside play mode.
void TPuzzle::CommitRun(TLineState mark)
{
    if (Mode != pmPlay || StartRow == -1 || StartCol == -1)
        return;
    const int dr = Sign(EndRow - StartRow), dc = Sign(EndCol - StartCol);
    const TSide forward = ForwardSide(dr, dc);

    bool hasMark = false;
    for (int r = StartRow, c = StartCol; r != EndRow || c != EndCol; r += dr, c += dc)
        if (Cell(r, c).GetSide(forward) == mark)
            hasMark = true;
    const TLineState state = hasMark ? lsUnknown : mark;

    for (int r = StartRow, c = StartCol; r != EndRow || c != EndCol; r += dr, c += dc) {
        SetEdge(r, c, forward, state);
        Cell(r, c).Draw();
    }
    Cell(EndRow, EndCol).Draw();
    StartRow = StartCol = EndRow = EndCol = -1;
}
