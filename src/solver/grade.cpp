#include "solver/exact_solver.h"

TGrade GradePuzzle(const TPuzzle &puzzle, int loops)
{
    if (loops == 0)
        return gdNone;
    if (loops > 1)
        return gdAmbiguous;

    // The solvers work in place and redraw as they go: give them a copy
    // that draws nowhere.
    TPuzzle trial = puzzle;
    trial.SetCanvas(nullptr);
    trial.ClearLines();
    trial.Solve(false);
    if (trial.IsSolved(false))
        return gdEasy;
    trial.ClearLines();
    trial.DeepSolve();
    return trial.IsSolved(false) ? gdHard : gdBeyond;
}

TGrade GradePuzzle(const TPuzzle &puzzle)
{
    return GradePuzzle(puzzle, CountLoops(puzzle, 2, 0).Count);
}

const char *GradeName(TGrade grade)
{
    switch (grade) {
    case gdEasy: return "easy";
    case gdHard: return "hard";
    case gdBeyond: return "beyond";
    case gdAmbiguous: return "ambiguous";
    case gdNone: break;
    }
    return "none";
}
