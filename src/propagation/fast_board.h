#pragma once

#include "model/outcome.h"
#include "model/puzzle.h"

#include <cassert>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// The board as the fast solver sees it: one state per edge instead of two
// copies per cell side, with per-cell line and block masks, the cells that
// break a rule, the cells that propagation would act on and the chains of
// lines, all kept up to date on every write. With that bookkeeping a step
// of the solver costs about as much as the cells it changes, while its
// decisions stay exactly those of the row-by-row sweeps and whole-board
// checks of the step-by-step solver.
class TFastBoard {
public:
    // Reads the puzzle's sides and circles. False when the two copies of
    // some inner edge disagree or a side or circle holds no valid value:
    // such a board is left to the step-by-step solver.
    bool Load(const TPuzzle &puzzle);
    // Writes every side of every cell, both copies of inner edges.
    void Store(TPuzzle &puzzle) const { StoreEdges(puzzle, Now.Edges); }
    // The same with the board as it stood before the last deep trial.
    void StoreSnapshot(TPuzzle &puzzle) const { StoreEdges(puzzle, Snapshot); }
    // One state per edge, as Store writes them.
    const std::vector<std::int8_t> &Edges() const { return Now.Edges; }
    // A cell's sides that hold a line, and those decided to hold none.
    TSideMask LineSides(int cell) const { return LinesOf(cell); }
    TSideMask BlankSides(int cell) const { return BlocksOf(cell); }

    void SetCircle(int cell, TCircleKind circle)
    {
        assert(KnownLoop.empty() || FitsCircle(KnownLoop, cell, circle));
        Circles[cell] = circle;
        Kinds[cell] = static_cast<std::uint8_t>(circle * 16 + InnerSides[cell]);
    }
    // Every side undecided.
    void Clear();
    // Keeps the board as it is, sides, chains and all, for RestoreBoard.
    void SaveBoard()
    {
        Saved = Now;
        SavedBorderBlocked = BorderBlocked;
    }
    void RestoreBoard()
    {
        Now = Saved;
        BorderBlocked = SavedBorderBlocked;
    }

    void BlockBorder();
    TOutcome Propagate();
    // What one pass of trial lines did, and its last trial in the
    // step-by-step order: the side tried last (a top or a left side of
    // LastRow, LastCol) and whether a line there broke a rule in one of
    // its two cells. LastRow is -1 when the pass tried nothing.
    struct TTrialPass {
        bool Decided = false;
        int LastRow = -1;
        int LastCol = -1;
        TSide LastSide = sdTop;
        bool LastBrokeRule = false;
    };
    // One pass of trial lines over every undecided inner edge. Needs a
    // board with chains built and clean for trials.
    TTrialPass TryLines();
    // Counts into `trialRounds`, when given, the rounds whose trial lines
    // decided a side.
    bool Solve(int *trialRounds = nullptr);
    // Sets `tried` when a trial ran; StoreSnapshot then gives the board as
    // it stood before the last one.
    bool DeepSolve(bool &tried);
    // The same decisions, sooner, for a caller that needs only the end:
    // after a decision the trials go on from where it was made. The
    // decisions of the last such solve that decided every side are kept
    // (Load forgets them), and the next one first makes them again, in
    // their order: each whose trial would run exactly as it did, and each
    // other whose trial, run again, still meets a contradiction; those it
    // could not make are tried first after every decision that follows.
    bool DeepSolveToEnd() { return DeepSolveToEnd(kNoPause) != TDeepEnd::Contradiction; }
    // The same in two parts, for a caller that has cheaper questions for a
    // solve that runs long: once `trialsBefore` trials have run, the solve
    // pauses where a decision has just been solved on, every side it holds
    // being one that the end holds too, and DeepSolveOn goes on from there.
    enum class TDeepEnd { Contradiction, Ended, Paused };
    static constexpr std::size_t kNoPause = ~std::size_t{0};
    TDeepEnd DeepSolveToEnd(std::size_t trialsBefore);
    TDeepEnd DeepSolveOn();
    // Whether deep trials, and the cells they read, are kept from one deep
    // solve to the next (the default); without, each solve starts afresh.
    // The decisions are the same either way.
    void KeepTrials(bool keep)
    {
        TrialsKept = keep;
        LearnedCarried = false;
    }
    // With a known loop, on a board solved plainly: true when deep solving
    // surely leaves some side undecided, seen from the cells of `window`
    // (per cell) alone. Leaves the board part way.
    bool LoopBeyondLeavesSidesOpen(const std::vector<char> &window);
    // Deep trials pass by pass, as levels count them (fast_grade.cpp): the
    // sides that only a deep trial decided. Ends on DeepSolve's board.
    int DeepDecisionsByPass();
    // A deep trial as the hints explain it (fast_first_deep.cpp): the first
    // edge undecided on the board as loaded, in the trials' order (cells row
    // by row, the top side before the left), whose other value meets a
    // contradiction in a whole solve, the line tried first. Given as its
    // cell, that cell's side and the value it takes; none when no edge is
    // decided so. The board is left solved, not loaded.
    struct TDeepDecision {
        int Row = 0;
        int Col = 0;
        TSide Side = sdTop;
        TLineState State = lsUnknown;
    };
    std::optional<TDeepDecision> FirstDeepDecision();
    // What TPuzzle::IsSolved would say of the puzzle after Store: every
    // cell keeps its circle's rule and one closed loop runs through all.
    bool IsSolvedLoop() const;
    // A loop, as Edges gives it, that fits every circle the board holds
    // while it is set; empty for none. Solve decides nothing that a loop
    // fitting the circles lacks and meets a contradiction only where none
    // fits, so deep solving need not try the known loop's value of an edge:
    // it survives. Only the other value is tried; the decisions stay the
    // same. Load forgets it.
    void SetKnownLoop(std::vector<std::int8_t> edges)
    {
        assert(IsLoopOfCircles(edges));
        KnownLoop = std::move(edges);
        LearnedCarried = false; // records may rest on the loop known before
    }
    bool KnowsLoop() const { return !KnownLoop.empty(); }

