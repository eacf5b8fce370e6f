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

// A path through every cell, reshaped by backbite moves: the head links to
// a neighbouring cell of the path and the part between is reversed.
//
// The path is kept in blocks of cells, each stored forwards or backwards,
// so that reversing the part at one end of the path reverses the order of
// whole blocks and splits at most one; each cell knows its block and its
// place there. Splits add blocks; past twice the first number the path is
// cut into blocks afresh.
class TPathShaper {
public:
    TPathShaper(int rows, int cols, const std::vector<TGridPos> &path, std::uint32_t seed)
        : Rows(rows), Cols(cols), Size(static_cast<int>(path.size())), BlockOf(path.size()), PlaceIn(path.size()),
          Random(seed)
    {
        std::vector<int> cells;
        for (TGridPos pos : path)
            cells.push_back(Index(pos));
        BlockSize = 16;
        while (BlockSize * BlockSize < Size)
            BlockSize *= 2;
        Rebuild(cells);
    }

    void Move()
    {
        // Either end may bite; bite with the tail by turning the path round,
        // which only changes which end is the head.
        if (Random() & 1)
            Turned = !Turned;
        const TSide side = kWalkOrder[Random() % 4];
        const int head = Turned ? CellAt(Size - 1) : CellAt(0);
        const int row = head / Cols + RowStep(side), col = head % Cols + ColStep(side);
        if (row < 0 || row >= Rows || col < 0 || col >= Cols)
            return;
        const int last = Size - 1;
        const int at = Turned ? last - PositionOf(row * Cols + col) : PositionOf(row * Cols + col);
        // The first `at` cells from the head, wherever the head is stored.
        if (at > 1) {
            if (Turned)
                ReverseFrom(last - at + 1);
            else
                ReverseTo(at);
        }
    }

    bool IsClosable() const
    {
        const int a = CellAt(0), b = CellAt(Size - 1);
        return std::abs(a / Cols - b / Cols) + std::abs(a % Cols - b % Cols) == 1;
    }
    // The path from its head.
    std::vector<TGridPos> GetPath() const
    {
        std::vector<TGridPos> path;
        for (int cell : Cells())
            path.push_back({cell / Cols, cell % Cols});
        if (Turned)
            std::reverse(path.begin(), path.end());
        return path;
    }

private:
    struct TBlock {
        std::vector<int> Cells;
        bool Backwards = false;
        int Start = 0; // the path position of its first cell
    };

    int Index(TGridPos pos) const { return pos.Row * Cols + pos.Col; }

    // The path's cells in order.
    std::vector<int> Cells() const
    {
        std::vector<int> cells;
        for (int id : Order) {
            const TBlock &block = Blocks[id];
            if (block.Backwards)
                cells.insert(cells.end(), block.Cells.rbegin(), block.Cells.rend());
            else
                cells.insert(cells.end(), block.Cells.begin(), block.Cells.end());
        }
        return cells;
    }

    void Rebuild(const std::vector<int> &cells)
    {
        Blocks.clear();
        Order.clear();
        for (int start = 0; start < Size; start += BlockSize) {
            const int id = static_cast<int>(Blocks.size());
            TBlock &block = Blocks.emplace_back();
            block.Start = start;
            block.Cells.assign(cells.begin() + start, cells.begin() + std::min(start + BlockSize, Size));
            for (int i = 0; i < static_cast<int>(block.Cells.size()); ++i) {
                BlockOf[block.Cells[i]] = id;
                PlaceIn[block.Cells[i]] = i;
            }
            Order.push_back(id);
        }
        FirstCount = Order.size();
    }

    int PositionOf(int cell) const
    {
        const TBlock &block = Blocks[BlockOf[cell]];
        const int place = PlaceIn[cell];
        return block.Start + (block.Backwards ? static_cast<int>(block.Cells.size()) - 1 - place : place);
    }

    int CellAt(int position) const
    {
        const TBlock &block = Blocks[Order[OrderIndexAt(position)]];
        const int offset = position - block.Start;
        return block.Backwards ? block.Cells[block.Cells.size() - 1 - offset] : block.Cells[offset];
    }

    // Which entry of Order holds the position.
    std::size_t OrderIndexAt(int position) const
    {
        const auto after = std::upper_bound(Order.begin(), Order.end(), position,
                                            [&](int p, int id) { return p < Blocks[id].Start; });
        return static_cast<std::size_t>(after - Order.begin()) - 1;
    }

    // Makes `position` the first of a block; returns its entry in Order.
    std::size_t SplitAt(int position)
    {
        if (position >= Size)
            return Order.size();
        const std::size_t index = OrderIndexAt(position);
        const int id = Order[index];
        if (Blocks[id].Start == position)
            return index;
        if (Blocks[id].Backwards) {
            std::reverse(Blocks[id].Cells.begin(), Blocks[id].Cells.end());
            Blocks[id].Backwards = false;
            for (int i = 0; i < static_cast<int>(Blocks[id].Cells.size()); ++i)
                PlaceIn[Blocks[id].Cells[i]] = i;
        }
        const int newId = static_cast<int>(Blocks.size());
        TBlock &block = Blocks.emplace_back();
        TBlock &old = Blocks[id];
        const int keep = position - old.Start;
        block.Start = position;
        block.Cells.assign(old.Cells.begin() + keep, old.Cells.end());
        old.Cells.resize(keep);
        for (int i = 0; i < static_cast<int>(block.Cells.size()); ++i) {
            BlockOf[block.Cells[i]] = newId;
            PlaceIn[block.Cells[i]] = i;
        }
        Order.insert(Order.begin() + static_cast<std::ptrdiff_t>(index) + 1, newId);
        return index + 1;
    }

    // Reverses the blocks Order[from, to), which start at `start`.
    void ReverseBlocks(std::size_t from, std::size_t to, int start)
    {
        std::reverse(Order.begin() + static_cast<std::ptrdiff_t>(from), Order.begin() + static_cast<std::ptrdiff_t>(to));
        for (std::size_t i = from; i < to; ++i) {
            TBlock &block = Blocks[Order[i]];
            block.Backwards = !block.Backwards;
            block.Start = start;
            start += static_cast<int>(block.Cells.size());
        }
        if (Order.size() > 2 * FirstCount)
            Rebuild(Cells());
    }

    // Reverses positions [0, end).
    void ReverseTo(int end) { ReverseBlocks(0, SplitAt(end), 0); }
    // Reverses positions [from, Size).
    void ReverseFrom(int from)
    {
        const std::size_t first = SplitAt(from); // before Order.size() is read: a split adds a block
        ReverseBlocks(first, Order.size(), from);
    }

    int Rows;
    int Cols;
    int Size;
    int BlockSize = 16;
    std::vector<TBlock> Blocks; // by id
    std::vector<int> Order;     // block ids in path order
    std::size_t FirstCount = 0; // blocks after the last rebuild
    std::vector<int> BlockOf;   // per cell
    std::vector<int> PlaceIn;   // per cell, its index in its block's Cells
    bool Turned = false;        // the head is the path's last cell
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

    TPathShaper shaper(rows, cols, start, seed);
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
