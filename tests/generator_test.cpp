/*
 * Tests the steps that make a puzzle: a closed loop is drawn through the grid, circles are derived
 * from its lines, and circles are then taken away group by group while a solver must still find
 * the loop. The helpers turn boards into strings or sets, so that whole results compare at once,
 * and BackbiteLoop is a second implementation to hold RandomLoop against. Seeds fix the random
 * choices, which makes exact comparison possible. Where a removed puzzle is solved again, the
 * picture of the loop is taken before the removal, because removal leaves every side undecided.
 */
#include "generator/graded.h"
#include "generator/random.h"
#include "generator/removal_order.h"
#include "generator/random_loop.h"
#include "generator/symmetry.h"
#include "support/board_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <numeric>
#include <set>
#include <thread>

namespace {



// Only the line sides, so that loops compare whatever the other sides hold.
std::string LinesPicture(const TPuzzle &puzzle)
{
    std::string picture = SidesPicture(puzzle);
    // A solved board may hold sides marked as empty where the freshly drawn one holds undecided
    // ones; writing both as the same digit leaves the lines as the only difference that counts.
    for (char &ch : picture)
        if (ch == '0' + lsUnknown)
            ch = '0' + lsNone;
    return picture;
}

// The group of every cell, with its positions sorted.
std::set<std::set<std::pair<int, int>>> Groups(int rows, int cols, TSymmetry symmetry)
{
    // Starting from each cell finds the same group several times, and the outer set folds those
    // together. The inner sets also drop positions that a group lists twice, such as the centre of
    // an odd board.
    std::set<std::set<std::pair<int, int>>> groups;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            std::set<std::pair<int, int>> group;
            for (TGridPos pos : SymmetryGroup(rows, cols, r, c, symmetry)) {
                EXPECT_TRUE(pos.Row >= 0 && pos.Row < rows && pos.Col >= 0 && pos.Col < cols);
                group.insert({pos.Row, pos.Col});
            }
            groups.insert(group);
        }
    return groups;
}

bool IsSymmetric(const TPuzzle &puzzle, TSymmetry symmetry)
{
    for (int r = 0; r < puzzle.GetRows(); ++r)
        for (int c = 0; c < puzzle.GetCols(); ++c)
            for (TGridPos pos : SymmetryGroup(puzzle.GetRows(), puzzle.GetCols(), r, c, symmetry))
                if ((puzzle.Cell(r, c).GetCircle() == ckNone) != (puzzle.Cell(pos.Row, pos.Col).GetCircle() == ckNone))
                    return false;
    return true;
}