    // Links the lines into chains, for the trials and the ring checks.
    void BuildChains();
    // No rule breaks, chains built, no cell with more than two lines, no
    // short ring and no line on an outer side.
    bool IsCleanForTrials() const;

private:
    struct TEdgeEnds {
        std::int32_t Cell[2]; // above or left, below or right; -1 off the grid
        std::uint8_t Side[2]; // the edge as a TSide of each cell
    };

    // At a chain's end: its other end and its number of cells.
    struct TChainEnd {
        std::int32_t Partner;
        std::int32_t Length;
        bool operator==(const TChainEnd &) const = default;
    };

    // Everything that solving changes; a deep trial logs each change it
    // makes and is undone from that log.
    struct TState {
        std::vector<std::int8_t> Edges;
        std::vector<std::uint8_t> Sides; // per cell, see SideFlag
        std::vector<std::uint64_t> Active;  // cells propagation would act on
        std::vector<std::uint64_t> ActiveWords; // the words of Active that are not zero
        std::vector<TChainEnd> Chains;
        std::vector<std::int32_t> Dirty;    // edges whose trial may have changed
        std::vector<std::uint8_t> IsDirty;
        int FaultyCells = 0;
        bool ChainsValid = false; // chains describe the lines
        bool Overfull = false;    // some cell has more than two lines
        bool ShortRing = false;   // a closed ring leaves cells out
        bool AllDirty = true;     // every trial must be made again
    };

    // The tables of a grid of this size; a board of the same size keeps them
    // (Load then writes every state).
    void Resize(int rows, int cols);
    // Whether the edges, one state per edge, give the cell two lines that
    // keep `circle`'s rule; and the same for every cell and its circle.
    bool FitsCircle(const std::vector<std::int8_t> &edges, int cell, TCircleKind circle) const;
    bool IsLoopOfCircles(const std::vector<std::int8_t> &edges) const;

    int TopEdge(int row, int col) const { return row * ColCount + col; }
    int LeftEdge(int row, int col) const { return HorizontalEdges + row * (ColCount + 1) + col; }
    int EdgeOf(int cell, int side) const { return CellEdges[cell * 4 + side]; }
    bool IsInner(int edge) const { return Ends[edge].Cell[0] >= 0 && Ends[edge].Cell[1] >= 0; }
    int EdgeBetween(int a, int b) const;
    // A cell's sides in one byte: bit `side` for a line, bit `side` + 4
    // for no line, so that both masks index the verdict table together.
    static constexpr std::uint8_t SideFlag(int side, TLineState state)
    {
        return static_cast<std::uint8_t>(state == lsLine ? 1u << side : state == lsNone ? 16u << side : 0u);
    }
    std::uint8_t LinesOf(int cell) const { return Now.Sides[cell] & 15; }
    std::uint8_t BlocksOf(int cell) const { return Now.Sides[cell] >> 4; }

