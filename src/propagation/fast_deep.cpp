#include "propagation/fast_board.h"
#include "platform/stop.h"

#include <algorithm>

// Deep solving tries both values of each undecided edge, each with a whole
// solve, in the step-by-step solver's order, and starts over after every
// decision. Three things keep that affordable without changing one
// decision:
//
// - A trial logs every change it makes and is undone from the log, so it
//   costs what it touches rather than the whole board.
// - Between trials the board is a fixed point of Solve: no cell would act,
//   no edge is dirty, the chains are valid, nothing breaks a rule. From
//   there a trial reads only the cells it changes, the cells at the ends of
//   the edges it tests and the chain ends it joins. When it decides nothing
//   those cells are watched; until one of them changes, the trial would
//   run exactly as before, so it is not run again.
// - A trial that survived is known to survive again while the board holds
//   only decisions of the trial's end (see StillSurvives).
// - Each trial's outcome is kept with the cells it read as they stood
//   (TTrialRecord), and what was learned is kept from one deep solve on
//   the board to the next for the cells that did not change: a trial whose
//   cells all hold the same runs the same, whatever came between.

namespace {

// Cells watched for all edges together (8 bytes each), and edges decided
// by surviving trials; past that, trials are simply run again.
constexpr std::size_t kLearnedLimit = std::size_t{1} << 21;

} // namespace

bool TFastBoard::DeepSolve(bool &tried)
{
    return DeepSolveFrom(tried, false);
}

// Every rule of Solve asks only for lines and blocks that are there, so a
// step it takes, and a trial that meets a contradiction, stays valid as the
// board gains decisions: deep solving ends at the same board in any order
// of its trials, and only the board before the last trial tells them apart.
//
// So a decision made again from a kept trial, on a board whose decisions
// all lie in this end, leaves the end as it is.
TFastBoard::TDeepEnd TFastBoard::DeepSolveToEnd(std::size_t trialsBefore)
{
    NewSteps.Steps.clear();
    NewSteps.Reads.clear();
    Pending.clear();
    RecallFrom = 0;
    GoOnFrom = 0;
    if (!Solve())
        return TDeepEnd::Contradiction;
    return GoOnToEnd(trialsBefore);
}

// Where the paused solve left off: a fixed point of Solve that holds only
// sides of the end, whatever was done with the board in between and then
// restored.
TFastBoard::TDeepEnd TFastBoard::DeepSolveOn()
{
    assert(Paused);
    return GoOnToEnd(kNoPause);
}

// Only this solve pauses: no other deep solve meets PauseAt.
TFastBoard::TDeepEnd TFastBoard::GoOnToEnd(std::size_t trialsBefore)
{
    PauseAt = trialsBefore == kNoPause ? kNoPause : TrialsRun + trialsBefore;
    Paused = false;
    bool solved = Recall();
    if (solved && !Paused) {
        bool tried = false;
        NotingSteps = true;
        solved = DeepSolveFrom(tried, true, GoOnFrom);
        NotingSteps = false;
    }
    PauseAt = kNoPause;
    if (!solved)
        return TDeepEnd::Contradiction;
    if (Paused)
        return TDeepEnd::Paused;
    if (IsSolvedLoop())
        std::swap(KeptSteps, NewSteps);
    return TDeepEnd::Ended;
}

// Where deep solving from the board with every undecided side outside the
// window decided as the known loop has it still leaves a side open, it
// leaves one open from the board alone: deep solving from more decisions
// ends with at least as many, and with none that the known loop lacks.
bool TFastBoard::LoopBeyondLeavesSidesOpen(const std::vector<char> &window)
{
    assert(!KnownLoop.empty());
    for (int edge = 0; edge < EdgeCount; ++edge) {
        if (Now.Edges[edge] != lsUnknown)
            continue;
        const int a = Ends[edge].Cell[0], b = Ends[edge].Cell[1];
        if ((a >= 0 && window[a]) || (b >= 0 && window[b]))
            continue;
        SetEdge(edge, static_cast<TLineState>(KnownLoop[edge]));
    }
    // The edges still pending are for the board's own solve, paused or
    // next, which the window's solve would take them from.
    const std::vector<std::int32_t> pending = Pending;
    bool tried = false;
    const bool open = !DeepSolveFrom(tried, true) || !IsSolvedLoop();
    Pending = pending;
    return open;
}

