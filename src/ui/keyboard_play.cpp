#include "ui/keyboard_play.h"

#include <algorithm>

std::optional<TCursorKey> CursorKeyOf(int qtKey, Qt::KeyboardModifiers modifiers)
{
    TSide toward;
    switch (qtKey) {
    case Qt::Key_Up: toward = sdTop; break;
    case Qt::Key_Left: toward = sdLeft; break;
    case Qt::Key_Right: toward = sdRight; break;
    case Qt::Key_Down: toward = sdBottom; break;
    default: return std::nullopt;
    }
    // Arrows of the keypad report the keypad modifier; it changes nothing.
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeyboardModifiers(Qt::KeypadModifier);
    if (held == Qt::NoModifier)
        return TCursorKey{caMove, toward};
    if (held == Qt::ControlModifier)
        return TCursorKey{caLine, toward};
    if (held == Qt::ShiftModifier)
        return TCursorKey{caCross, toward};
    return std::nullopt;
}

bool TBoardCursor::Show()
{
    const bool wasHidden = !Shown;
    Shown = true;
    return wasHidden;
}

bool TBoardCursor::Step(TSide side, int rows, int cols)
{
    const TGridPos next{At.Row + RowStep(side), At.Col + ColStep(side)};
    if (next.Row < 0 || next.Col < 0 || next.Row >= rows || next.Col >= cols)
        return false;
    At = next;
    return true;
}

void TBoardCursor::Fit(int rows, int cols)
{
    At.Row = std::clamp(At.Row, 0, std::max(rows - 1, 0));
    At.Col = std::clamp(At.Col, 0, std::max(cols - 1, 0));
}
