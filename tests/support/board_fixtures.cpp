/*
 * Builds boards and closed cell paths for tests, and turns boards into strings or lists that
 * assertions can compare. MakeBoard comes first, as it sets the size and clears the lines that
 * DrawPath then adds. The loop builders name their first cell only once; DrawPath closes the loop
 * when told to.
 */
#include "support/board_fixtures.h"

#include "platform/strings.h"

#include <gtest/gtest.h>

#include <cstdlib>

void MakeBoard(TPuzzle &puzzle, int rows, int cols, const std::vector<std::string> &circles)
{
    puzzle.SetSize(rows, cols);
    puzzle.ClearLines();
    // Text outside the board is ignored, and a character other than '1' or '2' means no circle.
    for (int r = 0; r < rows && r < static_cast<int>(circles.size()); ++r)
        for (int c = 0; c < cols && c < static_cast<int>(circles[r].size()); ++c) {
            const char ch = circles[r][c];
            puzzle.Cell(r, c).SetCircle(ch == '1' ? ckBlack : ch == '2' ? ckWhite : ckNone);
        }
}

static void Join(TPuzzle &puzzle, std::pair<int, int> a, std::pair<int, int> b)
{
    const int dr = b.first - a.first, dc = b.second - a.second;
    if (std::abs(dr) + std::abs(dc) != 1)
        std::abort(); // the path is not made of neighbouring cells
    // Exactly one of dr and dc is now 1 or -1, so the last branch means dc == -1. From (2,3) to
    // (2,4), dc is 1 and the side is right.
    const TSide side = dr == 1 ? sdBottom : dr == -1 ? sdTop : dc == 1 ? sdRight : sdLeft;
    puzzle.SetEdge(a.first, a.second, side, lsLine);
}

void DrawPath(TPuzzle &puzzle, const CellPath &path, bool closed)
{
    // Written as i + 1 < size because size - 1 would wrap around for an empty path.
    for (size_t i = 0; i + 1 < path.size(); ++i)
        Join(puzzle, path[i], path[i + 1]);
    if (closed && path.size() > 1)
        Join(puzzle, path.back(), path.front());
}

// Each leg skips the corner already added: 3 x 3 gives 3 + 2 + 2 + 1 = 8 cells. A loop needs at
// least two rows and two columns.
CellPath RimLoop(int rows, int cols)
{
    CellPath path;
    for (int c = 0; c < cols; ++c) path.push_back({0, c});
    for (int r = 1; r < rows; ++r) path.push_back({r, cols - 1});
    for (int c = cols - 2; c >= 0; --c) path.push_back({rows - 1, c});
    for (int r = rows - 2; r >= 1; --r) path.push_back({r, 0});
    return path;
}

CellPath SerpentineLoop(int rows, int cols)
{
    CellPath path;
    for (int c = 0; c < cols; ++c) path.push_back({0, c});
    // Column 0 is kept free for the way home. The last row must be odd to end at column 1, beside
    // it; 4 x 4 gives 4 + 9 + 3 = 16 cells.
    for (int r = 1; r < rows; ++r) {
        if (r % 2 == 1)
            for (int c = cols - 1; c >= 1; --c) path.push_back({r, c});
        else
            for (int c = 1; c < cols; ++c) path.push_back({r, c});
    }
    for (int r = rows - 1; r >= 1; --r) path.push_back({r, 0});
    return path;
}

// The circle's value is the index into "-12", so the order none, black, white must hold.
std::string CirclesPicture(const TPuzzle &puzzle)
{
    std::string picture;
    for (int r = 0; r < puzzle.GetRows(); ++r) {
        for (int c = 0; c < puzzle.GetCols(); ++c)
            picture += "-12"[puzzle.Cell(r, c).GetCircle()];
        picture += '\n';
    }
    return picture;
}

std::string SidesPicture(const TPuzzle &puzzle)
{
    std::string picture;
    for (int r = 0; r < puzzle.GetRows(); ++r) {
        for (int c = 0; c < puzzle.GetCols(); ++c) {
            for (TSide side : kWalkOrder)
                picture += static_cast<char>('0' + puzzle.Cell(r, c).GetSide(side));
            picture += ' ';
        }
        picture += '\n';
    }
    return picture;
}

std::vector<TSideMask> LineMasks(const TPuzzle &board)
{
    std::vector<TSideMask> masks;
    for (int r = 0; r < board.GetRows(); ++r)
        for (int c = 0; c < board.GetCols(); ++c)
            masks.push_back(LineMask(board.Cell(r, c)));
    return masks;
}

TPuzzle ReadPuzzleFile(const std::string &path)
{
    TStrings lines;
    lines.LoadFromFile(path);
    TPuzzle puzzle;
    // A failed parse is recorded but does not stop the test; the puzzle is still returned.
    EXPECT_TRUE(puzzle.ReadFromLines(lines)) << path;
    return puzzle;
}
