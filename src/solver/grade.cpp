#include "solver/exact_solver.h"

TGrade GradeOf(int loops, bool plainCompletes, bool deepCompletes)
{
    if (loops == 0)
        return gdNone;
    if (loops > 1)
        return gdAmbiguous;
    if (plainCompletes)
        return gdEasy;
    return deepCompletes ? gdHard : gdBeyond;
}

TGrade GradePuzzle(const TPuzzle &puzzle, int loops)
{
    if (loops != 1)
        return GradeOf(loops, false, false);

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
    return GradeOf(loops, false, trial.IsSolved(false));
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
