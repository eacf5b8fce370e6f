#pragma once

// Kelvo's game, once for every front end: the window, kelvo-cli and the
// browser page translate their input into these verbs and their answers
// into pixels, text or JSON. No Qt, no files, no clock: a front end brings
// its own storage (TRecordStorage) and its own way to stop long work.

#include "exact/exact_solver.h"
#include "generator/removal_progress.h"
#include "model/puzzle.h"
#include "reasoning/level.h"
#include "reasoning/reasoning.h"
#include "reasoning/reveal.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// ---- Board states and their history ---------------------------------------

// Everything the player and the editor change on a board: every copy of
// every side and every circle.
struct TBoardState {
    int Rows = 0;
    int Cols = 0;
    std::vector<std::uint8_t> Cells; // per cell: four sides, then the circle

    bool operator==(const TBoardState &) const = default;
};

// The board's sides and circles, as a state to go back to.
TBoardState CaptureBoard(const TPuzzle &puzzle);
// Writes the state back; a state of another size leaves the board alone and returns false.
bool RestoreBoard(TPuzzle &puzzle, const TBoardState &state);
// The circles alone, per cell in reading order.
std::vector<std::uint8_t> CirclesOf(const TBoardState &state);

// Undo and redo over whole board states, one entry for each change, with
// the mark of the state last saved.
class TPlayHistory {
public:
    // Forgets every step; the board as it is counts as saved.
    void Clear();
    // Notes a change from `before` to `now`; nothing when they are the same.
    void Changed(const TBoardState &before, const TBoardState &now);
    // Whether Undo has a state to go back to.
    bool CanUndo() const { return !Done.empty(); }
    // Whether Redo has a state to go forward to.
    bool CanRedo() const { return !Undone.empty(); }
    // The state before `now`, which is kept for Redo; nothing when there is none.
    std::optional<TBoardState> Undo(const TBoardState &now);
    // The state after `now`, which is kept for Undo; nothing when there is none.
    std::optional<TBoardState> Redo(const TBoardState &now);
    // The board as it is now was saved.
    void MarkSaved();
    // Whether the board is as it was last saved (or opened).
    bool IsClean() const { return SavedAt && *SavedAt == Done.size(); }

private:
    std::vector<TBoardState> Done;
    std::vector<TBoardState> Undone;
    std::optional<std::size_t> SavedAt = 0; // Done's depth at the save; none once that state is gone
};

// ---- The loops of a puzzle's circles ---------------------------------------

// Counts the loops that fit the circles up to two, keeping the first: all a
// hint, a check and a reveal need to know. `control` may stop it early.
TLoopCount CountPuzzleLoops(const TPuzzle &puzzle, const TCountControl &control = {});
// Whether the puzzle's stored solution is the only loop that fits its circles.
bool IsOnlyLoopStored(const TPuzzle &puzzle);
// The count of a puzzle whose stored solution is proven its only loop.
TLoopCount StoredLoopAsCount(const TPuzzle &puzzle);

// ---- Hints and checks ------------------------------------------------------

// What a player of a front end can enter besides lines.
enum TEntry {
    enFromBoard, // lines only, until the board holds a closed side ("no line")
    enLinesOnly, // lines only: closed sides are read as undecided
    enCrosses,   // lines and closed sides
};

enum THintKind {
    hkNoLoop,       // no loop fits the circles
    hkMistakes,     // sides that the one loop decides otherwise
    hkConflict,     // the lines break a rule
    hkStep,         // the next side that reasoning decides
    hkSolved,       // the loop is complete
    hkStuck,        // one loop, but reasoning decides nothing more: a side can be revealed
    hkSeveralLoops, // several loops fit and reasoning decides nothing more
    hkCountStopped, // the count was stopped and reasoning decides nothing more
    hkNoMistakes,   // Check: every line belongs to the loop
};

// One answer of Hint or Check.
struct THint {
    THintKind Kind = hkNoLoop;
    TLoopCount Loops;                      // what the circles allow (the loop kept when one)
    bool LinesOnly = false;                // the step offered is a line
    std::vector<TMistake> Mistakes;        // hkMistakes
    std::string Conflict;                  // hkConflict: the rule the lines break
    std::optional<TConflict> ConflictAt;   // hkConflict: the same, for a front end's own words
    std::optional<TStep> Step;             // hkStep
    std::vector<TStep> RestsOn;            // the closed sides a lines-only step rests on
    std::string Why;                       // hkStep: the step's reason, the same in every front end
    std::optional<TRevealedSide> Revealed; // hkStuck, when asked for and found
    std::string Text;                      // one line for a player of the window or the page
    bool Applied = false;                  // a session's Hint entered this answer on the board
};