// The backbite shaping done on a plain array, as the loop's shape is
// defined: RandomLoop must draw the same loops.
std::vector<TGridPos> BackbiteLoop(int rows, int cols, std::uint32_t seed)
{
    // The starting loop needs an even number of rows, so an odd row count is handled by building
    // it with rows and columns swapped. A 3 x 4 board is built as 4 x 3 and swapped back below.
    const bool transposed = rows % 2 != 0;
    const int evenRows = transposed ? cols : rows, otherCols = transposed ? rows : cols;
    std::vector<TGridPos> path;
    for (int c = 0; c < otherCols; ++c)
        path.push_back({0, c});
    // Row 0 is walked in full, the other rows snake through columns 1 and up, and column 0 is the
    // way back. As the last row has an odd index, it ends in column 1, next to the return column;
    // the path then finishes at (1, 0), beside its start at (0, 0).
    for (int r = 1; r < evenRows; ++r)
        for (int i = 1; i < otherCols; ++i)
            path.push_back({r, r % 2 == 1 ? otherCols - i : i});
    for (int r = evenRows - 1; r >= 1; --r)
        path.push_back({r, 0});
    if (transposed)
        for (TGridPos &pos : path)
            pos = {pos.Col, pos.Row};
    std::mt19937 random(seed);
    // Tells which end of the path is the head, the end that moves. Switching ends flips this flag
    // instead of reversing the path.
    bool turned = false;
    const auto head = [&] { return turned ? path.back() : path.front(); };
    // The path visits every cell once, so it is a loop as soon as its two ends are neighbours in
    // the grid.
    const auto closable = [&] {
        return std::abs(path.front().Row - path.back().Row) + std::abs(path.front().Col - path.back().Col) == 1;
    };
    const auto fromHead = [&] { return turned ? std::vector<TGridPos>(path.rbegin(), path.rend()) : path; };
    const auto move = [&] {
        // Both numbers are drawn before the move can be rejected. Drawing fewer for a rejected
        // move, or in another order, would shift the sequence and change all later loops for that
        // seed.
        if (random() & 1)
            turned = !turned;
        const TSide side = kWalkOrder[random() % 4];
        const TGridPos target{head().Row + RowStep(side), head().Col + ColStep(side)};
        if (target.Row < 0 || target.Row >= rows || target.Col < 0 || target.Col >= cols)
            return;
        const std::vector<TGridPos> ordered = fromHead();
        int at = 0;
        // The search needs no bound, because the path holds every cell of the grid and the target
        // has just been checked to lie inside.
        while (ordered[at].Row != target.Row || ordered[at].Col != target.Col)
            ++at;
        // Position 1 is the cell the head is already joined to, so there is nothing to rewire.
        if (at <= 1)
            return;
        // Joins the head to the target and cuts the link just before the target. With the head
        // first and the target at position 3, a b c d becomes c b a d: a now touches d, and c is
        // the new head. For a turned path the same is done at the back.
        if (turned)
            std::reverse(path.end() - at, path.end());
        else
            std::reverse(path.begin(), path.begin() + at);
    };
    // The starting path is closed, so there is a valid loop to return even if no later shape
    // closes.
    std::vector<TGridPos> kept = fromHead();
    for (int i = 0; i < 20 * rows * cols; ++i) {
        move();
        if (closable())
            kept = fromHead();
    }
    // After the fixed number of shaping moves, goes on until the ends meet. If that does not
    // happen within this limit, the last closed shape seen while shaping is returned.
    for (int i = 0; i < 200 * rows * cols; ++i) {
        if (closable())
            return fromHead();
        move();
    }
    return kept;
}

} // namespace

TEST(RandomLoop, DrawsTheLoopsOfPlainBackbiteShaping)
{
    struct TCase {
        int Rows, Cols;
    };
    // Covers even and odd row counts, thus both the plain and the swapped starting loop, and the
    // smallest board, 2 x 2.
    const TCase cases[] = {{2, 2}, {2, 9}, {3, 4}, {5, 6}, {8, 8}, {9, 14}, {21, 30}};
    for (const TCase &test : cases)
        for (std::uint32_t seed = 1; seed <= 4; ++seed) {
            const std::vector<TGridPos> expected = BackbiteLoop(test.Rows, test.Cols, seed);
            const std::vector<TGridPos> drawn = RandomLoop(test.Rows, test.Cols, seed);
            ASSERT_EQ(drawn.size(), expected.size());
            // Compares position by position, so the starting cell and the direction of the walk
            // must agree too, not just the set of lines.
            for (std::size_t i = 0; i < drawn.size(); ++i)
                ASSERT_TRUE(drawn[i].Row == expected[i].Row && drawn[i].Col == expected[i].Col)
                    << test.Rows << " x " << test.Cols << " seed " << seed << " cell " << i;
        }
}

