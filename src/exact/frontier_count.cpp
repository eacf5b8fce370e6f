#include "exact/frontier_count.h"
#include "exact/frontier_states.h"

#include "platform/stop.h"
#include "model/puzzle.h"

#include <algorithm>
#include <array>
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

// seWiden: the values need more limbs from the next cell on (planned);
// seOverflow: a sum did not fit (never expected: the count starts over wider).
enum TSweepEnd { seDone, seStopped, seMemory, seWiden, seOverflow };

using frontier::TKey;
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

// The same frontier between two rows, seen in a mirror: the strands' ends
// at positions 1 .. width (position 0 is the first cell's outer side) in
// the opposite order, each left end a right end. Both at once are the key's
// bits in reverse order: each two-bit position lands on its mirror place
// with its two bits swapped, 1 for 2 and 2 for 1.
TKey Mirrored(TKey key, int width)
{
    TKey bits = key >> 2;
    bits = ((bits >> 1) & 0x5555555555555555u) | ((bits & 0x5555555555555555u) << 1);
    bits = ((bits >> 2) & 0x3333333333333333u) | ((bits & 0x3333333333333333u) << 2);
    bits = ((bits >> 4) & 0x0F0F0F0F0F0F0F0Fu) | ((bits & 0x0F0F0F0F0F0F0F0Fu) << 4);
    return (__builtin_bswap64(bits) >> (64 - 2 * width)) << 2;
}

// The first row from which on every row's circles read the same from the
// right (Rows when the last row's do not).
int MirrorRowsFrom(const TCircleGrid &board)
{
    int from = board.Rows;
    for (; from > 0; --from)
        for (int c = 0; c < board.Cols / 2; ++c)
            if (board.Circles[(from - 1) * board.Cols + c] != board.Circles[from * board.Cols - 1 - c])
                return from;
    return from;
}

// Counts that stop growing at a cap (at most 2^62, so a sum never wraps).
struct TCappedMath {
    using TValue = std::uint64_t;
    static constexpr int kBits = 0; // never widens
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
    static constexpr int kBits = 64 * N;
    bool Overflow = false;
    // The same value in M limbs.
    template <int M>
    static std::array<std::uint64_t, M> Widened(const TValue &value)
    {
        std::array<std::uint64_t, M> wide{};
        std::copy(value.begin(), value.end(), wide.begin());
        return wide;
    }
    static TValue One()
    {
        TValue one{};
        one[0] = 1;
        return one;
    }
    // Adds `value` to `sum`; true when the sum did not fit.
    static bool AddCarry(TValue &sum, const TValue &value)
    {
        std::uint64_t carry = 0;
        for (int i = 0; i < N; ++i) {
            const std::uint64_t withCarry = sum[i] + carry;
            sum[i] = withCarry + value[i];
            carry = (withCarry < carry) | (sum[i] < withCarry);
        }
        return carry != 0;
    }
    void Add(TValue &sum, const TValue &value) { Overflow |= AddCarry(sum, value); }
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

// One sweep over a board no wider than it is tall (Cols <= Rows).
template <class TMath>
class TSweep {
public:
    using TValue = typename TMath::TValue;

    TSweep(const TCircleGrid &board, const TFrontierControl &control, TMath &math)
        : Board(board), Control(control), Math(math), MirrorFrom(MirrorRowsFrom(board))
    {
    }

    // From the first cell, or with `from` > 0 from that cell on, Current
    // holding the frontier before it. Ends with seWiden where the values
    // might outgrow their width in the next cell (NextCell tells which).
    TSweepEnd Run(TValue &total, int from = 0)
    {
        if (from == 0) {
            Current.Clear();
            Current.Add(0, TMath::One());
            CurrentSum = TMath::One();
        }
        const int cells = Board.Rows * Board.Cols;
        for (int cell = from; cell < cells && Current.Size() > 0; ++cell) {
            if (Asked())
                return seStopped;
            if constexpr (TMath::kBits > 0)
                if (!RoomForOneMoreCell(total)) {
                    NextCell = cell;
                    Index.Free(); // the wider sweep has its own
                    Pool.Trim();
                    return seWiden;
                }
            Work += Current.Size();
            if (Control.MaxWork && Work > Control.MaxWork)
                return seMemory;
            if (const TSweepEnd end = Step(cell / Board.Cols, cell % Board.Cols, total); end != seDone)
                return end;
            swap(Current, Next);
            PeakStates = std::max(PeakStates, Current.Size());
            CurrentSum = NextSum;
            CurrentSumFits = NextSumFits;
            if (Control.Cell)
                Control.Cell(cell + 1, cells);
        }
        return seDone;
    }

