#include "ui/Unit1.h"

#include "generator/random.h"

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

void TMainForm::RemoveCircles(bool deep, TSymmetry symmetry)
{
    TRandom random = RemovalSeed ? TRandom(*RemovalSeed) : TRandom::FromClock();
    Puzzle->RemoveCircles(deep, symmetry, random);
    RefreshMainWindow();
}

void TMainForm::MaxDeleteClick()
{
    RemoveCircles(false, smNone);
}

void TMainForm::MaxDelete2Click()
{
    RemoveCircles(false, smHalfTurn);
}

void TMainForm::MaxDelete41Click()
{
    RemoveCircles(false, smQuarterTurn);
}

void TMainForm::MaxDeleteFirst1Click()
{
    RemoveCircles(true, smNone);
}