TEST(FillCircles, CircleFollowsTheShapeOfTheLines)
{
    TPuzzle puzzle;
    // The board starts full of circles, so the dashes expected below show that FillCircles also
    // takes circles away from cells without exactly two lines.
    MakeBoard(puzzle, 3, 4, {"1212", "2121", "1212"});
    puzzle.SetEdge(0, 1, sdLeft, lsLine);
    puzzle.SetEdge(0, 1, sdRight, lsLine);  // (0, 1) straight across
    puzzle.SetEdge(1, 0, sdTop, lsLine);    // (0, 0) turns; (1, 0) has one line
    puzzle.SetEdge(1, 2, sdTop, lsLine);    // (0, 2) turns
    puzzle.SetEdge(1, 2, sdBottom, lsLine); // (1, 2) straight down
    puzzle.SetEdge(2, 2, sdLeft, lsLine);
    puzzle.SetEdge(2, 2, sdRight, lsLine); // (2, 2) has three lines
    // These lines are set on the cell (1, 1) alone. Its neighbours (0, 1) and (1, 2) are still
    // expected to count as straights.
    for (TSide side : kWalkOrder)          // (1, 1) has four
        puzzle.Cell(1, 1).SetSide(side, lsLine);
    puzzle.Cell(1, 0).SetSide(sdLeft, lsNone);
    puzzle.Cell(0, 0).SetColor(kErrorColor);
    puzzle.FillCircles();
    EXPECT_EQ(CirclesPicture(puzzle), "121-\n--2-\n----\n");
    EXPECT_EQ(puzzle.Cell(0, 0).GetColor(), kErrorColor);
}

TEST(FillCircles, LoopThroughEveryCellBecomesItsOwnPuzzle)
{
    TPuzzle puzzle;
    MakeBoard(puzzle, 4, 6);
    DrawPath(puzzle, SerpentineLoop(4, 6), true);
    puzzle.FillCircles();
    // Each of the 4 x 6 cells has two lines, so each gets a circle.
    EXPECT_EQ(puzzle.CircleCount(), 24);
    EXPECT_TRUE(puzzle.IsSolved(false));
}

TEST(SymmetryGroup, PartitionsTheGrid)
{
    struct Case {
        int Rows, Cols;
        TSymmetry Symmetry;
        size_t Groups;
    };
    // The counts follow from the group sizes. On 5 x 5 the centre is a group of its own: 12 pairs
    // + 1 = 13 for the half turn, 6 fours + 1 = 7 for the quarter turn. An oblong board cannot map
    // onto itself by a quarter turn, so 4 x 6 gives the 12 pairs of the half turn, and 3 x 5 gives
    // 7 pairs + 1 = 8.
    for (const Case &test : {Case{5, 5, smNone, 25}, Case{5, 5, smHalfTurn, 13}, Case{5, 5, smQuarterTurn, 7},
                             Case{6, 6, smQuarterTurn, 9}, Case{4, 6, smHalfTurn, 12},
                             Case{4, 6, smQuarterTurn, 12}, Case{3, 5, smQuarterTurn, 8}}) {
        SCOPED_TRACE(testing::Message() << test.Rows << "x" << test.Cols << " symmetry " << test.Symmetry);
        const auto groups = Groups(test.Rows, test.Cols, test.Symmetry);
        EXPECT_EQ(groups.size(), test.Groups);
        size_t cells = 0;
        for (const auto &group : groups)
            cells += group.size();
        // With one group per cell merged by content, the sizes add up to the number of cells only
        // if no cell lies in two different groups.
        EXPECT_EQ(cells, static_cast<size_t>(test.Rows * test.Cols)) << "groups overlap";
    }
}

TEST(SymmetryGroup, PositionsInTurnOrder)
{
    // The cell itself comes first, then its half turn, then the two quarter turns. Groups sorts
    // positions, so only this test notices a change of order.
    const std::vector<TGridPos> expected = {{0, 1}, {4, 3}, {1, 4}, {3, 0}};
    EXPECT_EQ(SymmetryGroup(5, 5, 0, 1, smQuarterTurn), expected);
}

