#include "model/puzzle.h"

namespace {

// Digit of one side in the progress encoding: undecided 0, no line 1, line 2.
int ProgressDigit(TLineState state)
{
    switch (state) {
    case lsNone: return 1;
    case lsLine: return 2;
    default: return 0;
    }
}

} // namespace

TPuzzle::TPuzzle()
    : Solution(1, std::vector<std::int32_t>(1, 0)), Progress(1, std::vector<std::int32_t>(1, 0))
{
    SetMode(pmPlay);
}

void TPuzzle::SetOrigin(int left, int top)
{
    Left = left;
    Top = top;
    Field.SetOrigin(left, top);
}

void TPuzzle::SetScale(int scale)
{
    Scale = scale;
    Field.SetScale(scale);
    SetOrigin(Left, Top);
}

void TPuzzle::SetCanvas(TCanvas *canvas)
{
    Canvas = canvas;
    Field.SetCanvas(canvas);
}

void TPuzzle::SetSize(int rows, int cols)
{
    Rows = rows;
    Cols = cols;
    Field.SetSize(rows, cols);
    if (Canvas)
        SetCanvas(Canvas.Get());
    SetScale(Scale);
    Solution.assign(rows, std::vector<std::int32_t>(cols, 0));
    Progress.assign(rows, std::vector<std::int32_t>(cols, 0));
}

void TPuzzle::SetMode(TPuzzleMode mode)
{
    Mode = mode;
    SaveProgress();
}

int TPuzzle::CircleCount() const
{
    int count = 0;
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c)
            count += Cell(r, c).GetCircle() != ckNone;
    return count;
}

void TPuzzle::SetEdge(int row, int col, TSide side, TLineState state)
{
    Cell(row, col).SetSide(side, state);
    const int r = row + RowStep(side), c = col + ColStep(side);
    if (r >= 0 && r < Rows && c >= 0 && c < Cols)
        Cell(r, c).SetSide(Opposite(side), state);
}

void TPuzzle::ClearLines()
{
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c)
            for (TSide side : kPropagationOrder)
                Cell(r, c).SetSide(side, lsUnknown);
    SaveProgress();
}

// The loop cannot leave the grid: every outer side is no line.
void TPuzzle::BlockBorder()
{
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c) {
            TCell &cell = Cell(r, c);
            if (r == 0)
                cell.SetSide(sdTop, lsNone);
            if (r == Rows - 1)
                cell.SetSide(sdBottom, lsNone);
            if (c == 0)
                cell.SetSide(sdLeft, lsNone);
            if (c == Cols - 1)
                cell.SetSide(sdRight, lsNone);
        }
}

void TPuzzle::SaveProgress()
{
    for (int i = 0; i < Rows; ++i)
        for (int j = 0; j < Cols; ++j) {
            const TCell &cell = Cell(i, j);
            Progress[i][j] = 3 * ProgressDigit(cell.GetSide(sdRight)) + ProgressDigit(cell.GetSide(sdBottom));
        }
}

void TPuzzle::StoreSolution()
{
    for (int i = 0; i < Rows; ++i)
        for (int j = 0; j < Cols; ++j) {
            const TCell &cell = Cell(i, j);
            Solution[i][j] = (cell.GetSide(sdRight) == lsLine ? 1 : 0) + (cell.GetSide(sdBottom) == lsLine ? 2 : 0);
        }
}
