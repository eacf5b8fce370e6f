#include "exact/exact_solver.h"
#include "exact/frontier_count.h"
#include "exact/loop_count.h"
#include "generator/random_loop.h"
#include "support/board_fixtures.h"
#include "support/loop_brute_force.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <random>
#include <string>
#include <vector>

namespace {

TCircleGrid EmptyGrid(int rows, int cols)
{
    return {rows, cols, std::vector<TCircleKind>(static_cast<std::size_t>(rows) * cols, ckNone)};
}

// Hamiltonian cycles of a 4 x n grid (OEIS A006864) from their recurrence
// a(n) = 2a(n-1) + 2a(n-2) - 2a(n-3) + a(n-4), in decimal digits of any
// length (nine to a limb, lowest first).
std::string FourByN(int n)
{
    using TNumber = std::vector<std::int64_t>;
    constexpr std::int64_t kBase = 1000000000;
    // sum of factor * term, every partial sum kept at or above zero
    auto combine = [&](std::initializer_list<std::pair<int, const TNumber *>> terms) {
        TNumber sum;
        for (const auto &[factor, term] : terms) {
            sum.resize(std::max(sum.size(), term->size()) + 1, 0);
            for (std::size_t i = 0; i < term->size(); ++i)
                sum[i] += factor * (*term)[i];
        }
        for (std::size_t i = 0; i + 1 < sum.size(); ++i) {
            std::int64_t carry = sum[i] / kBase;
            sum[i] %= kBase;
            if (sum[i] < 0)
                sum[i] += kBase, --carry;
            sum[i + 1] += carry;
        }
        while (sum.size() > 1 && sum.back() == 0)
            sum.pop_back();
        return sum;
    };
    TNumber a[4] = {{1}, {2}, {6}, {14}}; // n = 2 .. 5
    for (int k = 6; k <= n; ++k) {
        TNumber next = combine({{2, &a[3]}, {2, &a[2]}, {1, &a[0]}, {-2, &a[1]}});
        a[0] = a[1], a[1] = a[2], a[2] = a[3], a[3] = std::move(next);
    }
    const TNumber &value = a[std::min(n, 5) - 2];
    std::string digits = std::to_string(value.back());
    for (std::size_t i = value.size() - 1; i-- > 0;) {
        const std::string limb = std::to_string(value[i]);
        digits += std::string(9 - limb.size(), '0') + limb;
    }
    return digits;
}

} // namespace

// OEIS A003763: the loops of an empty 2n x 2n board.
TEST(FrontierCount, ReproducesTheKnownCountsOfEmptySquares)
{
    const std::pair<int, const char *> known[] = {
        {2, "1"}, {4, "6"}, {6, "1072"}, {8, "4638576"}, {10, "467260456608"}, {12, "1076226888605605706"},
        // Past 64 bits: the values widen half way through the sweep.
        {14, "56126499620491437281263608"},
    };
    for (const auto &[side, count] : known) {
        const TFrontierCount found = CountByFrontier(EmptyGrid(side, side), 0);
        EXPECT_EQ(found.Stopped, csNone);
        EXPECT_EQ(found.Exact, count) << side;
        EXPECT_EQ(CountByFrontier(EmptyGrid(side, side), 2).Capped, side == 2 ? 1u : 2u);
        if (side <= 12)
            EXPECT_EQ(std::to_string(found.Capped), count) << side;
        else
            EXPECT_EQ(found.Capped, UINT64_MAX) << side;
    }
}

// Past 64 bits: 4 x 60 has about 2.6e23 loops, 60 x 4 as many; 250 x 4
// about 1.9e100, in 334 bits, so that the values widen four times over a
// sweep long enough for the state index to go round its generations.
TEST(FrontierCount, CountsPastSixtyFourBits)
{
    EXPECT_EQ(FourByN(8), "236");
    for (auto [rows, cols] : {std::pair{4, 8}, {4, 60}, {60, 4}, {250, 4}}) {
        const TFrontierCount found = CountByFrontier(EmptyGrid(rows, cols), 0);
        EXPECT_EQ(found.Exact, FourByN(std::max(rows, cols))) << rows << "x" << cols;
    }
    EXPECT_EQ(CountByFrontier(EmptyGrid(4, 60), 0).Capped, UINT64_MAX);
    EXPECT_EQ(CountByFrontier(EmptyGrid(4, 60), 1000).Capped, 1000u);
}

TEST(FrontierCount, EmptyBoardsAgreeWithBruteForce)
{
    for (auto [rows, cols] :
         {std::pair{2, 5}, {3, 4}, {4, 3}, {3, 6}, {6, 3}, {4, 5}, {5, 4}, {4, 6}, {5, 6}, {6, 5}, {3, 5}, {5, 5}, {1, 4}, {6, 1}}) {
        const TFrontierCount found = CountByFrontier(EmptyGrid(rows, cols), 0);
        EXPECT_EQ(found.Exact, std::to_string(TBruteForce(rows, cols).Loops.size())) << rows << "x" << cols;
    }
}