TEST(Removal, BoardWithoutCirclesEndsWithEverySideUndecided)
{
    TPuzzle puzzle;
    MakeBoard(puzzle, 5, 5);
    DrawPath(puzzle, RimLoop(5, 5), true);
    // Gives the removal both lines and saved progress to clear, although there is no circle to
    // take away.
    puzzle.SaveProgress();
    for (TSymmetry symmetry : {smNone, smHalfTurn, smQuarterTurn}) {
        TRandom random(11);
        puzzle.RemoveCircles(false, symmetry, random);
        EXPECT_EQ(puzzle.CircleCount(), 0);
        EXPECT_EQ(SidesPicture(puzzle).find_first_not_of("1 \n"), std::string::npos);
        EXPECT_EQ(puzzle.GetProgress(), TIntGrid(5, std::vector<std::int32_t>(5, 0)));
    }
}

TEST(Removal, SameSeedSamePuzzle)
{
    std::set<std::string> puzzles;
    // The loop is the same each time, so only the removal order can differ. Two distinct results
    // mean that the repeated seed 5 gave one puzzle and seed 6 another.
    for (unsigned seed : {5u, 5u, 6u}) {
        TPuzzle puzzle;
        MakeBoard(puzzle, 6, 6);
        ASSERT_TRUE(DrawRandomLoop(puzzle, 1));
        puzzle.FillCircles();
        TRandom random(seed);
        puzzle.RemoveCircles(false, smNone, random);
        puzzles.insert(CirclesPicture(puzzle));
    }
    EXPECT_EQ(puzzles.size(), 2u);
}

// A seed names a puzzle, so the removal's numbers are the C library's rand()
// after srand(seed), number for number, for any seed.
TEST(Random, DrawsTheCLibrarySequence)
{
    for (std::uint32_t seed : {0u, 1u, 7u, 1234567u, 0x7FFFFFFFu, 0x80000005u, 0xFFFFFFFFu}) {
        std::srand(seed);
        TRandom random(seed);
        for (int i = 0; i < 2000; ++i) {
            // RAND_MAX as the bound shows nearly the whole number, while small bounds check the
            // remainder. At i = 100 the bound is 1: the result is 0 either way, but a number must
            // still be drawn, or the later ones would no longer line up.
            const int n = i % 7 == 0 ? RAND_MAX : 1 + i % 100;
            ASSERT_EQ(random.Index(n), std::rand() % n) << "seed " << seed << ", number " << i;
        }
    }
    TRandom random(3), same(3);
    EXPECT_EQ(random.Index(0), 0);
    EXPECT_EQ(random.Index(1000), same.Index(1000)) << "Index(0) draws no number";
}

// Removals on several threads at once make the puzzles that each makes alone.
TEST(Removal, ThreadsDrawIndependentOrders)
{
    constexpr int kPuzzles = 6;
    const auto make = [](int seed) {
        TPuzzle puzzle;
        MakeBoard(puzzle, 8, 8);
        MakeRemovalPuzzle(puzzle, static_cast<std::uint32_t>(seed), false, smNone);
        return CirclesPicture(puzzle);
    };
    // Sized before the threads start, so that each writes to its own element and the vector never
    // reallocates under them.
    std::vector<std::string> alone, together(kPuzzles);
    for (int seed = 0; seed < kPuzzles; ++seed)
        alone.push_back(make(seed));
    {
        // The threads join when this vector goes out of scope, so all results are written before
        // the comparison after the block.
        std::vector<std::jthread> threads;
        for (int seed = 0; seed < kPuzzles; ++seed)
            threads.emplace_back([&, seed] { together[seed] = make(seed); });
    }
    EXPECT_EQ(together, alone);
}

TEST(Removal, QuarterTurnOnOblongBoardKeepsAHalfTurnPattern)
{
    TPuzzle puzzle;
    MakeBoard(puzzle, 4, 6);
    ASSERT_TRUE(DrawRandomLoop(puzzle, 2));
    const std::string loop = LinesPicture(puzzle);
    puzzle.FillCircles();
    TRandom random(2);
    puzzle.RemoveCircles(false, smQuarterTurn, random);
    EXPECT_LT(puzzle.CircleCount(), 24);
    EXPECT_TRUE(IsSymmetric(puzzle, smHalfTurn));
    puzzle.Solve(false);
    EXPECT_TRUE(puzzle.IsSolved(false));
    EXPECT_EQ(LinesPicture(puzzle), loop);
}

