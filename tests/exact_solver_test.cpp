/*
 * Checks the loop counter against three kinds of evidence: a brute-force list of every loop on
 * small boards, facts known from a board's shape, and large boards made from a known loop. The
 * brute force is itself checked against fixed counts first, since the comparisons lean on it.
 * Loops travel as solution grids: a found grid is compared with the expected one, or drawn back
 * onto a board whose own rule check judges it. The second argument of CountLoops caps the count
 * and the third caps how many loops are handed back, so a test that wants complete results sets
 * them above the board's total.
 */
#include "exact/exact_solver.h"
#include "exact/loop_count.h"
#include "generator/random.h"
#include "generator/random_loop.h"
#include "support/board_fixtures.h"
#include "support/loop_brute_force.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <tuple>

namespace {

// Whether the board's own rule check and loop trace accept the loop; draws
// it onto the board.
bool Fits(TPuzzle &board, const TIntGrid &loop)
{
    // The grid replaces the board's solution and is then drawn, so that IsSolved judges these
    // lines against the circles the board already has.
    board.SetSolution(loop);
    board.ShowSolution();
    return board.IsSolved(false);
}

int CountByBruteForce(const TPuzzle &board, const std::vector<TIntGrid> &allLoops)
{
    // Fits overwrites solution and lines, so the trials run on a copy; its circles stay the same
    // from one loop to the next.
    TPuzzle scratch = board;
    return static_cast<int>(std::count_if(allLoops.begin(), allLoops.end(),
                                          [&](const TIntGrid &loop) { return Fits(scratch, loop); }));
}

// Turns a ring of cells into the grid form that CountLoops returns, by drawing it closed on an
// empty board and storing it, so the two can be compared directly.
TIntGrid LoopOf(int rows, int cols, const CellPath &path)
{
    TPuzzle board;
    MakeBoard(board, rows, cols);
    DrawPath(board, path, true);
    board.StoreSolution();
    return board.GetSolution();
}


} // namespace

TEST(ExactSolver, BruteForceReproducesKnownCounts)
{
    EXPECT_EQ(TBruteForce(4, 4).Loops.size(), 6u);
    EXPECT_EQ(TBruteForce(3, 4).Loops.size(), 2u);
    EXPECT_EQ(TBruteForce(6, 6).Loops.size(), 1072u);
}

TEST(ExactSolver, FindsEveryLoopOfEmptyBoards)
{
    // Each size has an even number of cells, without which no loop exists. The limits of 5000 lie
    // above the largest total here, 1,072 for 6 x 6, so neither the count nor the list is cut
    // short.
    for (auto [rows, cols] : {std::pair{2, 2}, {2, 5}, {3, 4}, {4, 3}, {4, 4}, {4, 5}, {5, 4}, {4, 6}, {6, 6}}) {
        SCOPED_TRACE(testing::Message() << rows << "x" << cols);
        const auto expected = TBruteForce(rows, cols).Loops;
        TPuzzle board;
        MakeBoard(board, rows, cols);
        const TLoopCount found = CountLoops(board, 5000, 5000);
        EXPECT_EQ(found.Count, static_cast<int>(expected.size()));
        // The same loops, each once.
        std::map<TIntGrid, int> seen;
        for (const TIntGrid &loop : found.Loops)
            ++seen[loop];
        // A loop that was missed reads as 0 in the map and one found twice as 2, so both fail.
        for (const TIntGrid &loop : expected)
            EXPECT_EQ(seen[loop], 1);
    }
}

