#include "ui/Unit1.h"

#include "ui/accessible_text.h"
#include "ui/board_view.h"

#include <QScrollArea>

// The keyboard's cell cursor: the arrows move it, with Ctrl they draw or
// erase toward the neighbour, with Shift they cross that side.

bool TMainForm::BoardKeyDown(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const auto key = CursorKeyOf(qtKey, modifiers);
    if (!key || !Puzzle || !isEnabled())
        return false;
    const int rows = Puzzle->GetRows(), cols = Puzzle->GetCols();
    Cursor.Fit(rows, cols);
    if (!Cursor.Show()) {
        const TGridPos from = Cursor.Pos();
        const bool toNeighbour = Cursor.Step(key->Toward, rows, cols);
        if (key->Action != caMove) {
            const TGridPos to = Cursor.Pos();
            if (key->Action == caCross)
                Cursor.MoveTo(from);
            if (toNeighbour && Puzzle->GetMode() == pmPlay)
                KeyDrag(from, to, key->Action == caCross);
            else
                Cursor.MoveTo(from);
        }
    }
    ScrollToCursor();
    Board->update();
    DescriptionChanged(*Board);
    return true;
}

void TMainForm::KeyDrag(TGridPos from, TGridPos to, bool crosses)
{
    const int half = CellPitch(Puzzle->GetScale()) / 2;
    const TCell &start = Puzzle->Cell(from.Row, from.Col), &end = Puzzle->Cell(to.Row, to.Col);
    FormMouseDown(mbLeft, start.GetX() + half, start.GetY() + half, crosses);
    FormMouseMove(end.GetX() + half, end.GetY() + half);
    FormMouseUp(mbLeft, end.GetX() + half, end.GetY() + half);
}

std::optional<TGridPos> TMainForm::CursorCell() const
{
    if (!Cursor.IsShown() || !Puzzle)
        return std::nullopt;
    TBoardCursor kept = Cursor;
    kept.Fit(Puzzle->GetRows(), Puzzle->GetCols());
    return kept.Pos();
}

std::optional<QRect> TMainForm::CursorRect() const
{
    const std::optional<TGridPos> at = CursorCell();
    if (!at)
        return std::nullopt;
    const TCell &cell = Puzzle->Cell(at->Row, at->Col);
    const int pitch = CellPitch(Puzzle->GetScale());
    return QRect(cell.GetX(), cell.GetY(), pitch, pitch);
}

void TMainForm::ScrollToCursor()
{
    if (const auto cell = CursorRect())
        BoardScroll->ensureVisible(cell->center().x(), cell->center().y(), cell->width(), cell->height());
}

void TMainForm::MouseTakesCursor(int x, int y)
{
    const bool wasShown = Cursor.IsShown();
    Cursor.Hide();
    const int pitch = CellPitch(Puzzle->GetScale());
    if (x >= Puzzle->GetLeft() && y >= Puzzle->GetTop()) {
        const int row = (y - Puzzle->GetTop()) / pitch, col = (x - Puzzle->GetLeft()) / pitch;
        if (row < Puzzle->GetRows() && col < Puzzle->GetCols())
            Cursor.MoveTo({row, col});
    }
    if (wasShown)
        Board->update();
}