// The kept decisions in their order, each made where its trial's cells
// hold what they held then, or else where its trial, run again, still
// meets a contradiction; with the solve after it.
bool TFastBoard::Recall()
{
    for (; RecallFrom < KeptSteps.Steps.size(); ++RecallFrom) {
        const TDeepStep &step = KeptSteps.Steps[RecallFrom];
        if (Now.Edges[step.Edge] != lsUnknown)
            continue;
        if (TrialsRun >= PauseAt) {
            Paused = true;
            return true;
        }
        const auto state = static_cast<TLineState>(step.State);
        if (StepHolds(step))
            CopyStep(step);
        else if (!TrialFailsAgain(step.Edge, state)) {
            Pending.push_back(step.Edge);
            continue;
        }
        SetEdge(step.Edge, state);
        if (!Solve())
            return false;
    }
    return true;
}

bool TFastBoard::TrialFailsAgain(int edge, TLineState state)
{
    const bool fails = !RunTrial(edge, state == lsLine ? lsNone : lsLine);
    if (fails)
        NoteStep(edge, state);
    ForgetReads();
    return fails;
}

// Between trials the board is a fixed point of Solve, so a trial reads
// nothing but its cells: their sides, circles and, at a chain's end, the
// chain. A cell with two lines is no chain end, and one without a line is
// a chain of its own.
bool TFastBoard::StepHolds(const TDeepStep &step) const
{
    const TReadCell *reads = KeptSteps.Reads.data() + step.FirstRead;
    return ReadsHold(reads, reads + step.Reads);
}

// The cells the current trial read, as they stand now, for ReadsHold.
void TFastBoard::AppendReads(std::vector<TReadCell> &reads) const
{
    for (int cell : ReadCells)
        reads.push_back({cell, Now.Sides[cell], Kinds[cell], Now.Chains[cell]});
}

bool TFastBoard::ReadsHold(const TReadCell *read, const TReadCell *end) const
{
    for (; read != end; ++read) {
        if (Now.Sides[read->Cell] != read->Sides || Kinds[read->Cell] != read->Kind)
            return false;
        if (SideCount(LinesOf(read->Cell)) == 1 && !(Now.Chains[read->Cell] == read->Chain))
            return false;
    }
    return true;
}

// A trial whose cells all hold what they held when it last ran would run
// exactly as it did then: its outcome is known, and so are the cells it
// reads. The cells noted with a trial may include those of the other value
// tried before it; a check of more cells only holds less often.
bool TFastBoard::RunTrial(int edge, TLineState state)
{
    if (!TrialsKept)
        return SolveTrial(edge, state);
    TTrialRecord &record = TrialRecords[SurvivorSlot(edge, state)];
    if (record.Epoch == RecordEpoch && ReadsHold(record.Reads.data(), record.Reads.data() + record.Reads.size())) {
        for (const TReadCell &read : record.Reads)
            NoteRead(read.Cell);
        return record.Survived;
    }
    const bool survived = SolveTrial(edge, state);
    RecordsTotal -= record.Reads.size();
    record.Reads.clear();
    record.Epoch = 0;
    if (RecordsTotal + ReadCells.size() > kLearnedLimit)
        return survived;
    AppendReads(record.Reads);
    RecordsTotal += record.Reads.size();
    record.Epoch = RecordEpoch;
    record.Survived = survived;
    return survived;
}

void TFastBoard::CopyStep(const TDeepStep &step)
{
    NewSteps.Steps.push_back({step.Edge, step.State, static_cast<std::uint32_t>(NewSteps.Reads.size()), step.Reads});
    NewSteps.Reads.insert(NewSteps.Reads.end(), KeptSteps.Reads.begin() + step.FirstRead,
                          KeptSteps.Reads.begin() + step.FirstRead + step.Reads);
}

