#include "exact/frontier_count.h"

#include "model/puzzle.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <utility>

// The sweep visits the cells row by row. Before cell (r, c) the frontier has
// Width + 1 positions: 0 .. c - 1 hold the lines leaving row r downwards
// from its first c cells, c the line coming into the cell from the left,
// and c + 1 .. Width the lines coming down from row r - 1 into cells
// c .. Width - 1. Each position is empty or holds one end of a strand, a
// path of lines through the cells behind the frontier; strands never cross,
// so their ends pair up like brackets, and a position stores 1 for a left
// end, 2 for a right end. A state is such a frontier, packed two bits per
// position; its value is the number of ways to draw the cells behind it.
namespace {

enum TSweepEnd { seDone, seStopped, seMemory, seOverflow };

using TKey = std::uint64_t;
constexpr int kLeftEnd = 1, kRightEnd = 2;

int Plug(TKey key, int pos)
{
    return static_cast<int>(key >> (2 * pos)) & 3;
}

TKey WithPlug(TKey key, int pos, int plug)
{
    return (key & ~(TKey{3} << (2 * pos))) | (TKey(plug) << (2 * pos));
}

// The right end of the strand whose left end is at `pos`.
int RightEndOf(TKey key, int pos)
{
    for (int i = pos, depth = 0;; ++i) {
        const int plug = Plug(key, i);
        if (plug == kLeftEnd)
            ++depth;
        else if (plug == kRightEnd && --depth == 0)
            return i;
    }
}

// The left end of the strand whose right end is at `pos`.
int LeftEndOf(TKey key, int pos)
{
    for (int i = pos, depth = 0;; --i) {
        const int plug = Plug(key, i);
        if (plug == kRightEnd)
            ++depth;
        else if (plug == kLeftEnd && --depth == 0)
            return i;
    }
}

// Counts that stop growing at a cap (at most 2^62, so a sum never wraps).
struct TCappedMath {
    using TValue = std::uint64_t;
    std::uint64_t Cap;
    bool Overflow = false;
    static TValue One() { return 1; }
    void Add(TValue &sum, TValue value) const { sum = std::min(Cap, sum + value); }
};

// Exact counts in N 64-bit limbs, lowest first; `Overflow` tells that N
// were too few.
template <int N>
struct TWideMath {
    using TValue = std::array<std::uint64_t, N>;
    bool Overflow = false;
    static TValue One()
    {
        TValue one{};
        one[0] = 1;
        return one;
    }
    void Add(TValue &sum, const TValue &value)
    {
        std::uint64_t carry = 0;
        for (int i = 0; i < N; ++i) {
            const std::uint64_t withCarry = sum[i] + carry;
            sum[i] = withCarry + value[i];
            carry = (withCarry < carry) | (sum[i] < withCarry);
        }
        Overflow |= carry != 0;
    }
};

template <int N>
std::string Decimal(std::array<std::uint64_t, N> value)
{
    constexpr std::uint64_t kChunk = 1000000000;
    std::string digits;
    bool zero = false;
    while (!zero) {
        // value /= 10^9, 32 bits at a time from the top; the remainder is
        // the next nine digits.
        std::uint64_t rest = 0;
        for (int i = N - 1; i >= 0; --i) {
            std::uint64_t quotient = 0;
            for (int shift : {32, 0}) {
                const std::uint64_t part = (rest << 32) | ((value[i] >> shift) & 0xFFFFFFFFu);
                quotient |= (part / kChunk) << shift;
                rest = part % kChunk;
            }
            value[i] = quotient;
        }
        zero = std::all_of(value.begin(), value.end(), [](std::uint64_t limb) { return limb == 0; });
        for (int k = 0; k < 9 && (!zero || rest != 0); ++k, rest /= 10)
            digits.push_back(static_cast<char>('0' + rest % 10));
    }
    if (digits.empty())
        digits = "0";
    std::reverse(digits.begin(), digits.end());
    return digits;
}

// Frontier states and their values, found by key through open addressing.
template <class TValue>
class TStateTable {
public:
    std::vector<TKey> Keys;
    std::vector<TValue> Values;

