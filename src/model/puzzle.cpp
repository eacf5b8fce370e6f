#include "model/puzzle.h"

#include <utility>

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

TPuzzle::TPuzzle(const TPuzzle &other) { AssignValue(other); }

TPuzzle::TPuzzle(TPuzzle &&other) noexcept
{
    TCanvas *canvas = other.Canvas;
    AssignValue(std::move(other));
    SetCanvas(canvas);
    other.SetCanvas(nullptr);
}

TPuzzle &TPuzzle::operator=(const TPuzzle &other)
{
    if (this != &other)
        AssignValue(other);
    return *this;
}

TPuzzle &TPuzzle::operator=(TPuzzle &&other) noexcept
{
    if (this != &other)
        AssignValue(std::move(other));
    return *this;
}

// The field keeps its own canvas when assigned, which is always this
// puzzle's canvas.
template <typename Puzzle>
void TPuzzle::AssignValue(Puzzle &&other)
{
    Left = other.Left;
    Top = other.Top;
    Scale = other.Scale;
    Rows = other.Rows;
    Cols = other.Cols;
    HasSolution = other.HasSolution;
    Solution = std::forward<Puzzle>(other).Solution;
    Progress = std::forward<Puzzle>(other).Progress;
    Mode = other.Mode;
    KindUnknown = other.KindUnknown;
    StartRow = other.StartRow;
    StartCol = other.StartCol;
    EndRow = other.EndRow;
    EndCol = other.EndCol;
    Field = std::forward<Puzzle>(other).Field;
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
        SetCanvas(Canvas);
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
