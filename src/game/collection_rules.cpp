/*
 * Reads the collection's index, turns a board's lines into text and back, and decides how finishes
 * change a player's record. TCollection holds the records in memory: the first access loads them,
 * Update, NoteAttempt and Finish each build a changed copy, and Keep stores it and marks it
 * unsaved only when it differs. Nothing reaches the storage until Save is called. For a finished
 * attempt, Finish has to run before Update, because Update enters the solving day without knowing
 * about help, and WithFinish would then take that day for an earlier fair solve.
 */
#include "game/game.h"

#include <algorithm>

namespace {

// These digits end up in stored records, so StateOf must stay the exact inverse.
int Digit(TLineState state)
{
    return state == lsUnknown ? 0 : state == lsNone ? 1 : 2;
}

TLineState StateOf(int digit)
{
    return digit == 0 ? lsUnknown : digit == 1 ? lsNone : lsLine;
}

std::vector<std::string> Split(const std::string &text, char separator)
{
    // Starting with one part means the result is never empty, even for empty text, so callers may
    // use front() and [0] unchecked. Separators side by side give empty parts.
    std::vector<std::string> parts(1);
    for (char ch : text)
        if (ch == separator)
            parts.emplace_back();
        else
            parts.back() += ch;
    return parts;
}

std::string Trimmed(const std::string &text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// A whole number at the start of the text, as far as its digits go; 0 when none.
int LeadingNumber(const std::string &text)
{
    int value = 0;
    for (char ch : Trimmed(text)) {
        // The limit is tested before multiplying, so the value never exceeds 1000009 and cannot
        // overflow; 1234567 stops at 123456.
        if (ch < '0' || ch > '9' || value > 100000)
            break;
        value = value * 10 + (ch - '0');
    }
    return value;
}

} // namespace

std::vector<TCollectionEntry> ParseCollectionIndex(const std::string &text)
{
    std::vector<TCollectionEntry> entries;
    const std::vector<std::string> lines = Split(text, '\n');
    // Columns are found by name, so their order is free and extra ones do no harm. Trimming also
    // drops the '\r' that a CR LF file leaves on each line.
    const std::vector<std::string> header = Split(Trimmed(lines.front()), '\t');
    const auto column = [&](const char *name) {
        const auto found = std::find(header.begin(), header.end(), name);
        return found == header.end() ? -1 : static_cast<int>(found - header.begin());
    };
    const int nameAt = column("file"), sizeAt = column("size"), circlesAt = column("circles"),
              levelAt = column("level");
    if (nameAt < 0 || sizeAt < 0 || circlesAt < 0 || levelAt < 0)
        return entries;
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> fields = Split(Trimmed(lines[i]), '\t');
        // Skips blank and short lines, and keeps the field lookups below in range.
        if (static_cast<int>(fields.size()) <= std::max({nameAt, sizeAt, circlesAt, levelAt}))
            continue;
        TCollectionEntry entry;
        entry.File = fields[nameAt];
        const std::vector<std::string> size = Split(fields[sizeAt], 'x');
        entry.Rows = LeadingNumber(size[0]);
        entry.Cols = size.size() > 1 ? LeadingNumber(size[1]) : 0;
        entry.Circles = LeadingNumber(fields[circlesAt]);
        entry.Level = LeadingNumber(fields[levelAt]);
        // A level without leading digits reads as 0 and is dropped here too.
        if (!entry.File.empty() && entry.Level >= 1 && entry.Level <= 4)
            entries.push_back(entry);
    }
    return entries;
}

bool HasLines(const std::string &lines)
{
    // '0' is a cell whose right and bottom sides are both undecided, so "00/00" holds nothing
    // while "00/01" does.
    return lines.find_first_not_of("0/") != std::string::npos;
}

TPuzzleState PuzzleState(const TPlayerRecord *record)
{
    // The solving day outranks the lines: a solved puzzle stays solved after its board is cleared.
    if (record && !record->SolvedOn.empty())
        return record->Assisted ? psSolvedWithHelp : psSolved;
    return record && HasLines(record->Lines) ? psInProgress : psNotStarted;
}

std::string StateText(const TPlayerRecord *record)
{
    switch (PuzzleState(record)) {
    case psSolved: return "Solved " + record->SolvedOn;
    case psSolvedWithHelp: return "Solved with help " + record->SolvedOn;
    case psInProgress: return "In progress";
    default: return "Not started";
    }
}

std::string BestTimeText(const TPlayerRecord *record)
{
    return record && record->BestSeconds ? PlayTimeText(*record->BestSeconds) : std::string();
}

TPlayerRecord WithFinish(TPlayerRecord record, const TAttempt &attempt, const std::string &today)
{
    // Must be read before SolvedOn is filled in below, or a first finish with help would pass for
    // an earlier fair one.
    const bool solvedFairly = !record.SolvedOn.empty() && !record.Assisted; // also before times were kept
    if (record.SolvedOn.empty())
        record.SolvedOn = today;
    if (IsFair(attempt)) {
        // Without an earlier best the attempt competes with itself; with a best of 90, a finish in
        // 120 leaves 90.
        record.BestSeconds = std::min(record.BestSeconds.value_or(attempt.Seconds), attempt.Seconds);
        record.Assisted = false;
    } else {
        // Help taken on a later finish does not take away a fair solve.
        record.Assisted = !solvedFairly;
    }
    record.Play = attempt;
    record.Play.Finished = true;
    return record;
}

