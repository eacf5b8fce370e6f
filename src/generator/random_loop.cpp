#include "generator/random_loop.h"

#include <algorithm>
#include <cstdlib>
#include <random>

namespace {

// A path through every cell whose ends are neighbours: up column 0 is the
// way home, and the rest runs back and forth along the rows. Needs an even
// number of rows; the caller transposes otherwise.
std::vector<TGridPos> SimpleLoop(int rows, int cols)
{
    std::vector<TGridPos> path;
    for (int c = 0; c < cols; ++c)
        path.push_back({0, c});
    for (int r = 1; r < rows; ++r)
        for (int i = 1; i < cols; ++i)
            path.push_back({r, r % 2 == 1 ? cols - i : i});
    for (int r = rows - 1; r >= 1; --r)
        path.push_back({r, 0});
    return path;
}

bool AreNeighbours(TGridPos a, TGridPos b)
{
    return std::abs(a.Row - b.Row) + std::abs(a.Col - b.Col) == 1;
}

// A path through every cell, reshaped by backbite moves: the head links to
// a neighbouring cell of the path and the part between is reversed.
class TPathShaper {
public:
    TPathShaper(int rows, int cols, std::vector<TGridPos> path, std::uint32_t seed)
        : Rows(rows), Cols(cols), Path(std::move(path)), Place(rows * cols), Random(seed)
    {
        for (int i = 0; i < static_cast<int>(Path.size()); ++i)
            Place[Index(Path[i])] = i;
    }

    void Move()
    {
        // Either end may bite; bite with the tail by turning the path round,
        // which only changes which end is the head.
        if (Random() & 1)
            Turned = !Turned;
        const TSide side = kWalkOrder[Random() % 4];
        const TGridPos head = Turned ? Path.back() : Path.front();
        const TGridPos target{head.Row + RowStep(side), head.Col + ColStep(side)};
        if (target.Row < 0 || target.Row >= Rows || target.Col < 0 || target.Col >= Cols)
            return;
        const int last = static_cast<int>(Path.size()) - 1;
        const int at = Turned ? last - Place[Index(target)] : Place[Index(target)];
        // The first `at` cells from the head, wherever the head is stored.
        if (at > 1) {
            if (Turned)
                Reverse(last - at + 1, last);
            else
                Reverse(0, at - 1);
        }
    }

    bool IsClosable() const { return AreNeighbours(Path.front(), Path.back()); }
    // The path from its head.
    std::vector<TGridPos> GetPath() const
    {
        return Turned ? std::vector<TGridPos>(Path.rbegin(), Path.rend()) : Path;
    }

private:
    int Index(TGridPos pos) const { return pos.Row * Cols + pos.Col; }

    void Reverse(int from, int to)
    {
        std::reverse(Path.begin() + from, Path.begin() + to + 1);
        for (int i = from; i <= to; ++i)
            Place[Index(Path[i])] = i;
    }

    int Rows;
    int Cols;
    std::vector<TGridPos> Path;
    std::vector<int> Place; // index of each cell in Path
    bool Turned = false;    // the head is Path.back()
    std::mt19937 Random;
};

} // namespace

std::vector<TGridPos> RandomLoop(int rows, int cols, std::uint32_t seed)
{
    if (rows < 2 || cols < 2 || rows * cols % 2 != 0)
        return {};

    std::vector<TGridPos> start;
    if (rows % 2 == 0) {
        start = SimpleLoop(rows, cols);
    } else {
        for (TGridPos pos : SimpleLoop(cols, rows))
            start.push_back({pos.Col, pos.Row});
    }

    TPathShaper shaper(rows, cols, std::move(start), seed);
    std::vector<TGridPos> closable = shaper.GetPath();
    const int cells = rows * cols;
    for (int i = 0; i < 20 * cells; ++i) {
        shaper.Move();
        if (shaper.IsClosable())
            closable = shaper.GetPath();
    }
    // Go on until the ends meet again; should that take too long, the
    // last closable path of the shaping will do.
    for (int i = 0; i < 200 * cells; ++i) {
        if (shaper.IsClosable())
            return shaper.GetPath();
        shaper.Move();
    }
    return closable;
}

bool DrawRandomLoop(TPuzzle &puzzle, std::uint32_t seed)
{
    const std::vector<TGridPos> loop = RandomLoop(puzzle.GetRows(), puzzle.GetCols(), seed);
    if (loop.empty())
        return false;
    puzzle.ClearLines();
    for (size_t i = 0; i < loop.size(); ++i) {
        const TGridPos a = loop[i], b = loop[(i + 1) % loop.size()];
        const TSide side = b.Row > a.Row ? sdBottom : b.Row < a.Row ? sdTop : b.Col > a.Col ? sdRight : sdLeft;
        puzzle.SetEdge(a.Row, a.Col, side, lsLine);
    }
    return true;
}
