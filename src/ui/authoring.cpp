#include "ui/Unit1.h"
#include "ui/random_puzzle.h"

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
    const std::lock_guard<std::mutex> hold(GeneratorLock()); // a new random puzzle may be on its way
    Puzzle->RemoveCircles(false, smNone);
    RefreshMainWindow();
}

void TMainForm::MaxDelete2Click()
{
    const std::lock_guard<std::mutex> hold(GeneratorLock());
    Puzzle->RemoveCircles(false, smHalfTurn);
    RefreshMainWindow();
}

void TMainForm::MaxDelete41Click()
{
    const std::lock_guard<std::mutex> hold(GeneratorLock());
    Puzzle->RemoveCircles(false, smQuarterTurn);
    RefreshMainWindow();
}

void TMainForm::MaxDeleteFirst1Click()
{
    const std::lock_guard<std::mutex> hold(GeneratorLock());
    Puzzle->RemoveCircles(true, smNone);
    RefreshMainWindow();
}
