#pragma once

#include <string>

#include "game/game.h"

class TPuzzle;

// What Continue brings back beside the board: which puzzle it was (a
// collection puzzle keeps its record up to date) and its attempt's time and help.
struct TContinuePlay {
    std::string CollectionFile; // "" unless the puzzle came from the collection
    std::string Title;          // what the caption called a puzzle without a file
    bool Random = false;        // a random puzzle
    TAttempt Attempt;

    bool operator==(const TContinuePlay &) const = default;
};

// The last puzzle played, kept when the window closes: the puzzle with its
// lines, in the puzzle file format, in the player's data folder.
class TContinueRecord {
public:
    explicit TContinueRecord(std::string fileName) : FileName(std::move(fileName)) {}

    bool Exists() const;
    // Writes the puzzle and its lines with the safe save.
    void Keep(const TPuzzle &puzzle) const;
    // Reads the record into `puzzle`; false, with the puzzle untouched, when
    // there is none or it cannot be read. A damaged or foreign record is
    // renamed out of the way and `note` says where it went.
    bool Restore(TPuzzle &puzzle, std::string &note) const;

private:
    std::string FileName;
};
