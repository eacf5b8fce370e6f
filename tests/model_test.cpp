#include "support/board_fixtures.h"

#include <gtest/gtest.h>

TEST(Puzzle, StoreSolutionOfRimLoopOnTwoByThree)
{
    TPuzzle puzzle;
    MakeBoard(puzzle, 2, 3);
    DrawPath(puzzle, RimLoop(2, 3), true);
    puzzle.StoreSolution();
    EXPECT_EQ(puzzle.Solution, (TIntGrid{{3, 1, 2}, {1, 1, 0}}));
}