// Circles copied from a random loop's shape onto random cells, some flipped
// so that no loop fits, on boards of both orientations: the sweep and the
// enumeration give the same number every time.
TEST(FrontierCount, AgreesWithTheEnumerationOnRandomCircles)
{
    std::mt19937 random(24);
    int kinds[3] = {0, 0, 0}; // boards with no loop, one, several
    for (int round = 0; round < 160; ++round) {
        const int rows = 2 + random() % 5, cols = 2 + 2 * (random() % 3) + (rows % 2 == 0 ? random() % 2 : 0);
        TPuzzle shaped;
        shaped.SetSize(rows, cols);
        ASSERT_TRUE(DrawRandomLoop(shaped, random()));
        shaped.FillCircles();

        TPuzzle board;
        MakeBoard(board, rows, cols);
        const int circles = rows * cols / 4 + random() % (rows * cols / 4 + 1);
        for (int i = 0; i < circles; ++i) {
            const int r = random() % rows, c = random() % cols;
            TCircleKind circle = shaped.Cell(r, c).GetCircle();
            if (round % 5 == 4 && i == 0)
                circle = circle == ckBlack ? ckWhite : ckBlack;
            board.Cell(r, c).SetCircle(circle);
        }
        SCOPED_TRACE(CirclesPicture(board));
        const int enumerated = CountLoops(board, 100000, 0).Count;
        const TFrontierCount swept = CountByFrontier(CirclesOf(board), 0);
        ASSERT_EQ(swept.Exact, std::to_string(enumerated));
        EXPECT_EQ(CountByFrontier(CirclesOf(board), 2).Capped, static_cast<std::uint64_t>(std::min(enumerated, 2)));
        EXPECT_EQ(CountLoopsUpTo(board, 2).Count, std::min(enumerated, 2));
        ++kinds[std::min(enumerated, 2)];

        // The same circles with the left half's mirrored onto the right:
        // a board that reads the same from the right, which the sweep
        // counts with one frontier for each pair of mirror images.
        TPuzzle mirrored = board;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols / 2; ++c)
                mirrored.Cell(r, cols - 1 - c).SetCircle(board.Cell(r, c).GetCircle());
        SCOPED_TRACE(CirclesPicture(mirrored));
        ASSERT_EQ(CountByFrontier(CirclesOf(mirrored), 0).Exact,
                  std::to_string(CountLoops(mirrored, 100000, 0).Count));

        // And with one row's own circles back: mirror images share a state
        // only in the rows beyond it, the board turned to sweep it first.
        TPuzzle partly = mirrored;
        const int kept = random() % rows;
        for (int c = 0; c < cols; ++c)
            partly.Cell(kept, c).SetCircle(board.Cell(kept, c).GetCircle());
        SCOPED_TRACE(CirclesPicture(partly));
        ASSERT_EQ(CountByFrontier(CirclesOf(partly), 0).Exact, std::to_string(CountLoops(partly, 100000, 0).Count));
    }
    for (int kind : kinds)
        EXPECT_GT(kind, 15);
}

TEST(FrontierCount, StopsWhenAskedOrPastItsBound)
{
    TFrontierControl asked;
    int swept = 0;
    asked.Cell = [&](int cells, int total) {
        swept = cells;
        EXPECT_EQ(total, 100);
    };
    asked.Stop = [&] { return swept == 30; };
    EXPECT_EQ(CountByFrontier(EmptyGrid(10, 10), 0, asked).Stopped, csAsked);
    EXPECT_EQ(swept, 30);

    TFrontierControl small;
    small.MaxBytes = 4096;
    EXPECT_EQ(CountByFrontier(EmptyGrid(10, 10), 2, small).Stopped, csMemory);
    TFrontierControl brief;
    brief.MaxWork = 1000;
    EXPECT_EQ(CountByFrontier(EmptyGrid(10, 10), 0, brief).Stopped, csMemory);
    EXPECT_EQ(CountByFrontier(EmptyGrid(32, 40), 2).Stopped, csMemory); // too wide to pack
}

// The counts that pick a method: an empty board counted in full by the
// frontier; a board too wide for it enumerated, and said so.
TEST(FrontierCount, CountAllLoopsSaysHowItCounted)
{
    TPuzzle empty;
    MakeBoard(empty, 8, 8);
    const TAllLoops all = CountAllLoops(empty);
    EXPECT_EQ(all.Count, "4638576");
    EXPECT_FALSE(all.OneByOne);
    EXPECT_EQ(CountLoopsUpTo(empty, 1000000).Count, 1000000);

    TPuzzle wide;
    wide.SetSize(2, 40);
    ASSERT_TRUE(DrawRandomLoop(wide, 1));
    wide.FillCircles();
    wide.ClearLines();
    const TAllLoops one = CountAllLoops(wide);
    EXPECT_EQ(one.Count, "1");
    EXPECT_FALSE(one.OneByOne);

    TPuzzle huge;
    huge.SetSize(32, 32);
    ASSERT_TRUE(DrawRandomLoop(huge, 2));
    huge.FillCircles();
    huge.ClearLines();
    const TAllLoops enumerated = CountAllLoops(huge);
    EXPECT_EQ(enumerated.Count, "1");
    EXPECT_TRUE(enumerated.OneByOne);
}
