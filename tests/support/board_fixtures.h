#pragma once

#include "model/puzzle.h"

#include <string>
#include <utility>
#include <vector>

using CellPath = std::vector<std::pair<int, int>>;

// Resizes the puzzle and places circles from rows of '-', '1' (black) and
// '2' (white); missing rows and characters mean no circle.
void MakeBoard(TPuzzle &puzzle, int rows, int cols, const std::vector<std::string> &circles = {});

// Draws lines between consecutive cells of the path (both copies of each
// edge), and from the last cell back to the first when `closed`.
void DrawPath(TPuzzle &puzzle, const CellPath &path, bool closed);

// A loop around the rim of the board.
CellPath RimLoop(int rows, int cols);

// A loop through every cell of a board with an even number of rows:
// right along row 0, then back and forth through columns 1.. of the other
// rows, and home up column 0.
CellPath SerpentineLoop(int rows, int cols);

// The circles row by row in the file's characters: '-', '1' black, '2' white.
std::string CirclesPicture(const TPuzzle &puzzle);

// The drawn lines of every cell, row-major.
std::vector<TSideMask> LineMasks(const TPuzzle &board);

// Every side of every cell as one string ("0" none, "1" unknown, "2" line),
// for comparing whole boards in assertions.
std::string SidesPicture(const TPuzzle &puzzle);

// The puzzle of a file, read as the program reads it (a failure to read
// fails the test).
TPuzzle ReadPuzzleFile(const std::string &path);

#ifdef KELVO_PUZZLES_DIR
// One of the bundled puzzles, by its name under Puzzles/.
inline TPuzzle ReadBundled(const std::string &name)
{
    return ReadPuzzleFile(std::string(KELVO_PUZZLES_DIR) + "/" + name);
}
#endif
