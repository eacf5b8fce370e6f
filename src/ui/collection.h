#pragma once

#include "game/game.h"

#include <string>
#include <vector>

// The window's side of the collection: the bundled puzzles' index read from
// their folder, and the player's records in one file of the user's data
// folder. The rules (states, the next unsolved puzzle, what counts as
// solved) are the game's.

// The index's rows that name a file and a level 1 to 4, in its order; none
// when the folder's index.tsv is missing or has no such rows.
std::vector<TCollectionEntry> ReadCollectionIndex(const std::string &folder);

// The records as a JSON file. A file that cannot be read as this program's
// records (damaged, someone else's, from a newer version) is renamed aside
// and the records start empty, with a note that says so in one line.
class TCollectionFile : public TRecordStorage {
public:
    explicit TCollectionFile(std::string path) : FilePath(std::move(path)) {}

    TPlayerRecords Load(std::string &note) override;
    // Writes the records with the safe save; throws EFileError.
    void Save(const TPlayerRecords &records) override;
    const std::string &Path() const { return FilePath; }

private:
    std::string FilePath;
};
