#pragma once

#include "model/puzzle.h"

#include <optional>
#include <string>
#include <vector>

// Why a side is decided, from the simplest reasoning to the deepest.
enum TReason : std::int32_t {
    rnCellFull,        // the cell has its two lines: the other sides stay empty
    rnCellNeedsTwo,    // two sides are closed: the other two carry the loop
    rnBlackTurns,      // a black circle with a side closed: the opposite side
    rnWhiteStraight,   // a white circle with a side closed: straight across
    rnShortRing,       // a line here would close a ring that leaves cells out
    rnTrialThree,      // a line here would give a cell three lines
    rnTrialBlack,      // a line here would run straight through a black circle
    rnTrialWhite,      // a line here would turn in a white circle
    rnDeepTrial,       // the other value leads to a contradiction
};

// Why a board cannot be finished.
enum TConflictKind : std::int32_t {
    cfThreeLines,      // a cell with three or four lines
    cfTooFewSides,     // a cell left with fewer than two open sides
    cfBlackStraight,   // the loop runs straight through a black circle, or must
    cfWhiteTurns,      // the loop turns in a white circle, or must
    cfShortRing,       // the lines close a ring that leaves cells out
};

struct TConflict {
    TConflictKind Kind = cfThreeLines;
    int Row = 0;
    int Col = 0;
};

// One decided side: the edge as the cell above or left of it sees it
// (`sdRight` or `sdBottom`), its new state, and the cell whose rule decides it.
struct TStep {
    int Row = 0;
    int Col = 0;
    TSide Side = sdRight;
    TLineState State = lsNone;
    TReason Reason = rnCellFull;
    int CauseRow = 0;
    int CauseCol = 0;
    // For rnDeepTrial: what the other value runs into.
    std::optional<TConflict> Conflict;
    // For rnBlackTurns and rnWhiteStraight: the cause cell's closed side
    // that the loop cannot use.
    TSide ClosedSide = sdTop;
    bool ClosedAtRim = false; // that side is the board's edge
    // For rnDeepTrial: the steps from the other value to the conflict.
    std::vector<TStep> Chain;
};

enum TReasoningDepth : std::int32_t {
    rdRings,  // the cell and circle rules and the short-ring rule
    rdTrials, // and single trial lines (what the plain solver knows)
    rdDeep,   // and trials with a whole plain solve behind them
};

struct TNextStep {
    std::optional<TStep> Step;         // the next side, when one follows
    std::optional<TConflict> Conflict; // the board already breaks a rule
};

// The side that follows next from the decided sides by the simplest kind of
// reasoning, or the rule that the board breaks. Outer sides count as closed.
// Reads only lines and closed sides, never the stored solution.
TNextStep NextStep(const TPuzzle &board, TReasoningDepth depth);

// The rule that the decided sides break already, if any.
std::optional<TConflict> BoardConflict(const TPuzzle &board);

// Chains of lines, known by their ends: each end holds the other end and
// the chain's number of cells. Only cells with fewer than two lines are ends.
struct TChains {
    explicit TChains(const TPuzzle &board);
    bool WouldCloseShortRing(int a, int b, int cells) const;
    int Cols = 0;
    std::vector<int> Partner;
    std::vector<int> Length;
    int RingCell = -1; // a cell of a closed ring that leaves cells out

private:
    void Join(int a, int b, int cells);
};

// Writes the step's side (both copies).
void ApplyStep(TPuzzle &board, const TStep &step);

// Plain sentences for players. A side is named as the step names it: its
// cell and "to the right" or "below".
std::string ReasonSentence(const TStep &step);
// "the side to the right of row 2, column 3", "the side below row 2, column 3"
std::string StepSideWords(const TStep &step);
std::string ConflictSentence(const TConflict &conflict);
const char *ReasonGroupName(TReason reason);
// "the line to the right", "the side below", ...
std::string SideWords(TSide side);
