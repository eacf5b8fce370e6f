// The product's solver against the step-by-step one in namespace
// reference: on the same board both must return the same and leave the
// same sides, snapshot, circles and (where promised) tints.

#include "generator/random.h"
#include "generator/random_loop.h"
#include "generator/reference_removal.h"
#include "generator/removal.h"
#include "propagation/fast_board.h"
#include "reference/reference.h"
#include "support/board_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <sstream>

namespace {

// The step-by-step solver is slow under the sanitizers; they see a third
// of the boards.
#ifdef __SANITIZE_ADDRESS__
constexpr int kBoards = 1;
#else
constexpr int kBoards = 3;
#endif


std::string TintsPicture(const TPuzzle &puzzle)
{
    std::string picture;
    for (int r = 0; r < puzzle.GetRows(); ++r)
        for (int c = 0; c < puzzle.GetCols(); ++c)
            picture += puzzle.Cell(r, c).GetColor() == kErrorColor ? 'x' : '.';
    return picture;
}

// Everything a solver may change, as one comparable text.
std::string Picture(const TPuzzle &puzzle, bool withTints)
{
    std::ostringstream out;
    out << SidesPicture(puzzle) << "circles " << CirclesPicture(puzzle) << "\nprogress";
    for (const auto &row : puzzle.GetProgress())
        for (int entry : row)
            out << ' ' << entry;
    if (withTints)
        out << "\ntints " << TintsPicture(puzzle);
    return out.str();
}

class TBoardMaker {
public:
    explicit TBoardMaker(unsigned seed) : Random(seed) {}

    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(Random); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(Random); }

    // Mostly small sides, now and then up to `largest`.
    int Side(int largest)
    {
        const int roll = Uniform(0, 99);
        const int high = roll < 75 ? 6 : roll < 95 ? 12 : largest;
        return Uniform(2, std::min(high, largest));
    }

    // Random circles and random decided sides, both copies of every edge
    // alike; outer sides too, since the solver must overwrite them.
    void RandomBoard(TPuzzle &puzzle, int largest)
    {
        const int rows = Side(largest), cols = Side(largest);
        MakeBoard(puzzle, rows, cols);
        const double circles = Uniform(0, 100) / 100.0;
        const double decided = Chance(0.5) ? 0.0 : Uniform(0, 40) / 100.0;
        const double lines = Uniform(20, 60) / 100.0;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                if (Chance(circles))
                    puzzle.Cell(r, c).SetCircle(Chance(0.5) ? ckBlack : ckWhite);
                for (TSide side : {sdTop, sdLeft, sdRight, sdBottom})
                    if (Chance(decided))
                        puzzle.SetEdge(r, c, side, Chance(lines) ? lsLine : lsNone);
            }
        puzzle.SaveProgress();
        puzzle.CheckRules(false);
    }

    // A generated puzzle part way through the removal: the circles of a
    // random loop with some taken away, no lines, sometimes a few hints.
    void GeneratedBoard(TPuzzle &puzzle, int largest)
    {
        int rows = Side(largest), cols = Side(largest);
        if (rows * cols % 2 != 0)
            ++cols;
        MakeBoard(puzzle, rows, cols);
        DrawRandomLoop(puzzle, static_cast<std::uint32_t>(Random()));
        puzzle.FillCircles();
        const double removed = Uniform(30, 95) / 100.0;
        const double hints = Chance(0.7) ? 0.0 : 0.05;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                if (Chance(removed))
                    puzzle.Cell(r, c).SetCircle(ckNone);
                for (TSide side : {sdRight, sdBottom})
                    if (!Chance(hints))
                        puzzle.SetEdge(r, c, side, lsUnknown);
            }
        puzzle.SaveProgress();
    }

    void AnyBoard(TPuzzle &puzzle, int largest)
    {
        if (Chance(0.5))
            RandomBoard(puzzle, largest);
        else
            GeneratedBoard(puzzle, largest);
    }

private:
    std::mt19937 Random;
};