// A removal step on a 5 x 5 board that keeps every other group but the
// centre, and checks that the driver tells it of every circle it takes away
// or puts back.
class AlternatingStep : public TRemovalStep {
public:
    // Copies the board, so the step must be constructed while all circles are still in place; from
    // then on the copy changes only through CircleSet.
    explicit AlternatingStep(const TPuzzle &puzzle) : Mirror(puzzle) {}

    bool StillUnique(TPuzzle &puzzle, const std::vector<TGridPos> &group) override
    {
        // The driver must take the whole group away, and report it, before it asks.
        for (const TGridPos &pos : group) {
            EXPECT_EQ(puzzle.Cell(pos.Row, pos.Col).GetCircle(), ckNone);
            EXPECT_EQ(Mirror.Cell(pos.Row, pos.Col).GetCircle(), ckNone);
        }
        // Leaves a line behind on purpose: the test later expects every side undecided, so the
        // driver has to clear what a step leaves.
        puzzle.SetEdge(0, 0, sdRight, lsLine); // as a solver would leave it
        // Refuse the centre, which a symmetry group lists more than once.
        const bool keep = Groups.size() % 2 == 0 && group.front() != TGridPos{2, 2};
        Groups.push_back(group);
        Kept.push_back(keep);
        return keep;
    }
    void CircleSet(TGridPos pos, TCircleKind circle) override { Mirror.Cell(pos.Row, pos.Col).SetCircle(circle); }
    void Marked(int marked) override { MarkedCounts.push_back(marked); }

    TPuzzle Mirror;
    // The groups in the order they were tried; Kept holds the answer at the same index. Inside
    // this class the name hides the free function Groups.
    std::vector<std::vector<TGridPos>> Groups;
    std::vector<bool> Kept;
    std::vector<int> MarkedCounts;
};

TEST(Removal, RemovalOrderTriesEachGroupOnceAndRestoresWhatTheStepRefuses)
{
    for (TSymmetry symmetry : {smNone, smHalfTurn, smQuarterTurn}) {
        SCOPED_TRACE(symmetry);
        TPuzzle puzzle;
        MakeBoard(puzzle, 5, 5, {"12121", "21212", "12121", "21212", "12121"});
        const TPuzzle full = puzzle;
        AlternatingStep step(puzzle);
        TRandom random(3);
        RemoveInRandomOrder(puzzle, symmetry, step, random);

        EXPECT_EQ(step.Groups.size(), Groups(5, 5, symmetry).size());
        // Progress is counted in cells, not groups: even with the 7 groups of the quarter turn,
        // the driver must report 1, 2, 3 and so on up to 25.
        std::vector<int> oneByOne(25);
        std::iota(oneByOne.begin(), oneByOne.end(), 1);
        EXPECT_EQ(step.MarkedCounts, oneByOne);
        for (std::size_t i = 0; i < step.Groups.size(); ++i)
            for (const TGridPos &pos : step.Groups[i])
                EXPECT_EQ(puzzle.Cell(pos.Row, pos.Col).GetCircle(),
                          step.Kept[i] ? ckNone : full.Cell(pos.Row, pos.Col).GetCircle());
        // Equal pictures show that no removal or restoration went unreported to the step.
        EXPECT_EQ(CirclesPicture(step.Mirror), CirclesPicture(puzzle));
        EXPECT_EQ(SidesPicture(puzzle).find_first_not_of("1 \n"), std::string::npos);
    }
}

struct EndToEndCase {
    int Side;
    bool Deep;
    TSymmetry Symmetry;
};

class RemovalEndToEnd : public ::testing::TestWithParam<EndToEndCase> {};

