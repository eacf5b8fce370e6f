// The plain solve's end kept up to date while circles go, against a fresh
// plain solve of the same circles.

#include "generator/random_loop.h"
#include "propagation/fast_board.h"
#include "propagation/loop_closure.h"
#include "support/board_fixtures.h"

#include <gtest/gtest.h>

#include <random>

namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr int kBoards = 1;
#else
constexpr int kBoards = 2;
#endif

std::vector<TCircleKind> CirclesOf(const TPuzzle &puzzle)
{
    std::vector<TCircleKind> circles;
    for (int r = 0; r < puzzle.GetRows(); ++r)
        for (int c = 0; c < puzzle.GetCols(); ++c)
            circles.push_back(puzzle.Cell(r, c).GetCircle());
    return circles;
}

// Circles taken away a few at a time as the removal does, each group kept
// away when the plain solve still gives the loop and put back when not.
// The boards are large enough that some removals lose most of the board,
// which the closure answers by its window test or a long retraction.
TEST(LoopClosureTest, AnswersAsAFreshPlainSolveWhileCirclesGo)
{
    struct TCase {
        int Rows, Cols;
    };
    const TCase cases[] = {{3, 4}, {5, 8}, {12, 12}, {30, 30}, {16, 45}};
    std::mt19937 random(21);
    int kept = 0, putBack = 0, index = 0;
    for (const TCase &test : cases)
        for (int board = 0; board < kBoards; ++board, ++index) {
            TPuzzle puzzle;
            MakeBoard(puzzle, test.Rows, test.Cols);
            ASSERT_TRUE(DrawRandomLoop(puzzle, static_cast<std::uint32_t>(index + 1)));
            puzzle.FillCircles();
            const std::vector<TSideMask> loop = LineMasks(puzzle);
            puzzle.ClearLines();
            TLoopClosure closure;
            ASSERT_TRUE(closure.Start(test.Rows, test.Cols, CirclesOf(puzzle), loop));
            const int cells = test.Rows * test.Cols;
            std::vector<int> order(cells);
            for (int cell = 0; cell < cells; ++cell)
                order[cell] = cell;
            std::shuffle(order.begin(), order.end(), random);
            for (std::size_t next = 0; next < order.size();) {
                std::vector<int> group;
                std::vector<TCircleKind> before;
                for (int n = std::uniform_int_distribution<int>(1, 3)(random); n > 0 && next < order.size(); --n) {
                    const int cell = order[next++];
                    TCell &target = puzzle.Cell(cell / test.Cols, cell % test.Cols);
                    if (target.GetCircle() == ckNone)
                        continue;
                    group.push_back(cell);
                    before.push_back(target.GetCircle());
                    target.SetCircle(ckNone);
                    closure.SetCircle(cell, ckNone);
                }
                if (group.empty())
                    continue;
                TFastBoard fresh;
                ASSERT_TRUE(fresh.Load(puzzle));
                fresh.Clear();
                const bool expected = fresh.Solve() && fresh.IsSolvedLoop();
                ASSERT_EQ(closure.StillDecided(group), expected) << "board " << index << " at " << next;
                if (expected) {
                    ++kept;
                    continue;
                }
                ++putBack;
                for (std::size_t i = 0; i < group.size(); ++i) {
                    puzzle.Cell(group[i] / test.Cols, group[i] % test.Cols).SetCircle(before[i]);
                    closure.SetCircle(group[i], before[i]);
                }
            }
        }
    EXPECT_GT(kept, 100);
    EXPECT_GT(putBack, 100);
}

// A start it cannot keep up: sides that are not one loop, or circles whose
// plain solve leaves sides undecided.
TEST(LoopClosureTest, StartRefusesWhatItCannotKeep)
{
    TPuzzle puzzle;
    MakeBoard(puzzle, 4, 4);
    const std::vector<TCircleKind> none(16, ckNone);
    TLoopClosure closure;

    // Two rings of four cells each, side by side.
    DrawPath(puzzle, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, true);
    DrawPath(puzzle, {{0, 2}, {0, 3}, {1, 3}, {1, 2}}, true);
    EXPECT_FALSE(closure.Start(4, 4, none, LineMasks(puzzle)));

    // A loop through every cell fits a board without circles, but so do
    // others.
    puzzle.ClearLines();
    DrawPath(puzzle, SerpentineLoop(4, 4), true);
    EXPECT_FALSE(closure.Start(4, 4, none, LineMasks(puzzle)));

    // Its circles decide it.
    puzzle.FillCircles();
    EXPECT_TRUE(closure.Start(4, 4, CirclesOf(puzzle), LineMasks(puzzle)));
}

} // namespace