    void StoreEdges(TPuzzle &puzzle, const std::vector<std::int8_t> &edges) const;
    void Recount();
    // Contradiction; Unchanged: solved as far as it goes; Changed: another
    // round is needed.
    TOutcome SolveRound(int *trialRounds = nullptr);
    void SetEdge(int edge, TLineState state);
    void Refresh(int cell, std::uint8_t sides);
    void SetActive(int cell, bool active)
    {
        const int word = cell >> 6;
        const std::uint64_t bit = std::uint64_t{1} << (cell & 63), wordBit = std::uint64_t{1} << (word & 63);
        if (active) {
            Now.Active[word] |= bit;
            Now.ActiveWords[word >> 6] |= wordBit;
        } else if ((Now.Active[word] &= ~bit) == 0)
            Now.ActiveWords[word >> 6] &= ~wordBit;
    }
    int NextActive(int from) const;
    bool Act(int cell);
    void Join(int a, int b);
    void MarkDirty(int edge);
    void MarkDirtyAround(int cell);
    void ForgetDirty();
    // Trials of the edges that may have changed since the last pass; true
    // when a side was decided.
    bool TryDirtyLines();
    bool TryLine(int edge);
    bool TrialBreaksRule(int edge);
    bool TrialBreaks(int edge);

    // Deep trials (fast_deep.cpp).
    // `first`: the cell the first pass starts from.
    bool DeepSolveFrom(bool &tried, bool goOn, int first = 0);
    TDeepEnd GoOnToEnd(std::size_t trialsBefore);
    // A deep decision and, from the trial that forced it, the cells it
    // read as they stood before it: on a fixed point of Solve where each
    // of them holds the same, the trial meets the same contradiction.
    struct TReadCell {
        std::int32_t Cell;
        std::uint8_t Sides;
        std::uint8_t Kind;
        TChainEnd Chain;
    };
    struct TDeepStep {
        std::int32_t Edge;
        std::int8_t State;
        std::uint32_t FirstRead;
        std::uint32_t Reads;
    };
    struct TDeepSteps {
        std::vector<TDeepStep> Steps;
        std::vector<TReadCell> Reads;
    };
    void NoteStep(int edge, TLineState state);
    void CopyStep(const TDeepStep &step);
    bool StepHolds(const TDeepStep &step) const;
    void AppendReads(std::vector<TReadCell> &reads) const;
    bool ReadsHold(const TReadCell *read, const TReadCell *end) const;
    bool RunTrial(int edge, TLineState state);
    // Per edge and value (see SurvivorSlot), the cells its last trial read,
    // as they stood, and whether it survived; kept while Epoch is the
    // board's RecordEpoch.
    struct TTrialRecord {
        std::uint32_t Epoch = 0;
        bool Survived = false;
        std::vector<TReadCell> Reads;
    };
    bool Recall();
    bool TryPending();
    bool TrialFailsAgain(int edge, TLineState state);
    bool SolveAndNote();
    // A trial's changes, one log per kind of change; undoing walks each
    // backwards, so the oldest value of each entry is restored last.
    struct TEdgeState {
        std::int32_t Edge;
        std::int8_t State;
    };
    // What a surviving trial decided, and how much of the base history it
    // has been checked against.
    struct TSurvivor {
        bool Known = false;
        std::size_t HistoryChecked = 0;
        std::vector<TEdgeState> Decided;
    };
    struct TCellUndo {
        std::int32_t Cell;
        std::uint8_t Sides;
        bool Active;
    };
    struct TChainEndUndo {
        std::int32_t Cell;
        TChainEnd Chain;
    };
    // An edge whose last deep trials read a cell, and which of the edge's
    // records that was.
    struct TWatch {
        std::int32_t Edge;
        std::uint32_t Record;
    };
    // Undoing restores the oldest entry of each cell last, so a cell or
    // chain end is logged once per trial, at its first change; that is
    // also when the trial has read it.
    [[gnu::always_inline]] void LogCell(int cell)
    {
        if (CellLogged[cell] == Trial)
            return;
        CellLogged[cell] = Trial;
        NoteRead(cell);
        CellLog.push_back({cell, Now.Sides[cell], ((Now.Active[cell >> 6] >> (cell & 63)) & 1) != 0});
    }
    [[gnu::always_inline]] void LogChainEnd(int cell)
    {
        if (EndLogged[cell] == Trial)
            return;
        EndLogged[cell] = Trial;
        EndLog.push_back({cell, Now.Chains[cell]});
    }
    [[gnu::always_inline]] void NoteRead(int cell)
    {
        if (cell >= 0 && !IsRead[cell]) {
            IsRead[cell] = 1;
            ReadCells.push_back(cell);
        }
    }
    // Ends the notes of the current trial's reads.
    void ForgetReads()
    {
        for (int cell : ReadCells)
            IsRead[cell] = 0;
        ReadCells.clear();
    }
    void UndoTrial();
    bool SolveTrial(int edge, TLineState state);
    bool TryDeeply(int edge);
    void Learn(int edge);
    bool LearnedStillHolds(int edge) const;
    void StartLearning();
    void ForgetLearned();
    void ForgetSurvivors();
    bool Survives(int edge, TLineState state, bool &ranTrial);
    void KeepSurvivor(int edge, TLineState state);
    bool StillSurvives(TSurvivor &survivor);
    void NoteBaseChanges();
    void NoteLoggedChanges();
    void NoteEdge(int edge);
    void NoteCell(int cell);
    void StartLog();
    void EndBaseLog();
    void ForgetReadersOf(int cell);
    static int SurvivorSlot(int edge, TLineState state) { return edge * 2 + (state == lsLine ? 0 : 1); }