    void Clear()
    {
        Keys.clear();
        Values.clear();
        if (Slots.empty())
            Resize(16);
        else
            std::fill(Slots.begin(), Slots.end(), -1);
    }

    template <class TMath>
    void Add(TKey key, const TValue &value, TMath &math)
    {
        if (Keys.size() * 2 >= Slots.size())
            Resize(Slots.size() * 2);
        for (std::size_t slot = Hash(key);; slot = (slot + 1) & Mask) {
            const std::int32_t index = Slots[slot];
            if (index < 0) {
                Slots[slot] = static_cast<std::int32_t>(Keys.size());
                Keys.push_back(key);
                Values.push_back(value);
                return;
            }
            if (Keys[index] == key) {
                math.Add(Values[index], value);
                return;
            }
        }
    }

    std::size_t Bytes() const
    {
        return Keys.capacity() * sizeof(TKey) + Values.capacity() * sizeof(TValue) +
               Slots.capacity() * sizeof(std::int32_t);
    }

private:
    std::size_t Hash(TKey key) const { return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15u) >> Shift); }

    void Resize(std::size_t size)
    {
        Slots.assign(size, -1);
        Mask = size - 1;
        Shift = 64 - std::countr_zero(size);
        for (std::size_t i = 0; i < Keys.size(); ++i) {
            std::size_t slot = Hash(Keys[i]);
            while (Slots[slot] >= 0)
                slot = (slot + 1) & Mask;
            Slots[slot] = static_cast<std::int32_t>(i);
        }
    }

    std::vector<std::int32_t> Slots;
    std::size_t Mask = 0;
    int Shift = 64;
};

// One sweep over a board no wider than it is tall (Cols <= Rows).
template <class TMath>
class TSweep {
public:
    using TValue = typename TMath::TValue;

    TSweep(const TCircleGrid &board, const TFrontierControl &control, TMath &math)
        : Board(board), Control(control), Math(math)
    {
    }

    TSweepEnd Run(TValue &total)
    {
        Current.Clear();
        Current.Add(0, TMath::One(), Math);
        const int cells = Board.Rows * Board.Cols;
        for (int cell = 0; cell < cells && !Current.Keys.empty(); ++cell) {
            if (Control.Stop && Control.Stop())
                return seStopped;
            Work += Current.Keys.size();
            if (Control.MaxWork && Work > Control.MaxWork)
                return seMemory;
            if (const TSweepEnd end = Step(cell / Board.Cols, cell % Board.Cols, total); end != seDone)
                return end;
            std::swap(Current, Next);
            if (Control.Cell)
                Control.Cell(cell + 1, cells);
        }
        return seDone;
    }

private:
    bool Fits(TCircleKind circle, bool turns) const
    {
        return circle == ckNone || (circle == ckBlack) == turns;
    }

    TSweepEnd Step(int row, int col, TValue &total)
    {
        const TCircleKind circle = Board.Circles[row * Board.Cols + col];
        const bool canDown = row + 1 < Board.Rows, canRight = col + 1 < Board.Cols;
        // After a row's last cell the frontier moves one place on: the line
        // from the left into the next row's first cell is position 0.
        const int move = canRight ? 0 : 2;
        const TKey here = TKey{15} << (2 * col);
        auto put = [&](TKey base, int down, int right, const TValue &value) {
            Next.Add((base | TKey(down) << (2 * col) | TKey(right) << (2 * col + 2)) << move, value, Math);
        };

        Next.Clear();
        const std::size_t states = Current.Keys.size();
        for (std::size_t i = 0; i < states; ++i) {
            if ((i & 0xFFFF) == 0xFFFF) {
                if (Control.Stop && Control.Stop())
                    return seStopped;
                if (Current.Bytes() + Next.Bytes() > Control.MaxBytes)
                    return seMemory;
            }
            const TKey key = Current.Keys[i];
            const TValue &value = Current.Values[i];
            const int left = Plug(key, col), up = Plug(key, col + 1);
            const TKey base = key & ~here;
            if (!left && !up) {
                // A new strand turns here, down and to the right.
                if (canDown && canRight && Fits(circle, true))
                    put(base, kLeftEnd, kRightEnd, value);
            } else if (!left || !up) {
                // A strand passes on, down or to the right.
                const int end = left | up;
                if (canDown && Fits(circle, left != 0))
                    put(base, end, 0, value);
                if (canRight && Fits(circle, up != 0))
                    put(base, 0, end, value);
            } else if (Fits(circle, true)) {
                // Two strands meet and join.
                if (left == kLeftEnd && up == kRightEnd) {
                    // The two ends of one strand: the loop closes, which
                    // only the last cell may do.
                    if (!canDown && !canRight && base == 0)
                        Math.Add(total, value);
                } else if (left == kLeftEnd && up == kLeftEnd) {
                    put(WithPlug(base, RightEndOf(key, col + 1), kLeftEnd), 0, 0, value);
                } else if (left == kRightEnd && up == kRightEnd) {
                    put(WithPlug(base, LeftEndOf(key, col), kRightEnd), 0, 0, value);
                } else {
                    put(base, 0, 0, value);
                }
            }
        }
        if (Math.Overflow)
            return seOverflow;
        return Current.Bytes() + Next.Bytes() > Control.MaxBytes ? seMemory : seDone;
    }