// Circles copied from a random loop's shape onto a few random cells, so that
// most boards keep one or more loops; every third board gets one circle
// flipped, which usually leaves none.
TEST(ExactSolver, AgreesWithBruteForceOnRandomCircles)
{
    std::mt19937 random(8);
    for (auto [rows, cols] : {std::pair{4, 4}, {4, 5}, {5, 6}, {6, 6}}) {
        const auto allLoops = TBruteForce(rows, cols).Loops;
        for (int round = 0; round < 12; ++round) {
            TPuzzle shaped;
            MakeBoard(shaped, rows, cols);
            // The loop must be drawn before FillCircles, which reads the circles off the lines.
            shaped.SetSolution(allLoops[random() % allLoops.size()]);
            shaped.ShowSolution();
            shaped.FillCircles();

            TPuzzle board;
            MakeBoard(board, rows, cols);
            // Round 0 picks one cell and round 11 picks six. A pick may hit the same cell again,
            // or one without a circle in the shape, so the board can end with fewer circles than
            // picks.
            for (int i = 0; i < 1 + round / 2; ++i) {
                const int r = random() % rows, c = random() % cols;
                board.Cell(r, c).SetCircle(shaped.Cell(r, c).GetCircle());
                // Rounds 2, 5, 8 and 11 flip the first pick; a cell without a circle turns black.
                // A later pick of the same cell puts the loop's own circle back.
                if (round % 3 == 2 && i == 0)
                    board.Cell(r, c).SetCircle(board.Cell(r, c).GetCircle() == ckBlack ? ckWhite : ckBlack);
            }
            SCOPED_TRACE(CirclesPicture(board));
            const int expected = CountByBruteForce(board, allLoops);
            // The count that deep solving starts (where it draws the whole
            // loop, it counts nothing) finds the same loops.
            for (const bool deduceFirst : {false, true}) {
                const TLoopCount found =
                    deduceFirst ? CountLoopsAfterDeduction(board, 2000, 3) : CountLoops(board, 2000, 3);
                EXPECT_EQ(found.Count, expected) << deduceFirst;
                ASSERT_EQ(found.Loops.size(), static_cast<size_t>(std::min(expected, 3))) << deduceFirst;
                // Fits draws on the board itself, so after a count that found loops the second
                // pass starts with the last one still drawn, and must reach the same count.
                for (const TIntGrid &loop : found.Loops)
                    EXPECT_TRUE(Fits(board, loop)) << deduceFirst;
            }
        }
    }
}

TEST(ExactSolver, BoardsWithoutLoop)
{
    struct Case {
        const char *Why;
        int Rows, Cols;
        std::vector<std::string> Circles;
    };
    // A loop steps between the two colours of a chessboard, so it needs an even number of cells. A
    // corner forces a turn, which white forbids. On 2 x 4 the only loop is the rim, which runs
    // straight through the second cell of the top row, where black demands a turn.
    const Case cases[] = {
        {"odd number of cells", 3, 5, {}},
        {"odd square", 5, 5, {}},
        {"single row", 1, 4, {}},
        {"single column", 6, 1, {}},
        {"white circle in a corner", 4, 4, {"---2"}},
        {"black circle on a straight run", 2, 4, {"-1"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Why);
        TPuzzle board;
        MakeBoard(board, c.Rows, c.Cols, c.Circles);
        for (const TLoopCount &found : {CountLoops(board, 2), CountLoopsAfterDeduction(board, 2, 2)}) {
            EXPECT_EQ(found.Count, 0);
            EXPECT_TRUE(found.Loops.empty());
        }
        if (c.Rows > 1 && c.Cols > 1) {
            EXPECT_EQ(CountByBruteForce(board, TBruteForce(c.Rows, c.Cols).Loops), 0);
        }
    }
}

TEST(ExactSolver, StopsAtLimitAndKeepsDistinctWitnesses)
{
    // An empty 4 x 4 board has six loops, so both limits below really cut the search.
    TPuzzle board;
    MakeBoard(board, 4, 4);

    const TLoopCount two = CountLoops(board);
    EXPECT_EQ(two.Count, 2);
    ASSERT_EQ(two.Loops.size(), 2u);
    EXPECT_NE(two.Loops[0], two.Loops[1]);
    for (const TIntGrid &loop : two.Loops)
        EXPECT_TRUE(Fits(board, loop));

    // The count goes on to 3 although only one loop is kept: the two limits work separately.
    const TLoopCount three = CountLoops(board, 3, 1);
    EXPECT_EQ(three.Count, 3);
    EXPECT_EQ(three.Loops.size(), 1u);
}

TEST(ExactSolver, StopsWhenAskedOrAtTheMemoryBoundWithALowerBound)
{
    TPuzzle board;
    MakeBoard(board, 6, 6); // 1,072 loops
    // With 2,000 above the 1,072 loops, the search ends by itself and reports no stop.
    EXPECT_EQ(CountLoops(board, 2000, 0).Stopped, csNone);

    // Asked to stop after the fifth loop: five counted, each one heard of.
    std::vector<int> heard;
    TCountControl control;
    control.Found = [&](int loops) { heard.push_back(loops); };
    // The test is for exactly five, so Stop has to be asked between the fifth loop and the sixth;
    // asked any later, it would stay false and the count would run on.
    control.Stop = [&] { return heard.size() == 5; };
    const TLoopCount asked = CountLoops(board, 2000, 0, control);
    EXPECT_EQ(asked.Stopped, csAsked);
    EXPECT_EQ(asked.Count, 5);
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 3, 4, 5}));

    // Every blocked loop adds its 36 lines; a bound of 3,600 literals (plus
    // the rings cut on the way) ends the count within the first hundred.
    TCountControl bounded;
    bounded.MaxAddedLiterals = 3600;
    const TLoopCount capped = CountLoops(board, 2000, 0, bounded);
    EXPECT_EQ(capped.Stopped, csMemory);
    EXPECT_GT(capped.Count, 0);
    // 3,600 / 36 pays for 100 blocked loops; the bound leaves room for one more, counted as the
    // limit is reached.
    EXPECT_LE(capped.Count, 101);

    // A stop asked before the start gives nothing, and says so.
    control.Stop = [] { return true; };
    const TLoopCount none = CountLoops(board, 2, 0, control);
    EXPECT_EQ(none.Count, 0);
    EXPECT_EQ(none.Stopped, csAsked);
}

