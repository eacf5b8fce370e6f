#include "ui/Unit1.h"

#include "ui/board_view.h"

#include <QScrollArea>

// The main window as the Game menu sees it.

TBoardScroll &TMainForm::BoardArea()
{
    return *BoardScroll;
}

void TMainForm::UpdateBoard()
{
    Board->update();
}

// As after a release of the mouse.
void TMainForm::LinesChanged()
{
    if (Puzzle->IsSolved(true) && Puzzle->GetMode() == pmPlay)
        LoopCompleted();
    else
        RefreshMainWindow();
}

bool TMainForm::OpenWithoutFile(const TStrings &lines)
{
    Memo = lines;
    return OpenLines(kUnknownFileName);
}
