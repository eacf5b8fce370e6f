#pragma once

#include "model/cell.h"

#include <cstdint>
#include <vector>

// What the plain solver decides, kept up to date while circles are taken
// away, for a board whose circles one known loop fits.
//
// On such a board the plain solver's end does not depend on the order of
// its steps: each step is a sound rule whose premises stay true as more
// sides are decided (two closed sides give lines, two lines close the
// rest, a circle with a closed side gives the lines past it, a line that
// would break a cell's rule or close a short ring is closed), and where
// the step-by-step order stops none of these rules can act, the cell rules
// having become trials there. Its end is therefore the least set of sides
// closed under them, every side as the known loop has it.
//
// Each decided side keeps the premises it was decided from: the sides of
// one cell and maybe its circle, or the run of loop lines that a ring
// would close. Taking circles away retracts what rests on them, and what
// rests on that, and decides again from what is left: the same least set
// for the fewer circles, at the cost of the part that changed.
class TLoopClosure {
    // A list that never outgrows the room it was given, so that adding to
    // it stays a store and an increment.
    template <class T> class TBounded {
    public:
        void Reset(std::size_t room)
        {
            Items.resize(room);
            Count = 0;
        }
        void Push(const T &item) { Items[Count++] = item; }
        T Pop() { return Items[--Count]; }
        void Clear() { Count = 0; }
        std::size_t Size() const { return Count; }
        bool Empty() const { return Count == 0; }
        const T &operator[](std::size_t i) const { return Items[i]; }
        const T *begin() const { return Items.data(); }
        const T *end() const { return Items.data() + Count; }

    private:
        std::vector<T> Items;
        std::size_t Count = 0;
    };

    // Cells waiting for their rules, first come first served, each at most
    // once.
    class TCellQueue {
    public:
        void Reset(std::size_t room)
        {
            Items.resize(room + 1);
            Head = Tail = 0;
        }
        void Push(std::int32_t cell)
        {
            Items[Tail] = cell;
            Tail = Tail + 1 == Items.size() ? 0 : Tail + 1;
        }
        std::int32_t Pop()
        {
            const std::int32_t cell = Items[Head];
            Head = Head + 1 == Items.size() ? 0 : Head + 1;
            return cell;
        }
        bool Empty() const { return Head == Tail; }

    private:
        std::vector<std::int32_t> Items;
        std::size_t Head = 0, Tail = 0;
    };

public:
    // `loop`: per cell, its sides on the known loop; `circles`: per cell.
    // True when the circles decide every side; only then may circles be
    // taken away.
    bool Start(int rows, int cols, const std::vector<TCircleKind> &circles, const std::vector<TSideMask> &loop);
    void SetCircle(int cell, TCircleKind circle) { Circles[cell] = static_cast<std::uint8_t>(circle); }
    // With the circles of `changed` taken away (through SetCircle): whether
    // the plain solver still decides every side. On false the sides are as
    // they were, for the circles to come back.
    bool StillDecided(const std::vector<int> &changed);

private:
    // Why a side is decided: by a rule at Cell, from its sides in Premises
    // and its circle when UsesCircle; by a ring (RingFacts[Cell]); or as
    // an outer side.
    enum : std::uint8_t { kDecided = 1, kUsesCircle = 2, kRing = 4, kOuter = 8 };
    struct TWhy {
        std::int32_t Cell = -1;
        std::uint8_t Premises = 0;
        std::uint8_t Flags = 0;
    };
    // A side closed because a line there would close the run of Count loop
    // lines from loop position Start into a short ring.
    struct TRingFact {
        std::int32_t Edge;
        std::int32_t Start;
        std::int32_t Count;
    };
    struct TUndo {
        std::int32_t Edge;
        TWhy Why;
    };

    bool IsDecided(int edge) const { return Why[edge].Flags & kDecided; }
    int EdgeBetween(int a, int b) const;
    void Decide(int edge, TWhy why);
    void Join(int a, int b);
    void CloseRingAt(int a);
    // Sets what a side decided by a cell's own rule rests on (0: nothing);
    // sides decided otherwise are not listed.
    void ListRestsOn(int edge, const TWhy &why, std::uint8_t premises)
    {
        if (why.Cell >= 0 && !(why.Flags & (kRing | kOuter)))
            RestsOn[why.Cell * 4 + SideOf(edge, why.Cell)] = premises;
    }
    // The side of `cell` that `edge` is.
    int SideOf(int edge, int cell) const { return EdgeSides[edge * 2 + (EdgeCells[edge * 2] == cell ? 0 : 1)]; }
    void Visit(int cell);
    void Settle();
    enum class TAnswer { Decided, Undecided, TooLarge };
    TAnswer Attempt(const std::vector<int> &changed, std::size_t budget);
    bool DecideAgain(bool keep);
    bool WindowLosesSides(const std::vector<int> &changed, int reach);
    void Retract(int edge);
    void RetractDependents(int edge);
    void IndexRing(int id);
    bool IsLiveRing(int id) const;
    void RetractRingsOver(int position);
    void DropRingsAfter(std::size_t rings, std::size_t inserted);
    void ForgetOpened();
    void ForgetWork();
    void SetRunEnds();
    void Restore();
    void CompactRings();

    int Rows = 0, Cols = 0, CellCount = 0, EdgeCount = 0;
    std::vector<std::int32_t> CellEdges;  // 4 per cell, by TSide
    std::vector<std::int32_t> EdgeCells;  // 2 per edge: above or left, below or right; -1 off the grid
    std::vector<std::uint8_t> EdgeSides;  // 2 per edge: the edge as a side of each cell
    std::vector<std::uint8_t> LoopSides;  // per cell
    std::vector<std::uint8_t> Circles;    // per cell
    std::vector<std::uint8_t> Known;      // per cell, its decided sides
    std::vector<TWhy> Why;                // per edge
    // Per cell side decided by the cell's own rules, the sides it rests
    // on; 0 for the others.
    std::vector<std::uint8_t> RestsOn;
    int DecidedCount = 0;

    // The loop as a cycle of positions: the loop edge at position q joins
    // the cells at q and q + 1.
    std::vector<std::int32_t> Pos, CellAt, PosOfEdge;
    // Runs of decided loop lines, known at their ends: the other end and
    // the number of cells.
    std::vector<std::int32_t> Partner, Length;
    std::vector<TRingFact> RingFacts;
    std::size_t LiveRings = 0; // at the last compaction

    TCellQueue Work;
    TBounded<std::int32_t> RingEnds; // run ends to look at once the cells are settled
    std::vector<std::uint8_t> Queued;
    TBounded<TUndo> Undo;
    std::vector<std::vector<std::int32_t>> RingTree; // see IndexRing
    int TreeLeaves = 0;
    std::vector<std::uint32_t> SweptIn; // per node, the last sweep that retracted its rings
    std::uint32_t Sweep = 0;
    std::vector<std::int32_t> InsertedNodes; // since the last kept state
    std::vector<std::uint64_t> OpenBits; // loop positions retracted in this attempt
    TBounded<std::int32_t> Opened;       // the same, listed
    TBounded<std::int32_t> Pending;  // retracted edges whose dependents are not yet retracted
};