    // Takes the states of a narrower sweep stopped with seWiden, each
    // value turned by `widen`, to go on from the cell it stopped at.
    template <class TNarrower, class TWiden>
    void TakeFrom(TNarrower &narrower, TWiden widen)
    {
        Current.Clear();
        CurrentSum = {};
        CurrentSumFits = true;
        PeakStates = narrower.PeakStates;
        PeakBytes = narrower.PeakBytes;
        narrower.Current.Drain([&](const auto &entry) {
            const TValue value = widen(entry.Value);
            Current.Add(entry.Key, value);
            CurrentSumFits &= !TMath::AddCarry(CurrentSum, value);
        });
    }

    int NextCell = 0;
    std::size_t PeakStates = 0;
    std::size_t PeakBytes = 0;

private:
    template <class> friend class TSweep;

    bool Asked() const { return (Control.Stop && Control.Stop()) || StopAsked(); }

    // Whether the tables have grown past the bound; notes their peak.
    bool PastMemoryBound()
    {
        PeakBytes = std::max(PeakBytes, Pool.Bytes() + Index.Bytes());
        return Pool.Bytes() + Index.Bytes() > Control.MaxBytes;
    }

    // Each state passes its value to at most two states of the next cell,
    // none of which gets more than once from it, so no value, and no
    // addition to the total, can exceed the sum of the values now.
    bool RoomForOneMoreCell(const TValue &total) const
    {
        TValue sum = CurrentSum;
        return CurrentSumFits && !TMath::AddCarry(sum, total);
    }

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
        frontier::TPipelinedAdds<TValue, TMath> adds(Index, Next, Math);
        // Between two rows, where every row still to come reads the same
        // from the right, a frontier and its mirror image lead to as many
        // loops: one of the two stands for both.
        const bool mirror = !canRight && row + 1 >= MirrorFrom;
        NextSum = {};
        NextSumFits = true;
        auto put = [&](TKey base, int down, int right, const TValue &value) {
            const TKey key = (base | TKey(down) << (2 * col) | TKey(right) << (2 * col + 2)) << move;
            adds.Add(mirror ? std::min(key, Mirrored(key, Board.Cols)) : key, value);
            if constexpr (TMath::kBits > 0)
                NextSumFits &= !TMath::AddCarry(NextSum, value);
        };

        Next.Clear();
        Index.Clear();
        const std::size_t states = Current.Size();
        for (std::size_t i = 0, chunk = 0, inChunk = 0; i < states; ++i) {
            if (inChunk++ == TPool::kSize) {
                // The chunk behind is read: its values go to their entries
                // first, then its memory to the states ahead.
                adds.Finish();
                Current.Release(chunk++);
                inChunk = 1;
                if (Asked())
                    return seStopped;
                if (PastMemoryBound())
                    return seMemory;
            }
            const TKey key = Current[i].Key;
            const TValue &value = Current[i].Value;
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
        adds.Finish();
        Current.Clear();
        if (Math.Overflow)
            return seOverflow;
        return PastMemoryBound() ? seMemory : seDone;
    }

