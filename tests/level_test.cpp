#include "exact/exact_solver.h"
#include "generator/graded.h"
#include "reasoning/level.h"
#include "reference/reference.h"
#include "support/board_fixtures.h"

#include <gtest/gtest.h>

namespace {

// Whether the solver finishes the loop from the circles alone.
bool Finishes(const TPuzzle &puzzle, bool deep)
{
    TPuzzle board = puzzle;
    board.ClearLines();
    const bool sound = deep ? board.DeepSolve() : board.Solve(false);
    return sound && board.IsSolved(false);
}

TEST(Level, HandMadeBoards)
{
    struct Case {
        TLevel Level;
        int Rows, Cols;
        std::vector<std::string> Circles;
    };
    const Case cases[] = {
        {lvEasy, 2, 2, {}},
        {lvEasy, 2, 3, {"12-", "---"}},
        {lvMedium, 6, 6, {"------", "1--1--", "----2-", "1---2-", "---1-1", "------"}},
        {lvHard, 6, 6, {"----1-", "--1---", "-1----", "----2-", "-2--1-", "--1-1-"}},
        {lvExpert, 6, 6, {"-1----", "------", "--2--1", "------", "-211-2", "------"}},
        {lvAmbiguous, 4, 4, {}},
        {lvNone, 4, 4, {"2"}},
        {lvNone, 3, 3, {}},
    };
    for (const Case &c : cases) {
        TPuzzle board;
        MakeBoard(board, c.Rows, c.Cols, c.Circles);
        SCOPED_TRACE(CirclesPicture(board));
        const TLevelReport report = GradeLevel(board);
        EXPECT_STREQ(LevelName(report.Level), LevelName(c.Level));
        EXPECT_EQ(report.TrialRounds > 0, c.Level == lvMedium || c.Level == lvHard || c.Level == lvExpert);
        if (c.Level != lvHard && c.Level != lvExpert) {
            EXPECT_EQ(report.DeepTrials, 0);
        }
        if (c.Level == lvHard) {
            EXPECT_GT(report.DeepTrials, 0);
        }
    }
}

// The level follows the solvers themselves: on generated puzzles of every
// level, easy and medium are what the plain solver finishes, hard what only
// the deep solver finishes, and expert what neither does.
TEST(Level, AgreesWithThePlainAndTheDeepSolver)
{
#ifdef __SANITIZE_ADDRESS__
    const std::uint32_t seeds = 4; // solving is many times slower under the sanitizers
#else
    const std::uint32_t seeds = 12;
#endif
    int seen[5] = {};
    for (std::uint32_t seed = 1; seed <= seeds; ++seed)
        for (TLevel target : {lvEasy, lvMedium, lvHard, lvExpert}) {
            // Deep trials finish most small boards: expert needs room.
            const int size = target == lvExpert ? 12 : 6 + 2 * static_cast<int>(seed % 3);
            TPuzzle puzzle;
            puzzle.SetSize(size, size);
            const TSymmetry symmetry = static_cast<TSymmetry>(seed % 3);
            const TLevelReport report = MakeLevelPuzzle(puzzle, seed, target, seed % 2 == 0, symmetry);
            SCOPED_TRACE(CirclesPicture(puzzle));
            ASSERT_EQ(report.Loops, 1);
            ASSERT_GE(report.Level, lvEasy);
            ASSERT_LE(report.Level, lvExpert);
            ++seen[report.Level];
            const bool plain = Finishes(puzzle, false), deep = Finishes(puzzle, true);
            EXPECT_EQ(plain, report.Level <= lvMedium);
            EXPECT_EQ(deep, report.Level <= lvHard);
            EXPECT_EQ(RingRulesFinish(puzzle), report.Level == lvEasy);
            // The loop is still the one that was drawn.
            EXPECT_EQ(CountLoops(puzzle, 2, 1).Loops.front(), puzzle.GetSolution());
        }
    for (TLevel level : {lvEasy, lvMedium, lvHard, lvExpert})
        EXPECT_GT(seen[level], 0) << LevelName(level);
}

// Deep trials as a level counts them, through the step-by-step solver: each
// pass tries both values of every undecided inner side in reading order, a
// value that fails forces the other, which is solved before the pass goes
// on; passes repeat while one decides something.
int StepByStepDeepTrials(TPuzzle board, bool &solved)
{
    board.ClearLines();
    reference::Solve(board, false);
    int decisions = 0;
    for (bool decided = true; decided;) {
        decided = false;
        for (int r = 0; r < board.GetRows(); ++r)
            for (int c = 0; c < board.GetCols(); ++c)
                for (TSide side : {sdTop, sdLeft}) {
                    if ((side == sdTop ? r : c) == 0 || board.Cell(r, c).GetSide(side) != lsUnknown)
                        continue;
                    for (TLineState tried : {lsLine, lsNone}) {
                        TPuzzle trial = board;
                        trial.SetEdge(r, c, side, tried);
                        if (!reference::Solve(trial, false)) {
                            board.SetEdge(r, c, side, tried == lsLine ? lsNone : lsLine);
                            reference::Solve(board, false);
                            ++decisions;
                            decided = true;
                            break;
                        }
                    }
                }
    }
    solved = board.IsSolved(false);
    return decisions;
}

TEST(Level, DeepTrialsAreThoseOfTheStepByStepSolver)
{
#ifdef __SANITIZE_ADDRESS__
    const std::uint32_t seeds = 1; // the step-by-step solver is slow there
#else
    const std::uint32_t seeds = 5;
#endif
    int hard = 0;
    for (std::uint32_t seed = 1; seed <= seeds; ++seed)
        for (TLevel target : {lvHard, lvExpert}) {
            const int size = target == lvExpert ? 12 : 8 + 2 * static_cast<int>(seed % 2);
            TPuzzle puzzle;
            puzzle.SetSize(size, size);
            const TLevelReport report = MakeLevelPuzzle(puzzle, seed, target, false, smNone);
            SCOPED_TRACE(CirclesPicture(puzzle));
            bool solved = false;
            EXPECT_EQ(report.DeepTrials, StepByStepDeepTrials(puzzle, solved));
            EXPECT_EQ(solved, report.Level <= lvHard);
            hard += report.Level == lvHard && report.DeepTrials > 1;
        }
    EXPECT_GT(hard, 0); // some puzzle took several passes' worth of trials
}

TEST(Level, MadeWithTheSameSeedTheSamePuzzle)
{
    for (TLevel level : {lvEasy, lvHard, lvExpert}) {
        TPuzzle a, b;
        a.SetSize(8, 8);
        b.SetSize(8, 8);
        MakeLevelPuzzle(a, 7, level, false, smHalfTurn);
        MakeLevelPuzzle(b, 7, level, false, smHalfTurn);
        EXPECT_EQ(CirclesPicture(a), CirclesPicture(b));
        // Circles stay symmetric under the half turn.
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c)
                EXPECT_EQ(a.Cell(r, c).GetCircle() == ckNone, a.Cell(7 - r, 7 - c).GetCircle() == ckNone);
    }
}

TEST(Level, NamesAndNumbers)
{
    struct Case {
        const char *Text;
        std::optional<TLevel> Level;
    };
    const Case cases[] = {{"1", lvEasy},       {"easy", lvEasy},     {"2", lvMedium},   {"medium", lvMedium},
                          {"3", lvHard},       {"hard", lvHard},     {"4", lvExpert},   {"expert", lvExpert},
                          {"beyond", lvExpert}, {"0", std::nullopt}, {"5", std::nullopt}, {"Easy", std::nullopt},
                          {"ambiguous", std::nullopt}, {"", std::nullopt}};
    for (const Case &c : cases)
        EXPECT_EQ(ParseLevel(c.Text), c.Level) << c.Text;
}

} // namespace