// Runs `fast` on one copy and `literal` on another; both must return the
// same and leave the same board, tints included when `tintsWhen` holds.
template <typename Fast, typename Literal, typename TintsWhen>
void ExpectSame(const TPuzzle &board, Fast fast, Literal literal, TintsWhen tintsWhen, int index)
{
    TPuzzle quick = board, slow = board;
    const auto expected = literal(slow);
    const auto actual = fast(quick);
    ASSERT_EQ(actual, expected) << "board " << index << "\n" << Picture(board, true);
    const bool tints = tintsWhen(expected);
    ASSERT_EQ(Picture(quick, tints), Picture(slow, tints)) << "board " << index << "\n" << Picture(board, true);
}

auto Always = [](auto) { return true; };
auto WhenTrue = [](bool result) { return result; };

TEST(FastSolverTest, PropagationAndTrialsMatchOnRandomBoards)
{
    TBoardMaker maker(11);
    TPuzzle board;
    for (int i = 0; i < 1000 * kBoards; ++i) {
        maker.AnyBoard(board, 30);
        ASSERT_NO_FATAL_FAILURE(ExpectSame(board, [](TPuzzle &p) { return p.Propagate(); },
                                           [](TPuzzle &p) { return reference::Propagate(p); }, Always, i));
        // Trials on a board that propagation has settled, as the solver
        // makes them, and on the raw board.
        TPuzzle settled = board;
        reference::BlockBorder(settled);
        reference::Propagate(settled);
        for (const TPuzzle *start : {&board, &settled})
            ASSERT_NO_FATAL_FAILURE(ExpectSame(*start, [](TPuzzle &p) { return p.TryLines(false); },
                                               [](TPuzzle &p) { return reference::TryLines(p, false); }, Always, i));
    }
}

