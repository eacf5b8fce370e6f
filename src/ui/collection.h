#pragma once

#include "model/puzzle.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// The bundled puzzles, as their folder's index.tsv lists them, and what the
// player has done with each.

struct TCollectionEntry {
    std::string File; // relative to the folder: "4-expert/08x08-01.kvz"
    int Rows = 0;
    int Cols = 0;
    int Circles = 0;
    int Level = 0; // 1 easy .. 4 expert
};

// The index's rows that name a file and a level 1 to 4, in its order; none
// when the index is missing or has no such rows.
std::vector<TCollectionEntry> ReadCollectionIndex(const std::string &folder);

// The first puzzle after `file` in the index with the same level that is not
// solved, going round to the start; nothing when all are solved.
struct TPlayerRecord;
std::optional<TCollectionEntry> NextUnsolved(const std::vector<TCollectionEntry> &entries, const std::string &file,
                                             const std::map<std::string, TPlayerRecord> &records);

// The player's lines on one puzzle: per cell the digit of its right and
// bottom side as the progress section has it, rows joined by '/'.
struct TPlayerRecord {
    std::string Lines;
    std::string SolvedOn; // "2026-12-16" once the loop was completed; kept

    bool operator==(const TPlayerRecord &) const = default;
};

std::string EncodeLines(const TPuzzle &puzzle);
// Writes the lines back; false (and nothing written) when they do not fit
// the board.
bool DecodeLines(TPuzzle &puzzle, const std::string &lines);

// The records of every collection puzzle, in one file of the user's data
// folder. A file that cannot be read as this program's records (damaged,
// someone else's, from a newer version) is renamed aside and the records
// start empty; `Note` then says so in one line.
class TCollectionStore {
public:
    explicit TCollectionStore(std::string path);

    const std::map<std::string, TPlayerRecord> &Records() const { return Entries; }
    const TPlayerRecord *Find(const std::string &file) const;
    // Notes the puzzle's lines (and the day it is solved); true when that
    // changed the records.
    bool Update(const std::string &file, const TPuzzle &puzzle, const std::string &today);
    // Writes the records with the safe save; throws EFileError.
    void Save() const;
    const std::string &Note() const { return LoadNote; }
    const std::string &Path() const { return FilePath; }

private:
    void Load();

    std::string FilePath;
    std::map<std::string, TPlayerRecord> Entries;
    std::string LoadNote;
};