TEST_P(RemovalEndToEnd, ChosenSolverStillFindsTheDrawnLoop)
{
    const EndToEndCase test = GetParam();
    TPuzzle puzzle;
    MakeBoard(puzzle, test.Side, test.Side);
    const std::uint32_t seed = 40 + test.Side + test.Symmetry;
    ASSERT_TRUE(DrawRandomLoop(puzzle, seed));
    const std::string loop = LinesPicture(puzzle);
    puzzle.FillCircles();
    TRandom random(seed);
    puzzle.RemoveCircles(test.Deep, test.Symmetry, random);

    EXPECT_LT(puzzle.CircleCount(), test.Side * test.Side);
    EXPECT_TRUE(IsSymmetric(puzzle, test.Symmetry));
    EXPECT_EQ(SidesPicture(puzzle).find_first_not_of("1 \n"), std::string::npos);
    // Solves with the same strength that the removal was asked to use, since a puzzle thinned out
    // for the deep solver may be too hard for the plain one.
    if (test.Deep)
        puzzle.DeepSolve();
    else
        puzzle.Solve(false);
    EXPECT_TRUE(puzzle.IsSolved(false));
    EXPECT_EQ(LinesPicture(puzzle), loop);
}

INSTANTIATE_TEST_SUITE_P(Boards, RemovalEndToEnd,
                         ::testing::Values(EndToEndCase{6, false, smNone}, EndToEndCase{8, false, smNone},
                                           EndToEndCase{10, false, smNone}, EndToEndCase{6, false, smHalfTurn},
                                           EndToEndCase{8, false, smHalfTurn}, EndToEndCase{10, false, smHalfTurn},
                                           EndToEndCase{6, false, smQuarterTurn},
                                           EndToEndCase{8, false, smQuarterTurn},
                                           EndToEndCase{10, false, smQuarterTurn}, EndToEndCase{4, true, smNone},
                                           EndToEndCase{6, true, smNone}, EndToEndCase{6, true, smHalfTurn}));

TEST(RandomLoop, PassesThroughEveryCell)
{
    for (auto [rows, cols] : {std::pair{2, 2}, {2, 30}, {30, 2}, {3, 4}, {5, 6}, {7, 2}, {30, 30}, {29, 30}}) {
        SCOPED_TRACE(testing::Message() << rows << "x" << cols);
        TPuzzle puzzle;
        MakeBoard(puzzle, rows, cols);
        // The board is not reset between seeds, so the second loop must replace the lines of the
        // first to be closed.
        for (std::uint32_t seed : {1u, 2u}) {
            ASSERT_TRUE(DrawRandomLoop(puzzle, seed));
            EXPECT_TRUE(puzzle.IsClosedLoop());
        }
    }
}

TEST(RandomLoop, NoLoopWithoutAnEvenNumberOfCells)
{
    TPuzzle puzzle;
    // A loop alternates between the two colours of a chessboard pattern, so it needs an even
    // number of cells; 3 x 5 has 15. The 1 x 4 board below has an even number, but a single row
    // leaves no way back.
    MakeBoard(puzzle, 3, 5);
    const std::string before = SidesPicture(puzzle);
    EXPECT_FALSE(DrawRandomLoop(puzzle, 1));
    EXPECT_EQ(SidesPicture(puzzle), before);
    EXPECT_TRUE(RandomLoop(1, 4, 1).empty());
}

TEST(RandomLoop, ShapeDependsOnTheSeedOnly)
{
    TPuzzle puzzle;
    MakeBoard(puzzle, 8, 9);
    std::set<std::string> shapes;
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        DrawRandomLoop(puzzle, seed);
        const std::string shape = SidesPicture(puzzle);
        // Draws over the finished loop, so an equal shape also shows that the lines already on the
        // board have no influence.
        DrawRandomLoop(puzzle, seed);
        EXPECT_EQ(SidesPicture(puzzle), shape);
        shapes.insert(shape);
    }
    // Leaves room for one coincidence among the eight seeds.
    EXPECT_GE(shapes.size(), 7u);
}
