#pragma once

#include <string>
#include <string_view>

class TPuzzle;

// The optional sections that commands write back into a puzzle's own file.
enum TFileSection { fsSolution, fsProgress };

// `fileBytes`, a file that `puzzle` was read from, with its `section`
// replaced by the puzzle's own (as WriteToLines writes it; the progress
// from a fresh snapshot of the lines), or put in where the format wants it
// when the file has none. Every byte outside that section stays as it was,
// line ends included; the new lines end as the line before them does.
std::string ReplaceSection(std::string_view fileBytes, TPuzzle &puzzle, TFileSection section);