// Sentences every front end shares (kelvo-cli prints them as they stand,
// the window and the page with a capital and a full stop).
inline constexpr const char *kNoLoopNote = "no loop fits the circles";
inline constexpr const char *kSeveralLoopsNote = "several loops fit the circles; what follows comes from the rules alone";
inline constexpr const char *kUniqueStuck = "the reasoning finds no next step here; the loop is unique";
inline constexpr const char *kSeveralStuck =
    "no side follows from the rules, not even with deep trials; several loops fit";
inline constexpr const char *kStoppedStuck = "no side follows from the rules, not even with deep trials";

// The next hint for `board`: mistakes against the one loop first, then a
// broken rule, then the next side the player can enter, else the loop is
// complete or reasoning is stuck (with `reveal`, a side of the one loop).
// With several loops the step comes from the rules alone, which hold for
// every loop. `loops` comes from CountPuzzleLoops.
THint FindHint(const TPuzzle &board, const TLoopCount &loops, TEntry entry, bool reveal = true);
// The lines that are not in the one loop.
THint CheckLines(const TPuzzle &board, const TLoopCount &loops);
// Takes the hint's mistakes away and enters its step or revealed side; false when it has none.
bool ApplyHint(TPuzzle &board, const THint &hint);
// The text shown once a side is revealed.
std::string RevealedText(const TRevealedSide &side);

// ---- One game: a session over one puzzle -----------------------------------

// The work of a hint or a check, taken out of a session so that it can run
// on another thread: the board is the session's copy.
struct TAnalysis {
    enum TWhat { anHint, anCheck } What = anHint;
    TPuzzle Board;
    TBoardState State;
    std::optional<TLoopCount> Loops; // known already: no count needed
    TEntry Entry = enFromBoard;
};

// Runs a hint or a check; `control` can stop the count, which then gives a
// stopped answer (hkCountStopped or the rules alone).
THint Analyse(const TAnalysis &analysis, const TCountControl &control = {});

// One puzzle being played on a board the front end owns and draws. Every
// change goes through the session or between BeginChange and EndChange, so
// that undo, redo and the saved mark see it. The session never draws: after
// a verb that changed the board, the front end redraws and tints it.
class TGameSession {
public:
    explicit TGameSession(TPuzzle &board) : Board(board) {}

    // The board played on.
    TPuzzle &GetBoard() { return Board; }
    // What the player can enter besides lines (the hint's kind of step).
    void SetEntry(TEntry entry) { Entry = entry; }
    // Another puzzle is on the board (opened, generated, new): no history, no pending hint, loops unknown.
    void NewPuzzle();
    // The board as it is now was saved (or opened).
    void MarkSaved() { History.MarkSaved(); }
    // Whether the board is as it was last saved.
    bool IsClean() const { return History.IsClean(); }

    // Sets the sides of a straight run of cells to `state`; false when nothing changed or the run is not straight.
    bool SetRun(int row0, int col0, int row1, int col1, TLineState state);
    // A drag's run: drawn, or erased when any of its sides holds a line.
    bool DragRun(int row0, int col0, int row1, int col1);
    // Edit mode: a click on a cell, as the window's (left white, right black, any button on a circle removes it).
    bool EditCircle(int row, int col, TMouseButton button);
    // Play or edit, as the window's Edit/Play command leaves the board: lines cleared, the solution forgotten on
    // the way to edit mode; a new history, but for a return to play with the circles unchanged (see below).
    void SwitchMode(TPuzzleMode mode);
    // A switch between play and edit that a front end makes between these two. Leaving play keeps the history
    // and the lines aside; back in play with the same circles, that history returns with the clearing of the
    // lines as its last step, so that Undo brings them back. Otherwise the history starts anew.
    void BeginModeSwitch();
    void EndModeSwitch();
    // Marks the start of a change made straight on the board (a drag, a command).
    void BeginChange();
    // Ends it: one step of the history when the board changed; true then.
    bool EndChange();
    // Goes back one step; false when there is none.
    bool Undo();
    // Goes forward one step; false when there is none.
    bool Redo();
    // Whether Undo would do something.
    bool CanUndo() const { return History.CanUndo(); }
    // Whether Redo would do something.
    bool CanRedo() const { return History.CanRedo(); }

    // The loops of the circles, counted once for each set of circles.
    TLoopCount Loops(const TCountControl &control = {});
    // The loops of the circles on the board, known already (a generated puzzle's proof).
    void SetLoops(const TLoopCount &loops);
    // The count, when the circles on the board have been counted already.
    std::optional<TLoopCount> KnownLoops() const;