// Boards that random ones seldom give: a trial that closes the whole loop,
// one that closes a short ring, rings already drawn, lines on outer sides
// (as a file may leave them) and edge copies that disagree.
TEST(FastSolverTest, EveryOperationMatchesOnHandMadeBoards)
{
    std::vector<TPuzzle> boards(6);
    MakeBoard(boards[0], 2, 2);
    DrawPath(boards[0], {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, false);
    MakeBoard(boards[1], 4, 4, {"1--2", "", "-2", "---1"});
    DrawPath(boards[1], {{1, 1}, {1, 2}, {2, 2}, {2, 1}, {3, 1}, {3, 0}, {2, 0}, {1, 0}}, false);
    MakeBoard(boards[2], 4, 4);
    DrawPath(boards[2], {{2, 2}, {2, 3}, {3, 3}, {3, 2}}, true);
    MakeBoard(boards[3], 2, 4);
    DrawPath(boards[3], {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, true);
    DrawPath(boards[3], {{0, 2}, {0, 3}, {1, 3}, {1, 2}}, true);
    MakeBoard(boards[4], 3, 3, {"2", "-1"});
    boards[4].Cell(0, 2).SetSide(sdRight, lsLine);
    boards[4].Cell(2, 1).SetSide(sdBottom, lsLine);
    boards[4].SetEdge(1, 1, sdTop, lsNone);
    MakeBoard(boards[5], 3, 4, {"12", "", "--21"});
    boards[5].Cell(1, 1).SetSide(sdRight, lsLine);
    for (int i = 0; i < static_cast<int>(boards.size()); ++i) {
        const TPuzzle &board = boards[i];
        ASSERT_NO_FATAL_FAILURE(ExpectSame(board, [](TPuzzle &p) { return p.Propagate(); },
                                           [](TPuzzle &p) { return reference::Propagate(p); }, Always, i));
        ASSERT_NO_FATAL_FAILURE(ExpectSame(board, [](TPuzzle &p) { return p.TryLines(true); },
                                           [](TPuzzle &p) { return reference::TryLines(p, true); }, Always, i));
        ASSERT_NO_FATAL_FAILURE(ExpectSame(board, [](TPuzzle &p) { return p.Solve(true); },
                                           [](TPuzzle &p) { return reference::Solve(p, true); }, WhenTrue, i));
        ASSERT_NO_FATAL_FAILURE(ExpectSame(board, [](TPuzzle &p) { return p.DeepSolve(); },
                                           [](TPuzzle &p) { return reference::DeepSolve(p); }, WhenTrue, i));
    }
}

TEST(FastSolverTest, SolveMatchesOnRandomAndGeneratedBoards)
{
    TBoardMaker maker(12);
    TPuzzle board;
    for (int i = 0; i < 1300 * kBoards; ++i) {
        maker.AnyBoard(board, 30);
        const bool redraw = i % 2 == 0;
        ASSERT_NO_FATAL_FAILURE(ExpectSame(board, [redraw](TPuzzle &p) { return p.Solve(redraw); },
                                           [redraw](TPuzzle &p) { return reference::Solve(p, redraw); }, WhenTrue, i));
    }
}

TEST(FastSolverTest, DeepSolveMatchesOnSmallBoards)
{
    TBoardMaker maker(13);
    TPuzzle board;
    for (int i = 0; i < 500 * kBoards; ++i) {
        maker.AnyBoard(board, 8);
        ASSERT_NO_FATAL_FAILURE(ExpectSame(board, [](TPuzzle &p) { return p.DeepSolve(); },
                                           [](TPuzzle &p) { return reference::DeepSolve(p); }, WhenTrue, i));
    }
}

// A board that deep solves again and again while its circles change makes
// its kept decisions again only where their trials would run as before:
// each solve ends as a fresh board's does. Circles mostly go, as in the
// removal, and come back when the loop is no longer decided; on the boards
// without a loop some come where there were none.
TEST(FastSolverTest, DeepSolveToEndAfterEarlierSolvesEndsAsAFreshOne)
{
    struct TCase {
        int Rows, Cols;
        bool FromLoop;
    };
    const TCase cases[] = {{6, 6, true}, {9, 12, true}, {14, 14, true}, {10, 10, false}, {5, 16, false}};
    TBoardMaker maker(17);
    int outcomes[2] = {0, 0}, index = 0;
    for (const TCase &test : cases)
        for (int board = 0; board < 8 * kBoards; ++board, ++index) {
            const int cells = test.Rows * test.Cols;
            TPuzzle puzzle;
            MakeBoard(puzzle, test.Rows, test.Cols);
            if (test.FromLoop) {
                DrawRandomLoop(puzzle, static_cast<std::uint32_t>(index + 1));
                puzzle.FillCircles();
            } else
                for (int cell = 0; cell < cells; ++cell)
                    if (maker.Chance(0.4))
                        puzzle.Cell(cell / test.Cols, cell % test.Cols).SetCircle(maker.Chance(0.5) ? ckBlack : ckWhite);
            TFastBoard again, fresh;
            ASSERT_TRUE(again.Load(puzzle));
            const std::vector<std::int8_t> known = again.Edges();
            puzzle.ClearLines();
            ASSERT_TRUE(again.Load(puzzle));
            const bool withKnown = test.FromLoop && board % 2 == 0;
            if (withKnown)
                again.SetKnownLoop(known);
            for (int step = 0; step < cells; ++step) {
                std::vector<int> changed;
                std::vector<TCircleKind> before;
                for (int n = maker.Uniform(1, 2); n > 0; --n) {
                    const int cell = maker.Uniform(0, cells - 1);
                    TCell &target = puzzle.Cell(cell / test.Cols, cell % test.Cols);
                    changed.push_back(cell);
                    before.push_back(target.GetCircle());
                    const TCircleKind now = test.FromLoop || maker.Chance(0.7) ? ckNone
                                            : maker.Chance(0.5)                ? ckBlack
                                                                               : ckWhite;
                    target.SetCircle(now);
                    again.SetCircle(cell, now);
                }
                again.Clear();
                const bool solved = again.DeepSolveToEnd();
                ASSERT_TRUE(fresh.Load(puzzle));
                if (withKnown)
                    fresh.SetKnownLoop(known);
                ASSERT_EQ(solved, fresh.DeepSolveToEnd()) << "board " << index << " step " << step;
                if (solved) {
                    ASSERT_EQ(again.Edges(), fresh.Edges()) << "board " << index << " step " << step;
                }
                const bool decided = solved && fresh.IsSolvedLoop();
                ++outcomes[decided];
                if (decided || (!test.FromLoop && maker.Chance(0.5)))
                    continue;
                for (std::size_t i = changed.size(); i-- > 0;) {
                    puzzle.Cell(changed[i] / test.Cols, changed[i] % test.Cols).SetCircle(before[i]);
                    again.SetCircle(changed[i], before[i]);
                }
            }
        }
    EXPECT_GT(outcomes[0], 50);
    EXPECT_GT(outcomes[1], 50);
}

TEST(FastSolverTest, RemoveCirclesWithTheSameSeedKeepsTheSameCircles)
{
    struct TCase {
        bool Deep;
        TSymmetry Symmetry;
        int Largest;
        int Boards;
    };
    const TCase cases[] = {
        {false, smNone, 8, 50 * kBoards},
        {false, smHalfTurn, 8, 30 * kBoards},
        {false, smQuarterTurn, 8, 30 * kBoards}, // also on boards that are not square
        {true, smNone, 5, 20 * kBoards},
    };
    TBoardMaker maker(14);
    TPuzzle board;
    int index = 0;
    for (const TCase &test : cases)
        for (int i = 0; i < test.Boards; ++i, ++index) {
            maker.AnyBoard(board, test.Largest);
            if (test.Symmetry == smQuarterTurn && i % 2 == 0) {
                // Square boards, where the quarter turn is meant to be used.
                TPuzzle square;
                const int side = maker.Uniform(2, test.Largest / 2) * 2;
                MakeBoard(square, side, side);
                DrawRandomLoop(square, static_cast<std::uint32_t>(index));
                square.FillCircles();
                board = square;
            }
            const unsigned seed = static_cast<unsigned>(1000 + index);
            auto run = [&](auto removal) {
                return [=](TPuzzle &p) {
                    TRandom random(seed);
                    removal(p, random);
                    return 0;
                };
            };
            ASSERT_NO_FATAL_FAILURE(
                ExpectSame(board, run([&](TPuzzle &p, TRandom &random) { p.RemoveCircles(test.Deep, test.Symmetry, random); }),
                           run([&](TPuzzle &p, TRandom &random) { reference::RemoveCircles(p, test.Deep, test.Symmetry, random); }),
                           Always, index));
        }
}

// Whole generated puzzles, some cells tinted beforehand, some with a circle
// that breaks their loop: the removal must
// leave the same circles, sides and tints as the step-by-step one, also
// when its last removal fails and only the board knew the verdict.
TEST(FastSolverTest, RemoveCirclesLeavesTheSameTintsOnGeneratedBoards)
{
    struct TCase {
        int Rows, Cols;
        bool Deep;
        TSymmetry Symmetry;
    };
    const TCase cases[] = {
        {10, 10, false, smNone}, {9, 13, false, smNone},        {10, 10, false, smHalfTurn},
        {7, 10, false, smHalfTurn}, {12, 12, false, smQuarterTurn}, {6, 6, true, smNone},
        {5, 7, true, smHalfTurn},   {8, 8, true, smNone},        {6, 9, true, smNone},
    };
    int tintedResults = 0, index = 0;
    for (const TCase &test : cases)
        for (std::uint32_t seed = 1; seed <= static_cast<std::uint32_t>(kBoards); ++seed, ++index) {
            TPuzzle board;
            MakeBoard(board, test.Rows, test.Cols);
            DrawRandomLoop(board, seed * 7 + static_cast<std::uint32_t>(index));
            board.FillCircles();
            for (int cell = index % 5; cell < test.Rows * test.Cols; cell += 5)
                board.Cell(cell / test.Cols, cell % test.Cols).SetColor(kErrorColor);
            // Every other board gets one circle its loop does not keep, so that
            // removals meet contradictions and tint cells.
            if (index % 2 == 1) {
                TCell &cell = board.Cell(test.Rows / 2, test.Cols / 3);
                cell.SetCircle(cell.GetCircle() == ckBlack ? ckWhite : ckBlack);
            }
            auto run = [&](auto removal) {
                return [=](TPuzzle &p) {
                    TRandom random(static_cast<std::uint32_t>(100 + index));
                    removal(p, random);
                    return TintsPicture(p);
                };
            };
            ASSERT_NO_FATAL_FAILURE(
                ExpectSame(board, run([&](TPuzzle &p, TRandom &random) { p.RemoveCircles(test.Deep, test.Symmetry, random); }),
                           run([&](TPuzzle &p, TRandom &random) { reference::RemoveCircles(p, test.Deep, test.Symmetry, random); }),
                           Always, index));
            TPuzzle removed = board;
            run([&](TPuzzle &p, TRandom &random) { p.RemoveCircles(test.Deep, test.Symmetry, random); })(removed);
            tintedResults += TintsPicture(removed).find('x') != std::string::npos;
        }
    // Some removals must end on a failed test that tints cells, else the
    // comparison above says little.
    EXPECT_GT(tintedResults, 0);
}

// Deep solves that need many passes, where trials are skipped while the
// cells they read hold the same: deep-made 10 x 10 puzzles, and the same
// with circles taken away so that the deep solver gets stuck part way.
TEST(FastSolverTest, DeepSolveMatchesOnDeepMadeBoards)
{
    for (std::uint32_t seed = 21; seed < 21 + kBoards; ++seed) {
        TPuzzle board;
        MakeBoard(board, 10, 10);
        DrawRandomLoop(board, seed);
        board.FillCircles();
        TRandom random(seed);
        board.RemoveCircles(true, smNone, random);
        for (int taken = 0; taken < 3; ++taken) {
            ASSERT_NO_FATAL_FAILURE(ExpectSame(board, [](TPuzzle &p) { return p.DeepSolve(); },
                                               [](TPuzzle &p) { return reference::DeepSolve(p); }, WhenTrue,
                                               static_cast<int>(seed) * 10 + taken));
            int cell = static_cast<int>(seed * 37 + taken * 11) % 100;
            while (board.Cell(cell / 10, cell % 10).GetCircle() == ckNone)
                cell = (cell + 1) % 100;
            board.Cell(cell / 10, cell % 10).SetCircle(ckNone);
        }
    }
}

// A known loop spares deep solving the trials of its values; nothing else
// may change: the verdict, the sides, the snapshot, whether it tried. The
// circles of a random loop go one by one in random order, so the solver
// first solves and later stops part way.
TEST(FastSolverTest, DeepSolveWithAKnownLoopDecidesTheSame)
{
    int outcomes[2] = {0, 0};
    for (std::uint32_t seed = 1; seed <= static_cast<std::uint32_t>(kBoards) + 1; ++seed) {
        TPuzzle board;
        MakeBoard(board, 8, 9 + static_cast<int>(seed % 2));
        DrawRandomLoop(board, seed);
        board.FillCircles();
        TFastBoard loop;
        ASSERT_TRUE(loop.Load(board));
        const std::vector<std::int8_t> known = loop.Edges();
        board.ClearLines();

        const int cells = board.GetRows() * board.GetCols();
        std::vector<int> order(cells);
        for (int cell = 0; cell < cells; ++cell)
            order[cell] = cell;
        std::shuffle(order.begin(), order.end(), std::mt19937(seed));
        for (int taken : order) {
            board.Cell(taken / board.GetCols(), taken % board.GetCols()).SetCircle(ckNone);
            TFastBoard unguided, guided;
            ASSERT_TRUE(unguided.Load(board));
            ASSERT_TRUE(guided.Load(board));
            guided.SetKnownLoop(known);
            bool triedUnguided = false, triedGuided = false;
            const bool solved = unguided.DeepSolve(triedUnguided);
            ASSERT_EQ(guided.DeepSolve(triedGuided), solved) << CirclesPicture(board);
            ASSERT_EQ(triedGuided, triedUnguided) << CirclesPicture(board);
            ASSERT_EQ(guided.Edges(), unguided.Edges()) << CirclesPicture(board);
            TPuzzle before = board, guidedBefore = board;
            unguided.StoreSnapshot(before);
            guided.StoreSnapshot(guidedBefore);
            ASSERT_EQ(SidesPicture(guidedBefore), SidesPicture(before)) << CirclesPicture(board);
            ++outcomes[solved && unguided.IsSolvedLoop()];
        }
    }
    EXPECT_GT(outcomes[0], 10);
    EXPECT_GT(outcomes[1], 10);
}

// One board deep solved again and again while circles go and come back, as
// removal does, keeps its trials and what they read from solve to solve: it
// must decide exactly as a board loaded afresh each time. Every fourth
// change puts a circle back, so kept trials meet circles they never saw.
TEST(FastSolverTest, TrialsKeptFromSolveToSolveDecideAsAFreshBoard)
{
    int outcomes[2] = {0, 0};
    for (std::uint32_t seed = 1; seed <= 4 * static_cast<std::uint32_t>(kBoards); ++seed) {
        TPuzzle board;
        MakeBoard(board, 10 + static_cast<int>(seed % 5), 14);
        DrawRandomLoop(board, seed * 5);
        board.FillCircles();
        TFastBoard reused;
        ASSERT_TRUE(reused.Load(board));
        const std::vector<std::int8_t> known = reused.Edges();
        board.ClearLines();
        ASSERT_TRUE(reused.Load(board));
        if (seed % 2 == 0)
            reused.SetKnownLoop(known);

        const int cols = board.GetCols(), cells = board.GetRows() * cols;
        std::vector<TCircleKind> original(cells);
        for (int cell = 0; cell < cells; ++cell)
            original[cell] = board.Cell(cell / cols, cell % cols).GetCircle();
        std::vector<int> order(cells);
        std::iota(order.begin(), order.end(), 0);
        std::shuffle(order.begin(), order.end(), std::mt19937(seed));
        std::vector<int> taken;
        for (int i = 0; i < cells; ++i) {
            int cell = order[i];
            TCircleKind circle = ckNone;
            if (i % 4 == 3 && !taken.empty()) { // one taken before comes back
                cell = taken[static_cast<std::size_t>(i) % taken.size()];
                circle = original[cell];
            }
            if (board.Cell(cell / cols, cell % cols).GetCircle() == circle)
                continue;
            board.Cell(cell / cols, cell % cols).SetCircle(circle);
            reused.SetCircle(cell, circle);
            if (circle == ckNone)
                taken.push_back(cell);

            TFastBoard fresh;
            ASSERT_TRUE(fresh.Load(board));
            if (seed % 2 == 0)
                fresh.SetKnownLoop(known);
            reused.Clear();
            bool triedReused = false, triedFresh = false;
            const bool solved = fresh.DeepSolve(triedFresh);
            if (i % 2 == 0) {
                ASSERT_EQ(reused.DeepSolve(triedReused), solved) << CirclesPicture(board);
                ASSERT_EQ(triedReused, triedFresh) << CirclesPicture(board);
            } else {
                ASSERT_EQ(reused.DeepSolveToEnd(), solved) << CirclesPicture(board);
            }
            if (solved || i % 2 == 0) {
                ASSERT_EQ(reused.Edges(), fresh.Edges()) << CirclesPicture(board);
            }
            ++outcomes[solved && fresh.IsSolvedLoop()];
        }
    }
    EXPECT_GT(outcomes[0], 10);
    EXPECT_GT(outcomes[1], 10);
}

// Deep removal's shortcuts (the deep solve paused for a window solve with
// the loop beyond it, trials kept from solve to solve) take away the same
// circles and leave the same board as deep removal without them, on boards
// large enough that the window leaves much of the board outside.
TEST(FastSolverTest, DeepRemovalShortcutsTakeAwayTheSameCircles)
{
    struct TCase {
        int Rows, Cols;
        TSymmetry Symmetry;
        TDeepShortcuts Shortcuts;
    };
    const TCase cases[] = {
        {12, 12, smNone, {2, true}},        {14, 14, smNone, {4, true}},  {12, 16, smHalfTurn, {3, true}},
        {14, 14, smQuarterTurn, {3, true}}, {14, 14, smNone, {0, true}}, {14, 14, smNone, {3, false}},
        {14, 14, smNone, {3, true, 0}},     {12, 12, smNone, {2, false, 3}},
    };
    const TDeepShortcuts none{0, false, TFastBoard::kNoPause};
    int index = 0;
    for (const TCase &test : cases)
        for (std::uint32_t seed = 1; seed <= static_cast<std::uint32_t>(kBoards); ++seed, ++index) {
            TPuzzle board;
            MakeBoard(board, test.Rows, test.Cols);
            DrawRandomLoop(board, seed * 11 + static_cast<std::uint32_t>(index));
            board.FillCircles();
            const auto removal = [&](const TDeepShortcuts &shortcuts) {
                return [&, shortcuts](TPuzzle &p) {
                    TRandom random(static_cast<std::uint32_t>(300 + index));
                    RemoveCirclesWith(p, true, test.Symmetry, random, shortcuts);
                    return CirclesPicture(p);
                };
            };
            ASSERT_NO_FATAL_FAILURE(ExpectSame(board, removal(test.Shortcuts), removal(none), Always, index));
        }
}

// Going on after each decision instead of starting over reaches the same
// end: the same verdict and, where it found no contradiction, the same
// sides. On random boards (decided sides, contradictions) and on loops with
// circles taken away, with and without the loop known. So does a solve
// paused after a few trials and gone on with, after a window's solve in
// between.
TEST(FastSolverTest, DeepSolveToEndEndsWhereDeepSolveEnds)
{
    TBoardMaker maker(16);
    TPuzzle board;
    int outcomes[2] = {0, 0};
    int pauses = 0;
    for (int i = 0; i < 300 * kBoards; ++i) {
        const bool withLoop = i % 3 == 0;
        if (withLoop) {
            MakeBoard(board, maker.Uniform(4, 14), 2 * maker.Uniform(2, 7));
            DrawRandomLoop(board, static_cast<std::uint32_t>(i + 1));
            board.FillCircles();
        } else
            maker.AnyBoard(board, 14);
        TFastBoard loop;
        ASSERT_TRUE(loop.Load(board));
        const std::vector<std::int8_t> known = loop.Edges();
        if (withLoop) {
            board.ClearLines();
            const double removed = maker.Uniform(40, 90) / 100.0;
            for (int cell = 0; cell < board.GetRows() * board.GetCols(); ++cell)
                if (maker.Chance(removed))
                    board.Cell(cell / board.GetCols(), cell % board.GetCols()).SetCircle(ckNone);
        }
        TFastBoard restarted, goingOn, paused;
        for (TFastBoard *fast : {&restarted, &goingOn, &paused}) {
            ASSERT_TRUE(fast->Load(board));
            if (withLoop && i % 2 == 0)
                fast->SetKnownLoop(known);
        }
        bool tried = false;
        const bool solved = restarted.DeepSolve(tried);
        ASSERT_EQ(goingOn.DeepSolveToEnd(), solved) << "board " << i << "\n" << Picture(board, false);
        TFastBoard::TDeepEnd end = paused.DeepSolveToEnd(static_cast<std::size_t>(i % 7));
        if (end == TFastBoard::TDeepEnd::Paused) {
            ++pauses;
            if (withLoop && i % 2 == 0) {
                paused.SaveBoard();
                paused.LoopBeyondLeavesSidesOpen(std::vector<char>(board.GetRows() * board.GetCols(), 1));
                paused.RestoreBoard();
            }
            end = paused.DeepSolveOn();
        }
        ASSERT_EQ(end != TFastBoard::TDeepEnd::Contradiction, solved) << "board " << i << "\n" << Picture(board, false);
        if (solved) {
            ASSERT_EQ(goingOn.Edges(), restarted.Edges()) << "board " << i << "\n" << Picture(board, false);
            ASSERT_EQ(paused.Edges(), restarted.Edges()) << "board " << i << "\n" << Picture(board, false);
        }
        ++outcomes[solved && restarted.IsSolvedLoop()];
    }
    EXPECT_GT(outcomes[0], 50);
    EXPECT_GT(outcomes[1], 50);
    EXPECT_GT(pauses, 50);
}

} // namespace