std::optional<TCollectionEntry> NextUnsolved(const std::vector<TCollectionEntry> &entries, const std::string &file,
                                             const TPlayerRecords &records)
{
    const auto current = std::find_if(entries.begin(), entries.end(),
                                      [&](const TCollectionEntry &e) { return e.File == file; });
    if (current == entries.end())
        return std::nullopt;
    const size_t start = static_cast<size_t>(current - entries.begin());
    // Starts after `file` and wraps round: from index 2 of 3 it visits 0, 1, 2. The last step is
    // `file` itself, which is returned when it is the only one left.
    for (size_t step = 1; step <= entries.size(); ++step) {
        const TCollectionEntry &entry = entries[(start + step) % entries.size()];
        const auto record = records.find(entry.File);
        // A puzzle solved only with help still counts as unsolved here.
        if (entry.Level == current->Level &&
            PuzzleState(record == records.end() ? nullptr : &record->second) != psSolved)
            return entry;
    }
    return std::nullopt;
}

std::string EncodeLines(const TPuzzle &puzzle)
{
    std::string lines;
    for (int r = 0; r < puzzle.GetRows(); ++r) {
        if (r > 0)
            lines += '/';
        for (int c = 0; c < puzzle.GetCols(); ++c) {
            const TCell &cell = puzzle.Cell(r, c);
            // Two base-3 digits in one character: a line on the right (2) and a closed bottom (1)
            // give 3 * 2 + 1 = '7'. Left and top sides are not written.
            lines += static_cast<char>('0' + 3 * Digit(cell.GetSide(sdRight)) + Digit(cell.GetSide(sdBottom)));
        }
    }
    return lines;
}

bool DecodeLines(TPuzzle &puzzle, const std::string &lines)
{
    const std::vector<std::string> rows = Split(lines, '/');
    if (static_cast<int>(rows.size()) != puzzle.GetRows())
        return false;
    // Every row is checked before the first SetEdge, so a bad record cannot leave the board half
    // written.
    for (const std::string &row : rows)
        if (static_cast<int>(row.size()) != puzzle.GetCols() ||
            !std::all_of(row.begin(), row.end(), [](char ch) { return ch >= '0' && ch <= '8'; }))
            return false;
    for (int r = 0; r < puzzle.GetRows(); ++r)
        for (int c = 0; c < puzzle.GetCols(); ++c) {
            // '7' splits back into 7 / 3 = 2, a line on the right, and 7 % 3 = 1, a closed bottom.
            const int value = rows[r][c] - '0';
            puzzle.SetEdge(r, c, sdRight, StateOf(value / 3));
            puzzle.SetEdge(r, c, sdBottom, StateOf(value % 3));
        }
    return true;
}

const TPlayerRecords &TCollection::Records()
{
    // An empty optional means not loaded yet, which differs from loaded without records. If Load
    // throws, it stays empty and the next call tries again.
    if (!Entries)
        Entries = Storage.Load(LoadNote);
    return *Entries;
}

const TPlayerRecord *TCollection::Find(const std::string &file)
{
    // The pointer leads into the map, so a later Keep for the same file changes the record it
    // points to.
    const auto found = Records().find(file);
    return found == Records().end() ? nullptr : &found->second;
}

bool TCollection::Update(const std::string &file, const TPuzzle &board, const std::string &today)
{
    // Loads the records first; the uses of Entries below need it filled.
    Records();
    TPlayerRecord record = Entries->count(file) ? Entries->at(file) : TPlayerRecord{};
    record.Lines = EncodeLines(board);
    // Only the first day is kept, and only a board in play mode can earn it.
    if (record.SolvedOn.empty()) {
        TPuzzle copy = board;
        if (copy.GetMode() == pmPlay && copy.IsSolved(false))
            record.SolvedOn = today;
    }
    return Keep(file, record);
}

bool TCollection::NoteAttempt(const std::string &file, const TAttempt &attempt)
{
    if (!Records().count(file) && attempt == TAttempt{})
        return false; // a puzzle only looked at keeps no record
    TPlayerRecord record = Entries->count(file) ? Entries->at(file) : TPlayerRecord{};
    record.Play = attempt;
    return Keep(file, record);
}

bool TCollection::Finish(const std::string &file, const TAttempt &attempt, const std::string &today)
{
    Records();
    return Keep(file, WithFinish(Entries->count(file) ? Entries->at(file) : TPlayerRecord{}, attempt, today));
}

bool TCollection::Keep(const std::string &file, const TPlayerRecord &record)
{
    // Expects Entries to be loaded already. Equal records return early so that Save has no
    // needless write to do.
    const auto found = Entries->find(file);
    if (found != Entries->end() && found->second == record)
        return false;
    (*Entries)[file] = record;
    Unsaved = true;
    return true;
}

void TCollection::Save()
{
    if (!Unsaved || !Entries)
        return;
    Storage.Save(*Entries); // a failure keeps them unsaved, for the next try
    Unsaved = false;
}

const std::string &TCollection::Note()
{
    // LoadNote is filled by the load, so that has to happen before it is returned.
    Records();
    return LoadNote;
}