    // Hint: applies the last hint when the board is still the one it was for, else finds the next one.
    THint Hint(const TCountControl &control = {});
    // Check: the lines that are not in the one loop.
    THint Check(const TCountControl &control = {});
    // Whether Hint would apply the pending hint rather than look for one.
    bool HasPendingHint() const;
    // Enters the pending hint as one step of the history; the hint, or nothing when it has nothing to enter.
    std::optional<THint> ApplyPendingHint();

    // For a front end that thinks on another thread: the work to hand over...
    TAnalysis Prepare(TAnalysis::TWhat what) const;
    // ...and its answer back; false (and nothing kept) when the board changed meanwhile.
    bool Accept(const TAnalysis &analysis, const THint &answer);

private:
    // Puts a state of the history on the board; false when there is none or it does not fit.
    bool GoTo(const std::optional<TBoardState> &state);

    TPuzzle &Board;
    TEntry Entry = enFromBoard;
    TPlayHistory History;
    std::optional<TBoardState> ChangeStart;
    std::optional<std::vector<std::uint8_t>> CountedCircles;
    TLoopCount Counted;
    struct TPending {
        TBoardState State;
        THint Answer;
    };
    std::optional<TPending> Pending;
    struct TKeptPlay {
        TPlayHistory History;
        TBoardState Board; // as play mode left it
    };
    std::optional<TKeptPlay> KeptPlay; // while in edit mode
};

// ---- Random puzzles of a level ---------------------------------------------

// How many seeds a graded puzzle tries before it gives up.
inline constexpr int kMaxGradeTries = 100;

// What to make: `kelvo-cli generate ROWS COLS --grade LEVEL --symmetry MODE --seed SEED [--deep]`.
struct TRandomPuzzleOptions {
    int Rows = 10;
    int Cols = 10;
    TLevel Level = lvMedium;
    TSymmetry Symmetry = smNone;
    std::uint32_t Seed = 0;
    bool Deep = false;
};

// What is wrong with the options ("" when nothing): an odd number of cells, a quarter turn off a square.
std::string RandomPuzzleProblem(const TRandomPuzzleOptions &options);
// The same puzzle as a command line: "kelvo-cli generate 10 10 --grade 2 ...".
std::string GenerateCommandLine(const TRandomPuzzleOptions &options);

enum TRandomOutcome {
    roMade,       // graded as asked and proven unique
    roBadOptions, // RandomPuzzleProblem says why
    roNoLevel,    // kMaxGradeTries seeds gave other levels
    roUnproven,   // the seed that gave the level made a puzzle the count cannot prove
    roStopped,    // asked to stop
};

struct TRandomPuzzleResult {
    TRandomOutcome Outcome = roStopped;
    std::optional<TPuzzle> Puzzle; // roMade
    std::uint32_t Seed = 0;        // the seed that made it (roMade, roUnproven)
    int Tries = 0;
    std::string Problem;           // why there is none, for a player (not when stopped)
};

// Ways to follow and stop a long generation.
struct TRandomPuzzleControl {
    std::function<bool()> Stop;           // asked often, also within a try: true ends the work
    std::function<void(int)> Tried;       // hears each try begin (1, 2, ...)
    TRemovalProgress *Removal = nullptr;  // follows each try's circle removal
};

// Tries seeds from options.Seed on until one gives the level, then proves its loop the only one.
TRandomPuzzleResult MakeRandomPuzzle(const TRandomPuzzleOptions &options, const TRandomPuzzleControl &control = {});

// ---- Play time and help taken -----------------------------------------------

// One attempt at a puzzle: the time played, the help taken, whether it
// ended in the loop. A finished attempt stays finished (the board may go
// back and forth by undo and redo) until its lines are all taken away.
struct TAttempt {
    int Seconds = 0;
    int Hints = 0;   // hints shown with a step or mistakes
    int Reveals = 0; // sides revealed, and the whole solution shown
    bool Finished = false;

    bool operator==(const TAttempt &) const = default;
};

enum TAttemptChange {
    acNone,     // nothing to say
    acFinished, // the loop is complete for the first time in this attempt: say so once
    acRestarted // a finished attempt's lines are all gone: a new one begins, time and help from zero
};
// What a change of the board means for the attempt: `solved`, the loop is
// complete in play mode; `anyLines`, the board holds a line or a cross.
TAttemptChange AttemptAfterChange(TAttempt &attempt, bool solved, bool anyLines);
// Whether the attempt took no hint and no reveal.
inline bool IsFair(const TAttempt &attempt) { return attempt.Hints == 0 && attempt.Reveals == 0; }

// "0:07", "3:12", "59:59", "1:00:00": minutes and seconds, hours once there are any.
std::string PlayTimeText(int seconds);
// The clock runs while the player can play: the window active and not
// minimised, in play mode, a puzzle with circles, and the attempt not finished.
bool ClockRuns(bool windowActive, bool minimised, TPuzzleMode mode, bool hasCircles, bool finished);