// With the trial undone: its cells as they stood before it.
void TFastBoard::NoteStep(int edge, TLineState state)
{
    NewSteps.Steps.push_back({edge, static_cast<std::int8_t>(state), static_cast<std::uint32_t>(NewSteps.Reads.size()),
                              static_cast<std::uint32_t>(ReadCells.size())});
    AppendReads(NewSteps.Reads);
}

// With `goOn`, the trials after a decision go on from its cell, and only a
// whole round of cells without one ends the solve.
bool TFastBoard::DeepSolveFrom(bool &tried, bool goOn, int first)
{
    tried = false;
    StartLearning();
    for (;;) {
        if (!SolveAndNote())
            return false;
        if (TrialsRun >= PauseAt) {
            Paused = true;
            GoOnFrom = first;
            return true;
        }
        bool decided = false, triedInPass = false;
        if (goOn)
            decided = TryPending();
        for (int step = 0; step < CellCount && !decided; ++step) {
            const int cell = (first + step) % CellCount;
            CheckStop();
            for (TSide side : {sdTop, sdLeft}) {
                const int edge = EdgeOf(cell, side);
                if (Now.Edges[edge] != lsUnknown || !IsInner(edge))
                    continue;
                tried = triedInPass = true;
                if (LearnedStillHolds(edge))
                    continue;
                if (TryDeeply(edge)) {
                    decided = true;
                    if (goOn)
                        first = cell;
                    break;
                }
            }
        }
        if (!decided) {
            // Undecided trials leave the board as it was before the last one.
            if (triedInPass)
                Snapshot = Now.Edges;
            return true;
        }
    }
}

// The kept decisions that Recall could not make are the likeliest to come
// next: they are tried first, in their order, after every decision.
bool TFastBoard::TryPending()
{
    std::size_t kept = 0;
    bool decided = false;
    for (std::size_t i = 0; i < Pending.size(); ++i) {
        const int edge = Pending[i];
        if (Now.Edges[edge] != lsUnknown)
            continue;
        Pending[kept++] = edge;
        if (!decided && !LearnedStillHolds(edge))
            decided = TryDeeply(edge);
    }
    Pending.resize(kept);
    return decided;
}

// Solves on from a decision (or from the board as deep solving found it)
// and notes what changed, so that the trials learned so far know which of
// them still hold.
bool TFastBoard::SolveAndNote()
{
    // Chains built anew would change without a log.
    const bool logsAll = Logging && Now.ChainsValid;
    const bool solved = Solve();
    if (solved) {
        if (logsAll)
            NoteLoggedChanges();
        else
            NoteBaseChanges();
    }
    EndBaseLog();
    return solved;
}

// Both values of one edge, each with a whole solve from the board as it
// is; a value whose solve fails forces the other. The known loop's value
// needs no trial: it survives.
bool TFastBoard::TryDeeply(int edge)
{
    const TLineState known = KnownLoop.empty() ? lsUnknown : static_cast<TLineState>(KnownLoop[edge]);
    TLineState forced = lsUnknown;
    // Whether each value's outcome follows from the cells read now.
    bool ranLine = known == lsLine, ranNone = known == lsNone;
    if (known != lsLine && !Survives(edge, lsLine, ranLine))
        forced = lsNone;
    else if (known != lsNone && !Survives(edge, lsNone, ranNone))
        forced = lsLine;
    // The cells read tell when both trials would run the same only when
    // both ran.
    if (forced == lsUnknown && ranLine && ranNone) {
        Learn(edge);
        return false;
    }
    if (forced != lsUnknown && NotingSteps)
        NoteStep(edge, forced);
    ForgetReads();
    LearnedHolds[edge] = 0;
    if (forced == lsUnknown)
        return false;
    Snapshot = Now.Edges;
    // The decision and the solve after it are logged as a trial is, and
    // kept: the log tells what they changed.
    StartLog();
    SetEdge(edge, forced);
    return true;
}