    int RowCount = 0;
    int ColCount = 0;
    int CellCount = 0;
    int HorizontalEdges = 0;
    int EdgeCount = 0;
    std::vector<std::int32_t> CellEdges; // 4 per cell, indexed by TSide
    std::vector<TEdgeEnds> Ends;
    std::vector<std::uint8_t> InnerSides; // per cell, one bit per TSide
    std::vector<std::int32_t> OuterEdges;
    std::vector<TCircleKind> Circles;
    std::vector<std::uint8_t> Kinds; // circle x 16 + inner sides
    TState Now;
    bool BorderBlocked = false; // every outer side is no line
    TState Saved; // see SaveBoard
    bool SavedBorderBlocked = false;

    bool Logging = false; // inside a deep trial
    std::vector<TEdgeState> EdgeLog;
    std::vector<TCellUndo> CellLog;
    std::vector<TChainEndUndo> EndLog;
    std::uint32_t Trial = 0; // counts trials; stamps what each has logged
    std::vector<std::uint32_t> CellLogged;
    std::vector<std::uint32_t> EndLogged;
    std::vector<std::int32_t> ReadCells; // cells the current trial read
    std::vector<std::uint8_t> IsRead;
    // Per edge, whether its last deep trials, where both values survived,
    // would run the same again: every cell they read holds what it held
    // then. Each such record gets a number; per cell, the records that
    // read it, dropped when the cell changes.
    std::vector<std::uint8_t> LearnedHolds;
    std::vector<std::uint32_t> LearnedRecord;
    std::vector<std::vector<TWatch>> Watchers;
    std::size_t WatchersTotal = 0;
    // Per edge and value (see SurvivorSlot), what its last surviving trial
    // decided; the edges the board has decided since deep solving began,
    // in order; the edges as the last pass found them.
    std::vector<TSurvivor> Survivors;
    std::size_t SurvivorsTotal = 0;
    std::vector<std::int32_t> History;
    std::vector<std::int8_t> PassEdges;
    std::vector<std::uint8_t> PassSides; // the cells as the last pass found them
    std::vector<TChainEnd> PassChains;
    std::vector<std::uint8_t> PassKinds;
    bool LearnedCarried = false; // the learned records fit this puzzle and its known loop
    bool TrialsKept = true;
    std::vector<std::uint32_t> DecidedStamp; // scratch for StillSurvives
    std::vector<std::int8_t> DecidedState;
    std::uint32_t Check = 0;
    std::vector<TTrialRecord> TrialRecords;
    std::size_t RecordsTotal = 0;
    std::uint32_t RecordEpoch = 1; // a new one for each puzzle loaded
    std::vector<std::int8_t> Snapshot; // edges before the last deep trial
    std::vector<std::int8_t> KnownLoop; // per edge; empty when none is known
    // The decisions of the last DeepSolveToEnd that decided every side, and
    // those of the one under way, while it notes them.
    TDeepSteps KeptSteps;
    TDeepSteps NewSteps;
    bool NotingSteps = false;
    std::vector<std::int32_t> Pending; // edges of kept decisions that Recall could not make
    // Trials run since Load, and the count at which the solve under way in
    // GoOnToEnd pauses; where it goes on, in the kept decisions and then in
    // the cells, and whether it paused.
    std::size_t TrialsRun = 0;
    std::size_t PauseAt = kNoPause;
    std::size_t RecallFrom = 0;
    int GoOnFrom = 0;
    bool Paused = false;
};
