#pragma once

#include <string>

// Where the Save dialog opens and the name it offers.
struct TSaveStart {
    std::string Folder;
    std::string FileName; // empty: the name field starts empty
    bool operator==(const TSaveStart &) const = default;
};

// The folder of the current file, with its name; else a writable "Puzzles"
// folder in `workingDir`; else `documentsDir`; else `homeDir`. A folder
// that does not exist is passed over. `currentFile` is the window's file
// name ("Unknown" when the puzzle has none).
TSaveStart SaveDialogStart(const std::string &currentFile, const std::string &workingDir,
                           const std::string &documentsDir, const std::string &homeDir);
