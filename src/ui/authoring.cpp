#include "ui/Unit1.h"

// The puzzle author's tools: fill a drawn loop with circles, solve, and
// thin the circles out while the loop stays the only solution.

void TMainForm::FillClick()
{
    Puzzle->FillCircles();
    RefreshMainWindow();
}

void TMainForm::SolveClick()
{
    if (!Puzzle->Solve(true))
        Dialogs->ShowMessage("Нет решения!");
    RefreshMainWindow();
}

void TMainForm::Solve2Click()
{
    Puzzle->DeepSolve();
    Puzzle->CheckRules(true);
    RefreshMainWindow();
}

void TMainForm::MaxDeleteClick()
{
    Puzzle->RemoveCircles(false, smNone);
    RefreshMainWindow();
}

void TMainForm::MaxDelete2Click()
{
    Puzzle->RemoveCircles(false, smHalfTurn);
    RefreshMainWindow();
}

void TMainForm::MaxDelete41Click()
{
    Puzzle->RemoveCircles(false, smQuarterTurn);
    RefreshMainWindow();
}

void TMainForm::MaxDeleteFirst1Click()
{
    Puzzle->RemoveCircles(true, smNone);
    RefreshMainWindow();
}
