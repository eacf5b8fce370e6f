#include "exact/frontier_count.h"

#include "platform/stop.h"
#include "model/puzzle.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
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

// The same frontier between two rows, seen in a mirror: the strands' ends
// at positions 1 .. width (position 0 is the first cell's outer side) in
// the opposite order, each left end a right end.
TKey Mirrored(TKey key, int width)
{
    TKey mirrored = 0;
    for (int pos = 1; pos <= width; ++pos)
        if (const int plug = Plug(key, pos))
            mirrored |= TKey(kLeftEnd + kRightEnd - plug) << (2 * (width + 1 - pos));
    return mirrored;
}

// Whether each row's circles read the same from the right.
bool IsMirrorSymmetric(const TCircleGrid &board)
{
    for (int r = 0; r < board.Rows; ++r)
        for (int c = 0; c < board.Cols / 2; ++c)
            if (board.Circles[r * board.Cols + c] != board.Circles[r * board.Cols + board.Cols - 1 - c])
                return false;
    return true;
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
    // The highest bit set in `value`, plus one.
    static int BitLength(const TValue &value)
    {
        for (int i = N - 1; i >= 0; --i)
            if (value[i])
                return 64 * i + std::bit_width(value[i]);
        return 0;
    }
    // The same value in twice as many limbs.
    static std::array<std::uint64_t, 2 * N> Widened(const TValue &value)
    {
        std::array<std::uint64_t, 2 * N> wide{};
        std::copy(value.begin(), value.end(), wide.begin());
        return wide;
    }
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

// A slot of a state table: the entry's number (kEmpty for none) and bits
// of its key's hash.
constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;
struct TStateSlot {
    std::uint32_t Index = kEmpty;
    std::uint32_t Tag = 0;
};

// Frontier states and their values, found by key through open addressing.
// Each state is one entry, key and value side by side; a slot holds the
// entry's number and a few more bits of the key's hash, so a probe reads
// the slot and, only where those bits agree, the one entry it names.
template <class TValue>
class TStateTable {
public:
    struct TEntry {
        TKey Key;
        TValue Value;
    };
    std::vector<TEntry> Entries;

    std::size_t Size() const { return Entries.size(); }

    void Clear()
    {
        Entries.clear();
        if (Slots.empty())
            Resize(16);
        else // every byte set: kEmpty in each slot's index
            std::memset(static_cast<void *>(Slots.data()), 0xFF, Slots.size() * sizeof(TSlot));
    }

    template <class TMath>
    void Add(TKey key, const TValue &value, TMath &math)
    {
        if (Entries.size() * 2 >= Slots.size())
            Resize(Slots.size() * 2);
        const std::uint64_t hash = Hash(key);
        Insert(key, hash, hash >> Shift, value, math);
    }

    // The same for `count` (at most kMaxBatch) states at once, their slots
    // fetched first.
    static constexpr std::size_t kMaxBatch = 64;
    template <class TMath>
    void AddBatch(const TKey *keys, const TValue *const *values, std::size_t count, TMath &math)
    {
        while ((Entries.size() + count) * 2 >= Slots.size())
            Resize(Slots.size() * 2);
        std::uint64_t hashes[kMaxBatch];
        for (std::size_t i = 0; i < count; ++i) {
            hashes[i] = Hash(keys[i]);
            __builtin_prefetch(&Slots[hashes[i] >> Shift]);
        }
        // Then the entry each is likely to meet, so that both of a probe's
        // reads from memory overlap with those of the others. Slots only
        // fill, so a probe may go on from where this one stopped.
        std::size_t starts[kMaxBatch];
        for (std::size_t i = 0; i < count; ++i) {
            const auto tag = static_cast<std::uint32_t>(hashes[i]);
            std::size_t slot = hashes[i] >> Shift;
            while (Slots[slot].Index != kEmpty && Slots[slot].Tag != tag)
                slot = (slot + 1) & Mask;
            starts[i] = slot;
            if (Slots[slot].Index != kEmpty)
                __builtin_prefetch(&Entries[Slots[slot].Index]);
        }
        for (std::size_t i = 0; i < count; ++i)
            Insert(keys[i], hashes[i], starts[i], *values[i], math);
    }

    std::size_t Bytes() const { return Entries.capacity() * sizeof(TEntry) + Slots.capacity() * sizeof(TSlot); }

    // Takes the states of `other`, each value turned by `convert`; `other`
    // is left empty.
    template <class TOther, class TConvert>
    void TakeFrom(TStateTable<TOther> &other, TConvert convert)
    {
        Entries.clear();
        Entries.reserve(other.Entries.size());
        for (const auto &entry : other.Entries)
            Entries.push_back({entry.Key, convert(entry.Value)});
        other.Entries = {};
        Slots = std::move(other.Slots);
        Mask = other.Mask;
        Shift = other.Shift;
        other.Slots = {};
    }

private:
    template <class> friend class TStateTable;

    template <class TMath>
    void Insert(TKey key, std::uint64_t hash, std::size_t from, const TValue &value, TMath &math)
    {
        const auto tag = static_cast<std::uint32_t>(hash);
        for (std::size_t slot = from;; slot = (slot + 1) & Mask) {
            TSlot &probe = Slots[slot];
            if (probe.Index == kEmpty) {
                probe = {static_cast<std::uint32_t>(Entries.size()), tag};
                Entries.push_back({key, value});
                return;
            }
            if (probe.Tag == tag && Entries[probe.Index].Key == key) {
                math.Add(Entries[probe.Index].Value, value);
                return;
            }
        }
    }

    using TSlot = TStateSlot;

    static std::uint64_t Hash(TKey key) { return key * 0x9E3779B97F4A7C15u; }

    void Resize(std::size_t size)
    {
        Slots.assign(size, TSlot{});
        Mask = size - 1;
        Shift = 64 - std::countr_zero(size);
        for (std::size_t i = 0; i < Entries.size(); ++i) {
            const std::uint64_t hash = Hash(Entries[i].Key);
            std::size_t slot = hash >> Shift;
            while (Slots[slot].Index != kEmpty)
                slot = (slot + 1) & Mask;
            Slots[slot] = {static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(hash)};
        }
    }

    std::vector<TSlot> Slots;
    std::size_t Mask = 0;
    int Shift = 64;
};

// One sweep over a board no wider than it is tall (Cols <= Rows).
template <class TMath>
class TSweep {
public:
    using TValue = typename TMath::TValue;

    TSweep(const TCircleGrid &board, const TFrontierControl &control, TMath &math)
        : Board(board), Control(control), Math(math), Symmetric(IsMirrorSymmetric(board))
    {
    }

    // From the first cell, or with `from` > 0 from that cell on, Current
    // holding the frontier before it. Ends with seWiden where the values
    // might outgrow their width in the next cell (NextCell tells which).
    TSweepEnd Run(TValue &total, int from = 0)
    {
        if (from == 0) {
            Current.Clear();
            Current.Add(0, TMath::One(), Math);
        }
        const int cells = Board.Rows * Board.Cols;
        for (int cell = from; cell < cells && Current.Size() > 0; ++cell) {
            if ((Control.Stop && Control.Stop()) || StopAsked())
                return seStopped;
            if constexpr (TMath::kBits > 0)
                if (!RoomForOneMoreCell(total)) {
                    NextCell = cell;
                    Next = {}; // the wider sweep has its own
                    return seWiden;
                }
            Work += Current.Size();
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

    int NextCell = 0;
    TStateTable<TValue> Current;

private:
    // Each state passes its value to at most two states of the next cell,
    // so no value, and no addition to the total, can exceed the sum of the
    // values now: with one bit to spare the width holds one more cell.
    bool RoomForOneMoreCell(const TValue &total) const
    {
        int widest = TMath::BitLength(total);
        for (const auto &entry : Current.Entries)
            widest = std::max(widest, TMath::BitLength(entry.Value));
        const int sumBits = widest + static_cast<int>(std::bit_width(Current.Size()));
        return sumBits + 2 <= TMath::kBits;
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
        // Successors wait in a small batch, so that the table's slots for
        // all of them are fetched from memory together.
        std::size_t pending = 0;
        // Between two rows of a board that reads the same from the right, a
        // frontier and its mirror image lead to as many loops: one of the
        // two stands for both, which halves the states.
        const bool mirror = Symmetric && !canRight;
        auto put = [&](TKey base, int down, int right, const TValue &value) {
            const TKey key = (base | TKey(down) << (2 * col) | TKey(right) << (2 * col + 2)) << move;
            PendingKeys[pending] = mirror ? std::min(key, Mirrored(key, Board.Cols)) : key;
            PendingValues[pending] = &value;
            if (++pending == kBatch) {
                Next.AddBatch(PendingKeys, PendingValues, pending, Math);
                pending = 0;
            }
        };

        Next.Clear();
        const std::size_t states = Current.Size();
        for (std::size_t i = 0; i < states; ++i) {
            if ((i & 0xFFFF) == 0xFFFF) {
                if ((Control.Stop && Control.Stop()) || StopAsked())
                    return seStopped;
                if (Current.Bytes() + Next.Bytes() > Control.MaxBytes)
                    return seMemory;
            }
            const TKey key = Current.Entries[i].Key;
            const TValue &value = Current.Entries[i].Value;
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
        Next.AddBatch(PendingKeys, PendingValues, pending, Math);
        if (Math.Overflow)
            return seOverflow;
        return Current.Bytes() + Next.Bytes() > Control.MaxBytes ? seMemory : seDone;
    }

    const TCircleGrid &Board;
    const TFrontierControl &Control;
    TMath &Math;
    const bool Symmetric;
    std::uint64_t Work = 0;
    TStateTable<TValue> Next;
    static constexpr std::size_t kBatch = 32;
    static_assert(kBatch <= TStateTable<TValue>::kMaxBatch);
    TKey PendingKeys[kBatch];
    const TValue *PendingValues[kBatch];
};

TFrontierCount Stopped(TSweepEnd end)
{
    TFrontierCount stopped;
    stopped.Stopped = end == seStopped ? csAsked : csMemory;
    return stopped;
}

// Exact counts start in one limb per value and go on in twice as many
// wherever the values might outgrow them, without starting over.
template <int N>
TFrontierCount CountExactly(const TCircleGrid &board, const TFrontierControl &control,
                            TSweep<TWideMath<N / 2>> *narrower = nullptr,
                            const typename TWideMath<N / 2>::TValue *narrowerTotal = nullptr)
{
    TWideMath<N> math;
    typename TWideMath<N>::TValue total{};
    TSweep<TWideMath<N>> sweep(board, control, math);
    int from = 0;
    if constexpr (N > 1) {
        if (narrower) {
            sweep.Current.TakeFrom(narrower->Current, &TWideMath<N / 2>::Widened);
            total = TWideMath<N / 2>::Widened(*narrowerTotal);
            from = narrower->NextCell;
        }
    }
    const TSweepEnd end = sweep.Run(total, from);
    if constexpr (N < 64) {
        if (end == seWiden)
            return CountExactly<N * 2>(board, control, &sweep, &total);
        if (end == seOverflow)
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
