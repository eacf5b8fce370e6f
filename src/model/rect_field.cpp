#include "model/rect_field.h"

#include <utility>

TRectField::TRectField()
    : Cells(1, std::vector<TCell>(1))
{
    SetOrigin(0, 0);
    SetCanvas(nullptr);
    SetScale(1);
}

TRectField::TRectField(const TRectField &other) { AssignValue(other); }

TRectField &TRectField::operator=(const TRectField &other)
{
    if (this != &other)
        AssignValue(other);
    return *this;
}

TRectField &TRectField::operator=(TRectField &&other) noexcept
{
    if (this != &other)
        AssignValue(std::move(other));
    return *this;
}

template <typename Field>
void TRectField::AssignValue(Field &&other)
{
    Top = other.Top;
    Left = other.Left;
    Scale = other.Scale;
    Rows = other.Rows;
    Cols = other.Cols;
    Cells = std::forward<Field>(other).Cells;
    SetCanvas(Canvas.Get());
}

void TRectField::SetSize(int rows, int cols)
{
    Rows = rows;
    Cols = cols;
    Cells.assign(rows, std::vector<TCell>(cols));
    Layout();
}

void TRectField::SetCanvas(TCanvas *canvas)
{
    Canvas = canvas;
    for (auto &row : Cells)
        for (TCell &cell : row)
            cell.SetCanvas(canvas);
}

void TRectField::SetScale(int scale)
{
    Scale = scale;
    for (auto &row : Cells)
        for (TCell &cell : row)
            cell.SetScale(scale);
    Layout();
}

void TRectField::SetOrigin(int left, int top)
{
    Left = left;
    Top = top;
    Layout();
}

void TRectField::Layout()
{
    for (int i = 0; i < Rows; ++i)
        for (int j = 0; j < Cols; ++j)
            Cells[i][j].SetPos(j * CellPitch(Scale) + Left, i * CellPitch(Scale) + Top);
}

bool TRectField::Contains(int x, int y) const
{
    return Left <= x && x <= Left + CellPitch(Scale) * Cols && Top <= y && y <= Top + CellPitch(Scale) * Rows;
}

void TRectField::Draw()
{
    if (Canvas) {
        const int w = CellPitch(Scale) * Cols, h = CellPitch(Scale) * Rows;
        Canvas->Brush.Color = kFrameColor;
        Canvas->FrameRect(Left - 1, Top - 1, Left + w + 1, Top + h + 1);
        Canvas->FrameRect(Left - 2, Top - 2, Left + w + 2, Top + h + 2);
    }
    for (auto &row : Cells)
        for (TCell &cell : row)
            cell.Draw();
}