    const TCircleGrid &Board;
    const TFrontierControl &Control;
    TMath &Math;
    std::uint64_t Work = 0;
    TStateTable<TValue> Current;
    TStateTable<TValue> Next;
};

TFrontierCount Stopped(TSweepEnd end)
{
    TFrontierCount stopped;
    stopped.Stopped = end == seStopped ? csAsked : csMemory;
    return stopped;
}

template <int N>
TFrontierCount CountExactly(const TCircleGrid &board, const TFrontierControl &control)
{
    TWideMath<N> math;
    typename TWideMath<N>::TValue total{};
    const TSweepEnd end = TSweep<TWideMath<N>>(board, control, math).Run(total);
    if (end == seOverflow) {
        if constexpr (N < 64)
            return CountExactly<N * 2>(board, control);
    }
    if (end != seDone)
        return Stopped(end);
    TFrontierCount result;
    const bool small = std::all_of(total.begin() + 1, total.end(), [](std::uint64_t limb) { return limb == 0; });
    result.Capped = small ? total[0] : std::numeric_limits<std::uint64_t>::max();
    result.Exact = Decimal<N>(total);
    return result;
}

// The board turned so that it is no wider than tall; black and white
// circles mean the same turned.
TCircleGrid Upright(const TCircleGrid &board)
{
    if (board.Cols <= board.Rows)
        return board;
    TCircleGrid turned{board.Cols, board.Rows, std::vector<TCircleKind>(board.Circles.size())};
    for (int r = 0; r < board.Rows; ++r)
        for (int c = 0; c < board.Cols; ++c)
            turned.Circles[c * turned.Cols + r] = board.Circles[r * board.Cols + c];
    return turned;
}

} // namespace

TCircleGrid CirclesOf(const TPuzzle &puzzle)
{
    TCircleGrid board{puzzle.GetRows(), puzzle.GetCols(), {}};
    board.Circles.reserve(static_cast<std::size_t>(board.Rows) * board.Cols);
    for (int r = 0; r < board.Rows; ++r)
        for (int c = 0; c < board.Cols; ++c)
            board.Circles.push_back(puzzle.Cell(r, c).GetCircle());
    return board;
}

TFrontierCount CountByFrontier(const TCircleGrid &board, std::uint64_t cap, const TFrontierControl &control)
{
    // A loop alternates between the two colours of a chessboard, so it needs
    // an even number of cells, and it needs room to turn.
    if (board.Rows < 2 || board.Cols < 2 || board.Rows * board.Cols % 2 != 0)
        return {csNone, 0, cap ? "" : "0"};
    if (std::min(board.Rows, board.Cols) > kMaxFrontierWidth)
        return Stopped(seMemory);
    const TCircleGrid upright = Upright(board);
    if (cap == 0)
        return CountExactly<1>(upright, control);

    TCappedMath math{std::min<std::uint64_t>(cap, std::uint64_t{1} << 62)};
    std::uint64_t total = 0;
    const TSweepEnd end = TSweep<TCappedMath>(upright, control, math).Run(total);
    if (end != seDone)
        return Stopped(end);
    return {csNone, total, {}};
}