    using TPool = frontier::TChunkPool<TValue>;
    const TCircleGrid &Board;
    const TFrontierControl &Control;
    TMath &Math;
    const int MirrorFrom;
    std::uint64_t Work = 0;
    TPool Pool;
    frontier::TEntries<TValue> Current{Pool}, Next{Pool};
    frontier::TStateIndex Index;
    // The sum of the values of each cell's states, while it fits.
    TValue CurrentSum{}, NextSum{};
    bool CurrentSumFits = true, NextSumFits = true;
};

TFrontierCount Stopped(TSweepEnd end)
{
    TFrontierCount stopped;
    stopped.Stopped = end == seStopped ? csAsked : csMemory;
    return stopped;
}

// The next width of exact values: a limb more, or half as many more.
constexpr int Wider(int limbs)
{
    return limbs < 4 ? limbs + 1 : limbs + limbs / 2;
}
constexpr int kMostLimbs = 64;

// Exact counts start in one limb per value and go on in more wherever the
// values might outgrow them, without starting over.
template <int N>
TFrontierCount CountExactly(const TCircleGrid &board, const TFrontierControl &control, TSweep<TWideMath<N>> &sweep,
                            typename TWideMath<N>::TValue &total, int from)
{
    const TSweepEnd end = sweep.Run(total, from);
    if constexpr (Wider(N) <= kMostLimbs) {
        if (end == seWiden || end == seOverflow) {
            constexpr int M = Wider(N);
            TWideMath<M> math;
            TSweep<TWideMath<M>> wider(board, control, math);
            typename TWideMath<M>::TValue wideTotal{};
            if (end == seOverflow) // never expected: start over, wider
                return CountExactly<M>(board, control, wider, wideTotal, 0);
            wider.TakeFrom(sweep, &TWideMath<N>::template Widened<M>);
            wideTotal = TWideMath<N>::template Widened<M>(total);
            return CountExactly<M>(board, control, wider, wideTotal, sweep.NextCell);
        }
    }
    if (end != seDone)
        return Stopped(end);
    TFrontierCount result;
    result.PeakStates = sweep.PeakStates;
    result.PeakBytes = sweep.PeakBytes;
    const bool small = std::all_of(total.begin() + 1, total.end(), [](std::uint64_t limb) { return limb == 0; });
    result.Capped = small ? total[0] : std::numeric_limits<std::uint64_t>::max();
    result.Exact = Decimal<N>(total);
    return result;
}

TCircleGrid Transposed(const TCircleGrid &board)
{
    TCircleGrid turned{board.Cols, board.Rows, std::vector<TCircleKind>(board.Circles.size())};
    for (int r = 0; r < board.Rows; ++r)
        for (int c = 0; c < board.Cols; ++c)
            turned.Circles[c * turned.Cols + r] = board.Circles[r * board.Cols + c];
    return turned;
}

TCircleGrid UpsideDown(const TCircleGrid &board)
{
    TCircleGrid flipped = board;
    for (int r = 0; r < board.Rows; ++r)
        std::copy_n(board.Circles.begin() + r * board.Cols, board.Cols,
                    flipped.Circles.begin() + (board.Rows - 1 - r) * board.Cols);
    return flipped;
}

// The board turned or flipped (black and white circles mean the same
// either way) so that it is no wider than tall and as many rows as can be
// come after the last one that does not read the same from the right.
TCircleGrid SweepOrder(const TCircleGrid &board)
{
    std::vector<TCircleGrid> ways;
    if (board.Cols <= board.Rows)
        ways.push_back(board);
    if (board.Cols >= board.Rows)
        ways.push_back(Transposed(board));
    for (std::size_t i = 0, turned = ways.size(); i < turned; ++i)
        ways.push_back(UpsideDown(ways[i]));
    return *std::min_element(ways.begin(), ways.end(), [](const TCircleGrid &a, const TCircleGrid &b) {
        return MirrorRowsFrom(a) < MirrorRowsFrom(b);
    });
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
    const TCircleGrid oriented = SweepOrder(board);
    if (cap == 0) {
        TWideMath<1> math;
        TSweep<TWideMath<1>> sweep(oriented, control, math);
        TWideMath<1>::TValue total{};
        return CountExactly<1>(oriented, control, sweep, total, 0);
    }

    TCappedMath math{std::min<std::uint64_t>(cap, std::uint64_t{1} << 62)};
    std::uint64_t total = 0;
    TSweep<TCappedMath> sweep(oriented, control, math);
    const TSweepEnd end = sweep.Run(total);
    if (end != seDone)
        return Stopped(end);
    return {csNone, total, {}, sweep.PeakStates, sweep.PeakBytes};
}
