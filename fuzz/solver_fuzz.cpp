// Boards of up to 8 x 8 with circles from the input bytes. The plain and the
// deep solver must agree with the exact count: "solved" means the count finds
// exactly that one loop, and a board that has a loop is never called a
// contradiction.
#include "exact/exact_solver.h"
#include "model/puzzle.h"

#include <cstdint>
#include <cstdlib>

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

void CheckSolver(const TPuzzle &board, const TLoopCount &exact, bool deep)
{
    TPuzzle puzzle = board;
    puzzle.ClearLines();
    const bool sound = deep ? puzzle.DeepSolve() : puzzle.Solve(false);
    if (!sound) {
        Require(exact.Count == 0);
        return;
    }
    if (puzzle.IsSolved(false)) {
        Require(exact.Count == 1);
        puzzle.StoreSolution();
        Require(puzzle.GetSolution() == exact.Loops.at(0));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    const int rows = 2 + data[0] % 7, cols = 2 + data[1] % 7;
    TPuzzle board;
    board.SetSize(rows, cols);
    // Mostly empty cells, as in real puzzles: a byte below 170 leaves the cell empty.
    for (std::size_t i = 2; i < size && i - 2 < static_cast<std::size_t>(rows * cols); ++i) {
        const int cell = static_cast<int>(i - 2);
        const std::uint8_t byte = data[i];
        if (byte >= 170)
            board.Cell(cell / cols, cell % cols).SetCircle(byte >= 213 ? ckBlack : ckWhite);
    }
    const TLoopCount exact = CountLoops(board, 2, 1);
    if (exact.Count == 1) {
        TPuzzle shown = board;
        shown.SetSolution(exact.Loops[0]);
        shown.ShowSolution();
        Require(shown.IsSolved(false));
    }
    CheckSolver(board, exact, false);
    CheckSolver(board, exact, true);
    return 0;
}