TEST(ExactSolver, IgnoresDrawnLines)
{
    TPuzzle board;
    MakeBoard(board, 2, 4);
    // This ring round the left half cannot be part of the board's only loop, the rim. Were the
    // drawn lines taken as given, the count would be 0.
    DrawPath(board, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, true);
    const TLoopCount found = CountLoops(board, 2);
    EXPECT_EQ(found.Count, 1);
    ASSERT_EQ(found.Loops.size(), 1u);
    EXPECT_EQ(found.Loops[0], LoopOf(2, 4, RimLoop(2, 4)));
}

TEST(ExactSolver, ProvesLargeBoardsUnique)
{
    struct Case {
        int Size;
        bool RemoveCircles;
    };
    for (const Case c : {Case{10, true}, Case{30, false}}) {
        SCOPED_TRACE(c.Size);
        TPuzzle board;
        board.SetSize(c.Size, c.Size);
        ASSERT_TRUE(DrawRandomLoop(board, 5));
        // The loop is stored and its circles are filled in while the lines are still there;
        // ClearLines comes last, so the solver sees circles alone.
        board.StoreSolution();
        board.FillCircles();
        if (c.RemoveCircles) {
            TRandom random(5);
            board.RemoveCircles(false, smNone, random);
        }
        board.ClearLines();
        // A limit of 2 is enough to prove uniqueness: a count of 1 means that the search for a
        // second loop ran to its end.
        const TLoopCount found = CountLoops(board, 2);
        EXPECT_EQ(found.Count, 1);
        ASSERT_EQ(found.Loops.size(), 1u);
        EXPECT_EQ(found.Loops[0], board.GetSolution());
    }
}

// Made by `kelvo-cli generate 30 30 --seed 7`; its loop is RandomLoop(30, 30, 7).
TEST(ExactSolver, ProvesGeneratedThirtyByThirtyUnique)
{
    const std::vector<std::string> circles = {
        "-1-------2------2-2-2-21--12--",
        "-2-1---2-22-----2---2---2--2--",
        "-11--1--22--11--21-2-212------",
        "2--2-1---222-21---2-----------",
        "--2-22-111-12------1-1-11--1-1",
        "--2--1-112-1--121--------2--12",
        "--1---1--1-1--1----1------1---",
        "-12---11---1-1-22-21--21--11--",
        "2-1--1-11-21--1-1---12-22--211",
        "2-21-1---12122-2122--21-1---12",
        "1---22--2-21-11111111-1-1-----",
        "-11-112----112-1---2--2211--22",
        "11---1---21212-1---11-22--2---",
        "--1--1--1------12122-21222-1-2",
        "1--1-12-1--2------12----22211-",
        "-1--1-2-12--12--1-11-----12--2",
        "-1--2-1--2-2-22--2-212-2---21-",
        "22----2-11-----2----21-----1--",
        "212--12-12------1--11----211--",
        "1--2-2-22-21-222121111-211222-",
        "-12-1--21-222---1--1--121---2-",
        "-1---121-11-112------21---2-12",
        "--------21221----2-1221---1-1-",
        "2--1--1---1---2--12---21112-2-",
        "-12-21-2---12--1---211-----1-2",
        "--1--1---2--2-11--2---------2-",
        "--21112---222221112-1---2--1-1",
        "2-2-1-222--12-----22--------1-",
        "--2---1-21112--22-1--1-22-----",
        "--2--------------1--12-2-2----",
    };
    TPuzzle board;
    MakeBoard(board, 30, 30, circles);
    // This board only supplies the expected loop. The circles above are fixed text, so a change in
    // what DrawRandomLoop draws for seed 7 fails the last comparison even if the solver is
    // unchanged.
    TPuzzle drawn;
    drawn.SetSize(30, 30);
    ASSERT_TRUE(DrawRandomLoop(drawn, 7));
    drawn.StoreSolution();

    const TLoopCount found = CountLoops(board, 2);
    EXPECT_EQ(found.Count, 1);
    ASSERT_EQ(found.Loops.size(), 1u);
    EXPECT_EQ(found.Loops[0], drawn.GetSolution());
}