void TFastBoard::StartLog()
{
    if (++Trial == 0) { // the stamps wrapped around
        std::fill(CellLogged.begin(), CellLogged.end(), 0);
        std::fill(EndLogged.begin(), EndLogged.end(), 0);
        Trial = 1;
    }
    Logging = true;
}

void TFastBoard::EndBaseLog()
{
    Logging = false;
    EdgeLog.clear();
    EndLog.clear();
    CellLog.clear();
    ForgetReads();
}

bool TFastBoard::SolveTrial(int edge, TLineState state)
{
    const int faultyCells = Now.FaultyCells;
    const bool chainsValid = Now.ChainsValid, overfull = Now.Overfull, shortRing = Now.ShortRing;
    const bool allDirty = Now.AllDirty;
    ++TrialsRun;
    StartLog();
    SetEdge(edge, state);
    const bool solved = Solve();
    Logging = false;
    if (solved)
        KeepSurvivor(edge, state);
    UndoTrial();
    for (int dirty : Now.Dirty)
        Now.IsDirty[dirty] = 0;
    Now.Dirty.clear();
    Now.FaultyCells = faultyCells;
    Now.ChainsValid = chainsValid;
    Now.Overfull = overfull;
    Now.ShortRing = shortRing;
    Now.AllDirty = allDirty;
    return solved;
}

void TFastBoard::UndoTrial()
{
    for (auto undo = EdgeLog.rbegin(); undo != EdgeLog.rend(); ++undo)
        Now.Edges[undo->Edge] = undo->State;
    for (auto undo = EndLog.rbegin(); undo != EndLog.rend(); ++undo) {
        Now.Chains[undo->Cell] = undo->Chain;
    }
    for (auto undo = CellLog.rbegin(); undo != CellLog.rend(); ++undo) {
        Now.Sides[undo->Cell] = undo->Sides;
        SetActive(undo->Cell, undo->Active);
    }
    EdgeLog.clear();
    EndLog.clear();
    CellLog.clear();
}

void TFastBoard::Learn(int edge)
{
    LearnedHolds[edge] = 0;
    if (!ReadCells.empty() && WatchersTotal + ReadCells.size() <= kLearnedLimit) {
        const std::uint32_t record = ++LearnedRecord[edge];
        for (int cell : ReadCells)
            Watchers[cell].push_back({edge, record});
        WatchersTotal += ReadCells.size();
        LearnedHolds[edge] = 1;
    }
    ForgetReads();
}

bool TFastBoard::LearnedStillHolds(int edge) const
{
    return LearnedHolds[edge] != 0;
}

// A cell changed: no record that read it holds any longer.
void TFastBoard::ForgetReadersOf(int cell)
{
    for (const TWatch &watch : Watchers[cell])
        if (LearnedRecord[watch.Edge] == watch.Record)
            LearnedHolds[watch.Edge] = 0;
    WatchersTotal -= Watchers[cell].size();
    Watchers[cell].clear();
}

// What the last deep solve on this board learned still holds for every
// cell that is as it was then, circle included: a trial reads nothing else,
// so records whose cells all still hold are kept across solves. Survivors
// are known only against the edges decided since their own solve began.
void TFastBoard::StartLearning()
{
    if (!TrialsKept || !LearnedCarried || WatchersTotal > kLearnedLimit / 2)
        ForgetLearned();
    else {
        for (int cell = 0; cell < CellCount; ++cell)
            if (Now.Sides[cell] != PassSides[cell] || Now.Chains[cell] != PassChains[cell] || Kinds[cell] != PassKinds[cell])
                ForgetReadersOf(cell);
        ForgetSurvivors();
    }
    LearnedCarried = true;
    PassEdges = Now.Edges;
    PassSides = Now.Sides;
    PassChains = Now.Chains;
    PassKinds = Kinds;
}

void TFastBoard::ForgetLearned()
{
    std::fill(LearnedHolds.begin(), LearnedHolds.end(), 0);
    std::fill(LearnedRecord.begin(), LearnedRecord.end(), 0);
    for (std::vector<TWatch> &watchers : Watchers)
        watchers.clear();
    WatchersTotal = 0;
    ForgetSurvivors();
}

