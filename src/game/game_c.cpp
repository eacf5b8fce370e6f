/*
 * Offers the puzzle game through C functions that take plain values and mostly reply with JSON
 * text. The replying calls run their work inside Answer, which copies the result into malloc
 * memory and turns exceptions into a failure object. A KelvoGame pairs a board with a session:
 * moves go through the session, while a newly opened board is put in place first and the session
 * told afterwards. The collection calls keep nothing between them, so the caller passes the
 * player's records in as JSON each time. Returned strings go back through kelvo_string_free, and
 * games through kelvo_game_free.
 */
#include "game/kelvo_game.h"

#include "game/game.h"
#include "game/json_text.h"
#include "platform/errors.h"
#include "platform/strings.h"

#include <cstdlib>
#include <cstring>
#include <exception>
#include <stdexcept>

// Board is declared before Session because members are built in declaration order and the
// session's constructor is given the board. Swapping the two would hand it an object not yet
// constructed.
struct KelvoGame {
    TPuzzle Board;
    TGameSession Session{Board};
};

namespace {

constexpr int kMaxSize = 100; // as puzzle files allow

char *Owned(const std::string &text)
{
    // malloc pairs with the free in kelvo_string_free, so new[] would not do here. The extra byte
    // is the terminator: a text of 5 characters takes 6 bytes. If memory runs out, the caller gets
    // a null pointer instead of JSON.
    char *copy = static_cast<char *>(std::malloc(text.size() + 1));
    if (copy)
        std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

std::string Failure(const std::string &message)
{
    return "{\"ok\":false,\"error\":" + JsonString(message) + "}";
}

// Runs `answer`, turning anything thrown into a failure's JSON.
template <typename F> char *Answer(F &&answer)
{
    // An exception must not leave a function called from C, so the last handler takes whatever the
    // first two do not. The work arrives as a callable so that it runs inside this try block,
    // argument checks included.
    try {
        return Owned(answer());
    } catch (const EPlatformError &error) {
        const std::string line = error.Line() > 0 ? "line " + std::to_string(error.Line()) + ": " : "";
        return Owned(Failure(line + error.Message()));
    } catch (const std::exception &error) {
        return Owned(Failure(error.what()));
    } catch (...) {
        return Owned(Failure("unexpected failure"));
    }
}

const char *Bool(bool value)
{
    return value ? "true" : "false";
}

const char *SideName(TSide side)
{
    return side == sdRight ? "right" : "below";
}

// The state goes out as the enum's number, on the same scale that kelvo_game_set_run accepts, so
// renumbering TLineState would change what callers see.
std::string Place(int row, int col, TSide side, TLineState state)
{
    return "{\"row\":" + std::to_string(row) + ",\"col\":" + std::to_string(col) + ",\"side\":\"" +
           SideName(side) + "\",\"state\":" + std::to_string(state) + "}";
}

// The board's fields, without the closing brace.
std::string StateFields(KelvoGame &game)
{
    TPuzzle &board = game.Board;
    TPuzzle tinted = board; // the tint, worked out on a copy that draws nowhere
    // IsSolved has to run before the loop below, which reads the error colours from the same copy.
    // Outside play mode the && skips the call, so solved is false and the colours are those the
    // copy came with.
    const bool solved = tinted.GetMode() == pmPlay && tinted.IsSolved(false);
    std::string circles, right, below, errors;
    // Each of the four strings gets one character per cell, row by row, so row r and column c are
    // found at index r * cols + c: on a 6 by 6 board, row 2, column 3 is at index 15. Adding to
    // '0' gives a digit only for values 0 to 9.
    for (int r = 0; r < board.GetRows(); ++r)
        for (int c = 0; c < board.GetCols(); ++c) {
            const TCell &cell = board.Cell(r, c);
            circles += static_cast<char>('0' + cell.GetCircle());
            right += static_cast<char>('0' + cell.GetSide(sdRight));
            below += static_cast<char>('0' + cell.GetSide(sdBottom));
            errors += tinted.Cell(r, c).GetColor() == kErrorColor ? '1' : '0';
        }
    return "{\"ok\":true,\"rows\":" + std::to_string(board.GetRows()) + ",\"cols\":" +
           std::to_string(board.GetCols()) + ",\"mode\":\"" + (board.GetMode() == pmPlay ? "play" : "edit") +
           "\",\"circles\":\"" + circles + "\",\"right\":\"" + right + "\",\"below\":\"" + below +
           "\",\"errors\":\"" + errors + "\",\"solved\":" + Bool(solved) +
           ",\"hasSolution\":" + Bool(board.GetHasSolution()) + ",\"canUndo\":" + Bool(game.Session.CanUndo()) +
           ",\"canRedo\":" + Bool(game.Session.CanRedo()) + ",\"clean\":" + Bool(game.Session.IsClean());
}

std::string State(KelvoGame &game)
{
    return StateFields(game) + "}";
}

// Callers run the move as the argument for `changed`, so it is finished before the fields are read
// here and the reply shows the board after the move.
std::string Changed(KelvoGame &game, bool changed)
{
    return StateFields(game) + ",\"changed\":" + Bool(changed) + "}";
}

// These words are part of the JSON that callers receive, so changing one changes the interface.
// Leaving out a default branch lets compilers warn when a new THintKind has no name; at run time
// such a kind gives an empty string.
const char *KindName(THintKind kind)
{
    switch (kind) {
    case hkNoLoop: return "no-loop";
    case hkMistakes: return "mistakes";
    case hkConflict: return "conflict";
    case hkStep: return "step";
    case hkSolved: return "solved";
    case hkStuck: return "stuck";
    case hkSeveralLoops: return "several-loops";
    case hkCountStopped: return "count-stopped";
    case hkNoMistakes: return "no-mistakes";
    }
    return "";
}

std::string HintJson(const THint &hint)
{
    // A reveal that has been carried out is described by what it showed, because the hint's own
    // text still says that hinting again reveals a side.
    std::string out = "{\"kind\":\"" + std::string(KindName(hint.Kind)) + "\",\"text\":" +
                      JsonString(hint.Applied && hint.Revealed ? RevealedText(*hint.Revealed) : hint.Text) +
                      ",\"applied\":" + Bool(hint.Applied) + ",\"linesOnly\":" + Bool(hint.LinesOnly);
    // The parts from here on are left out when they do not apply, rather than sent as null or
    // empty, so a reader has to test whether the key is there.
    if (!hint.Why.empty())
        out += ",\"why\":" + JsonString(hint.Why);
    if (hint.Step)
        out += ",\"step\":" + Place(hint.Step->Row, hint.Step->Col, hint.Step->Side, hint.Step->State);
    if (!hint.Mistakes.empty()) {
        out += ",\"mistakes\":[";
        for (size_t i = 0; i < hint.Mistakes.size(); ++i) {
            const TMistake &m = hint.Mistakes[i];
            out += (i ? "," : "") + Place(m.Row, m.Col, m.Side, m.State);
        }
        out += "]";
    }
    if (hint.Revealed)
        out += ",\"revealed\":" + Place(hint.Revealed->Row, hint.Revealed->Col, hint.Revealed->Side,
                                         hint.Revealed->State);
    return out + "}";
}

std::string WithHint(KelvoGame &game, const THint &hint)
{
    return StateFields(game) + ",\"hint\":" + HintJson(hint) + "}";
}

std::string FileText(TPuzzle &board, bool withProgress)
{
    TStrings lines;
    board.WriteToLines(lines, withProgress);
    return lines.Text();
}

// Null or empty text counts as having no records yet. Text that does not parse throws instead, so
// Answer reports a failure and the caller does not mistake damaged records for an empty set.
TPlayerRecords ReadRecords(const char *json)
{
    TPlayerRecords records;
    if (!json || !*json)
        return records;
    const std::optional<TJsonValue> root = ParseJson(json);
    if (!root)
        throw std::runtime_error("the records are not valid JSON");
    // Looking up a missing name yields a shared empty value, so without "puzzles" the loop runs
    // zero times, and a missing or non-string field reads as empty text. With "a":{"lines":"x"}
    // and "b":{} only "a" becomes a record.
    for (const auto &[file, entry] : (*root)["puzzles"].Members) {
        TPlayerRecord record{entry["lines"].String, entry["solved"].String};
        if (!record.Lines.empty() || !record.SolvedOn.empty())
            records[file] = record;
    }
    return records;
}

// Writes the shape that ReadRecords reads, so the two must change together. "solved" is left out
// when empty, and reading that back gives the same empty text.
std::string RecordsJson(const TPlayerRecords &records)
{
    std::string out = "{\"format\":\"kelvo-collection\",\"version\":1,\"puzzles\":{";
    bool first = true;
    for (const auto &[file, record] : records) {
        out += (first ? "" : ",") + JsonString(file) + ":{\"lines\":" + JsonString(record.Lines);
        if (!record.SolvedOn.empty())
            out += ",\"solved\":" + JsonString(record.SolvedOn);
        out += "}";
        first = false;
    }
    return out + "}}";
}

const char *StateName(TPuzzleState state)
{
    // The last branch catches whatever is not named above it, so a state added to TPuzzleState is
    // reported as not-started until it gets a branch of its own.
    return state == psSolved           ? "solved"
           : state == psSolvedWithHelp ? "solved-with-help"
           : state == psInProgress     ? "in-progress"
                                       : "not-started";
}

// Records held in memory for the browser, which keeps their JSON itself.
class TGivenRecords : public TRecordStorage {
public:
    explicit TGivenRecords(TPlayerRecords records) : Records(std::move(records)) {}
    TPlayerRecords Load(std::string &) override { return Records; }
    void Save(const TPlayerRecords &records) override { Records = records; }
    // Public because kelvo_collection_note reads it after Save to send the updated records back.
    TPlayerRecords Records;
};

} // namespace

extern "C" {

// Gives a 6 by 6 board without lines, owned by the caller, or null when something throws, as there
// is no JSON here to carry a message.
KelvoGame *kelvo_game_new(void)
{
    try {
        auto *game = new KelvoGame;
        game->Board.SetSize(6, 6);
        game->Board.SetScale(3);
        game->Board.ClearLines();
        return game;
    } catch (...) {
        return nullptr;
    }
}

void kelvo_game_free(KelvoGame *game)
{
    delete game;
}

// Meant for the strings returned by the functions here, which come from malloc. Null does no harm,
// since free ignores it.
void kelvo_string_free(char *text)
{
    std::free(text);
}

char *kelvo_game_open(KelvoGame *game, const char *file_text)
{
    return Answer([&] {
        if (!game || !file_text)
            return Failure("no game or no text");
        TStrings lines;
        lines.SetText(file_text);
        // The text is read into a separate puzzle, so a refusal or an exception while reading
        // leaves the current game as it was. The session is told only once the new board is in
        // place.
        TPuzzle read;
        if (!read.ReadFromLines(lines))
            return Failure("not a Kelvo puzzle: a section is missing, misplaced or misspelt, a size is out of "
                           "range, or a circle is not 1 or 2");
        read.SetScale(3);
        game->Board = read;
        game->Board.CheckRules(false);
        game->Session.NewPuzzle();
        return State(*game);
    });
}

char *kelvo_game_new_board(KelvoGame *game, int rows, int cols)
{
    return Answer([&] {
        // The limits are tested before SetSize runs, so 1 or 101 rows are refused without a board
        // being built.
        if (!game || rows < 2 || cols < 2 || rows > kMaxSize || cols > kMaxSize)
            return Failure("a board has 2 to 100 rows and columns");
        TPuzzle board;
        board.SetSize(rows, cols);
        board.SetScale(3);
        board.ClearLines();
        game->Board = board;
        game->Session.NewPuzzle();
        return State(*game);
    });
}

char *kelvo_game_state(KelvoGame *game)
{
    return Answer([&] { return game ? State(*game) : Failure("no game"); });
}

char *kelvo_game_save(KelvoGame *game, int with_progress)
{
    return Answer([&] {
        if (!game)
            return Failure("no game");
        // The text is built first, so an exception there leaves the session unmarked. MarkSaved
        // then comes before StateFields, so that "clean" in the reply is read after the save.
        const std::string text = FileText(game->Board, with_progress != 0);
        game->Session.MarkSaved();
        return StateFields(*game) + ",\"text\":" + JsonString(text) + "}";
    });
}

char *kelvo_game_drag(KelvoGame *game, int row0, int col0, int row1, int col1)
{
    return Answer([&] { return game ? Changed(*game, game->Session.DragRun(row0, col0, row1, col1)) : Failure("no game"); });
}

char *kelvo_game_set_run(KelvoGame *game, int row0, int col0, int row1, int col1, int state)
{
    return Answer([&] {
        // The range is checked on the int before the cast, so a number such as 3 does not reach
        // the session as a TLineState.
        if (!game || state < lsNone || state > lsLine)
            return Failure("no game, or a state other than 0, 1 or 2");
        return Changed(*game, game->Session.SetRun(row0, col0, row1, col1, static_cast<TLineState>(state)));
    });
}

char *kelvo_game_clear(KelvoGame *game)
{
    return Answer([&] {
        if (!game)
            return Failure("no game");
        // The lines are cleared on the board directly and not by a session move, so BeginChange
        // and EndChange have to enclose the call. EndChange also supplies the changed flag.
        game->Session.BeginChange();
        game->Board.ClearLines();
        return Changed(*game, game->Session.EndChange());
    });
}

char *kelvo_game_undo(KelvoGame *game)
{
    return Answer([&] { return game ? Changed(*game, game->Session.Undo()) : Failure("no game"); });
}

char *kelvo_game_redo(KelvoGame *game)
{
    return Answer([&] { return game ? Changed(*game, game->Session.Redo()) : Failure("no game"); });
}

void kelvo_game_set_entry(KelvoGame *game, int entry)
{
    // A null game or an entry outside the range is ignored, and with no return value the caller is
    // not told.
    if (game && entry >= enFromBoard && entry <= enCrosses)
        game->Session.SetEntry(static_cast<TEntry>(entry));
}

char *kelvo_game_hint(KelvoGame *game)
{
    return Answer([&] {
        if (!game)
            return Failure("no game");
        if (game->Board.GetMode() != pmPlay)
            return Failure("hints are for play mode");
        // Session.Hint runs before WithHint reads the board, so when it has applied a hint, the
        // fields in the reply already show the result.
        return WithHint(*game, game->Session.Hint());
    });
}

char *kelvo_game_check(KelvoGame *game)
{
    return Answer([&] {
        if (!game)
            return Failure("no game");
        if (game->Board.GetMode() != pmPlay)
            return Failure("checks are for play mode");
        return WithHint(*game, game->Session.Check());
    });
}

char *kelvo_game_set_mode(KelvoGame *game, int mode)
{
    return Answer([&] {
        if (!game || (mode != pmPlay && mode != pmEdit))
            return Failure("no game, or a mode other than 0 or 1");
        game->Session.SwitchMode(static_cast<TPuzzleMode>(mode));
        return State(*game);
    });
}

char *kelvo_game_edit_click(KelvoGame *game, int row, int col, int button)
{
    return Answer([&] {
        if (!game || button < mbLeft || button > mbMiddle)
            return Failure("no game, or a button other than 0, 1 or 2");
        return Changed(*game, game->Session.EditCircle(row, col, static_cast<TMouseButton>(button)));
    });
}

// Needs no game: the puzzle comes back as file text. context is handed unchanged to both
// callbacks, and either callback may be null.
char *kelvo_generate(int rows, int cols, int level, int symmetry, unsigned seed, KelvoStop stop,
                     KelvoProgress progress, void *context)
{
    return Answer([&] {
        if (rows < 2 || cols < 2 || rows > kMaxSize || cols > kMaxSize || level < lvEasy || level > lvExpert ||
            symmetry < smNone || symmetry > smQuarterTurn)
            return Failure("sizes 2 to 100, levels 1 to 4, symmetry 0 to 2");
        const TRandomPuzzleOptions options{rows, cols, static_cast<TLevel>(level), static_cast<TSymmetry>(symmetry),
                                           seed, false};
        TRemovalProgress removal;
        int tries = 0;
        TRandomPuzzleControl control;
        if (stop)
            control.Stop = [&] { return stop(context) != 0; };
        // This lambda holds references to locals of this call, so the control object must not be
        // used after the call returns.
        control.Tried = [&](int n) {
            tries = n;
            if (progress)
                progress(context, n, 0, 0);
        };
        control.Removal = &removal;
        TRandomPuzzleResult made = MakeRandomPuzzle(options, control);
        // "stopped" lets the caller tell a run that was ended on request from one that failed for
        // another reason.
        if (!made.Puzzle)
            return "{\"ok\":false,\"error\":" + JsonString(made.Problem) +
                   ",\"stopped\":" + Bool(made.Outcome == roStopped) + "}";
        // The command line is built with the seed the result reports, not the one asked for, so
        // that it agrees with "seed" in the reply.
        TRandomPuzzleOptions used = options;
        used.Seed = made.Seed;
        return "{\"ok\":true,\"text\":" + JsonString(FileText(*made.Puzzle, false)) +
               ",\"seed\":" + std::to_string(made.Seed) + ",\"tries\":" + std::to_string(made.Tries) +
               ",\"command\":" + JsonString(GenerateCommandLine(used)) + "}";
    });
}

char *kelvo_collection(const char *index_text, const char *records_json)
{
    return Answer([&] {
        const TPlayerRecords records = ReadRecords(records_json);
        std::string out = "{\"ok\":true,\"entries\":[";
        bool first = true;
        for (const TCollectionEntry &entry : ParseCollectionIndex(index_text ? index_text : "")) {
            const auto found = records.find(entry.File);
            // Null stands for a puzzle without a record, and its "lines" key is then left out. The
            // pointer aims into `records`, which does not change during the loop.
            const TPlayerRecord *record = found == records.end() ? nullptr : &found->second;
            out += std::string(first ? "" : ",") + "{\"file\":" + JsonString(entry.File) +
                   ",\"rows\":" + std::to_string(entry.Rows) + ",\"cols\":" + std::to_string(entry.Cols) +
                   ",\"circles\":" + std::to_string(entry.Circles) + ",\"level\":" + std::to_string(entry.Level) +
                   ",\"state\":\"" + StateName(PuzzleState(record)) + "\",\"text\":" +
                   JsonString(StateText(record)) + (record ? ",\"lines\":" + JsonString(record->Lines) : "") + "}";
            first = false;
        }
        return out + "]}";
    });
}

char *kelvo_collection_next(const char *index_text, const char *records_json, const char *file)
{
    return Answer([&] {
        const auto next = NextUnsolved(ParseCollectionIndex(index_text ? index_text : ""), file ? file : "",
                                       ReadRecords(records_json));
        // When nothing is found, "file" is the bare JSON word null and not a string.
        return std::string("{\"ok\":true,\"file\":") + (next ? JsonString(next->File) : "null") + "}";
    });
}

char *kelvo_collection_note(KelvoGame *game, const char *records_json, const char *file, const char *today)
{
    return Answer([&] {
        if (!game || !file || !today)
            return Failure("no game, file or day");
        TGivenRecords storage(ReadRecords(records_json));
        TCollection collection(storage);
        // Update has to come before Save, and Save before the reply: storage.Records changes only
        // through Save, so without it the caller would get back the records it sent.
        const bool changed = collection.Update(file, game->Board, today);
        collection.Save();
        return std::string("{\"ok\":true,\"changed\":") + Bool(changed) + ",\"records\":" +
               RecordsJson(storage.Records) + "}";
    });
}

char *kelvo_game_restore_lines(KelvoGame *game, const char *lines)
{
    return Answer([&] {
        if (!game || !lines)
            return Failure("no game or no lines");
        // Decoding is tried on a copy first, so lines that do not fit cannot leave the real board
        // half filled. The second call repeats the same input on the same position, which is why
        // its result is not tested.
        TPuzzle copy = game->Board;
        if (!DecodeLines(copy, lines))
            return Failure("the lines do not fit this board");
        DecodeLines(game->Board, lines); // where the player left off: not a step to undo
        game->Board.CheckRules(false);
        game->Session.NewPuzzle();
        return Changed(*game, true);
    });
}

} // extern "C"