// A stopwatch over a clock the caller reads (milliseconds of a monotonic clock).
class TPlayClock {
public:
    // Starts over at `seconds`, stopped.
    void Reset(int seconds);
    // Runs or stops at `now`; a second start or stop changes nothing.
    void SetRunning(bool running, std::int64_t now);
    bool IsRunning() const { return Since.has_value(); }
    // Whole seconds played up to `now`.
    int Seconds(std::int64_t now) const;

private:
    std::int64_t Banked = 0;           // milliseconds before the last start
    std::optional<std::int64_t> Since; // when it was started, while it runs
};

// ---- The collection's rules ------------------------------------------------

// A bundled puzzle, as the collection's index lists it.
struct TCollectionEntry {
    std::string File; // relative to the folder: "4-expert/08x08-01.kvz"
    int Rows = 0;
    int Cols = 0;
    int Circles = 0;
    int Level = 0; // 1 easy .. 4 expert
};

// The player's lines on one puzzle: per cell the digit of its right and
// bottom side as the progress section has it, rows joined by '/'; the
// attempt under way and the best finish.
struct TPlayerRecord {
    std::string Lines;
    std::string SolvedOn; // "2026-12-16" once the loop was completed; kept
    TAttempt Play = {};   // the attempt under way (or the one that finished last)
    std::optional<int> BestSeconds = std::nullopt; // the fastest finish without hints or reveals
    bool Assisted = false; // solved, but never yet without hints or reveals

    bool operator==(const TPlayerRecord &) const = default;
};
using TPlayerRecords = std::map<std::string, TPlayerRecord>;

// psSolvedWithHelp: finished only with hints or reveals, which is no fair solve.
enum TPuzzleState { psNotStarted, psInProgress, psSolved, psSolvedWithHelp };

// The entries of an index text (tab-separated, a header naming "file", "size", "circles", "level").
std::vector<TCollectionEntry> ParseCollectionIndex(const std::string &text);
// Where the player stands on a puzzle.
TPuzzleState PuzzleState(const TPlayerRecord *record);
// "Not started", "In progress", "Solved 2026-12-16" or "Solved with help 2026-12-16".
std::string StateText(const TPlayerRecord *record);
// The best fair time as PlayTimeText gives it; "" when there is none.
std::string BestTimeText(const TPlayerRecord *record);
// A record after a finished attempt: the first day solved, the best time of a
// fair finish, and whether every finish so far took help.
TPlayerRecord WithFinish(TPlayerRecord record, const TAttempt &attempt, const std::string &today);
// The first unsolved puzzle after `file` with its level, going round; nothing when all are solved.
std::optional<TCollectionEntry> NextUnsolved(const std::vector<TCollectionEntry> &entries, const std::string &file,
                                             const TPlayerRecords &records);
// The board's lines as a record keeps them.
std::string EncodeLines(const TPuzzle &puzzle);
// Writes the lines back; false (and nothing written) when they do not fit the board.
bool DecodeLines(TPuzzle &puzzle, const std::string &lines);
// Whether a record's lines hold any line or closed side.
bool HasLines(const std::string &lines);

// Where a front end keeps the records (the window: a file; the page: the browser's storage).
class TRecordStorage {
public:
    virtual ~TRecordStorage() = default;
    // The records kept, and a line for the player when they could not be read ("" when all is well).
    virtual TPlayerRecords Load(std::string &note) = 0;
    // Keeps the records; throws what the front end's storage throws.
    virtual void Save(const TPlayerRecords &records) = 0;
};

// The player's records of the collection, read when first needed.
class TCollection {
public:
    explicit TCollection(TRecordStorage &storage) : Storage(storage) {}

    // Every record, read from the storage at the first call.
    const TPlayerRecords &Records();
    // The record of one puzzle, or none.
    const TPlayerRecord *Find(const std::string &file);
    // Notes the board's lines (and the day its loop is first complete); true when that changed a record.
    bool Update(const std::string &file, const TPuzzle &board, const std::string &today);
    // Notes the attempt under way; true when that changed a record.
    bool NoteAttempt(const std::string &file, const TAttempt &attempt);
    // Notes a finished attempt (WithFinish) before its lines; true when that changed a record.
    bool Finish(const std::string &file, const TAttempt &attempt, const std::string &today);
    // Writes the records through the storage when they changed since the last write.
    void Save();
    // The storage's line about records it could not read ("" when none).
    const std::string &Note();

private:
    // Keeps `record` for `file`; true when it differs from what was kept.
    bool Keep(const std::string &file, const TPlayerRecord &record);

    TRecordStorage &Storage;
    std::optional<TPlayerRecords> Entries;
    std::string LoadNote;
    bool Unsaved = false;
};