void TFastBoard::ForgetSurvivors()
{
    for (TSurvivor &survivor : Survivors) {
        survivor.Known = false;
        survivor.Decided.clear();
    }
    SurvivorsTotal = 0;
    History.clear();
}

// A value of an edge whose trial survived, and what it is known of since.
bool TFastBoard::Survives(int edge, TLineState state, bool &ranTrial)
{
    TSurvivor &survivor = Survivors[SurvivorSlot(edge, state)];
    if (survivor.Known && StillSurvives(survivor))
        return true;
    ranTrial = true;
    return RunTrial(edge, state);
}

// Before the trial is undone: its end, as the edges it decided.
void TFastBoard::KeepSurvivor(int edge, TLineState state)
{
    TSurvivor &survivor = Survivors[SurvivorSlot(edge, state)];
    SurvivorsTotal -= survivor.Decided.size();
    survivor.Decided.clear();
    survivor.Known = SurvivorsTotal + EdgeLog.size() <= kLearnedLimit;
    if (!survivor.Known)
        return;
    for (const TEdgeState &change : EdgeLog)
        survivor.Decided.push_back({change.Edge, Now.Edges[change.Edge]});
    SurvivorsTotal += survivor.Decided.size();
    survivor.HistoryChecked = History.size();
}

// A trial that survived ended in a fixed point of Solve without a
// contradiction. On a board that holds only decisions of that end, each
// step of Solve can only decide what the end holds (a cell's rules, a
// trial line that breaks a rule or closes a short ring: all of them hold
// or have been applied there), so Solve meets no contradiction. The board
// only gains decisions; while each edge it has decided since the trial
// is decided alike in the trial's end, the same trial survives again.
bool TFastBoard::StillSurvives(TSurvivor &survivor)
{
    if (survivor.HistoryChecked == History.size())
        return true;
    if (++Check == 0) { // the stamps wrapped around
        std::fill(DecidedStamp.begin(), DecidedStamp.end(), 0);
        Check = 1;
    }
    for (const TEdgeState &decided : survivor.Decided) {
        DecidedStamp[decided.Edge] = Check;
        DecidedState[decided.Edge] = decided.State;
    }
    for (std::size_t i = survivor.HistoryChecked; i < History.size(); ++i) {
        const int edge = History[i];
        if (DecidedStamp[edge] != Check || DecidedState[edge] != Now.Edges[edge]) {
            SurvivorsTotal -= survivor.Decided.size();
            survivor.Decided.clear();
            survivor.Known = false;
            return false;
        }
    }
    survivor.HistoryChecked = History.size();
    return true;
}

// The edges that the last decision and its solve decided, in edge order,
// and the cells it changed.
void TFastBoard::NoteBaseChanges()
{
    for (int edge = 0; edge < EdgeCount; ++edge)
        NoteEdge(edge);
    for (int cell = 0; cell < CellCount; ++cell)
        NoteCell(cell);
}

// The same from the log of the last decision and its solve, which holds
// every edge, cell and chain end they changed.
void TFastBoard::NoteLoggedChanges()
{
    const std::size_t known = History.size();
    for (const TEdgeState &change : EdgeLog)
        NoteEdge(change.Edge);
    std::sort(History.begin() + static_cast<std::ptrdiff_t>(known), History.end());
    for (const TCellUndo &change : CellLog)
        NoteCell(change.Cell);
    for (const TChainEndUndo &change : EndLog)
        NoteCell(change.Cell);
}

void TFastBoard::NoteEdge(int edge)
{
    if (Now.Edges[edge] != PassEdges[edge]) {
        History.push_back(edge);
        PassEdges[edge] = Now.Edges[edge];
    }
}

void TFastBoard::NoteCell(int cell)
{
    if (Now.Sides[cell] != PassSides[cell] || Now.Chains[cell] != PassChains[cell]) {
        PassSides[cell] = Now.Sides[cell];
        PassChains[cell] = Now.Chains[cell];
        ForgetReadersOf(cell);
    }
}

