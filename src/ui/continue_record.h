#pragma once

#include <string>

class TPuzzle;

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
