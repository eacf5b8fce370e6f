#pragma once

#include <string>

class TPuzzle;

// The board as UTF-8 text for a terminal, framed: circles as ● and ○,
// lines as box-drawing strokes, undecided sides dashed (┄ ┆), sides without
// a line blank, and a cell without circle or line as a dot.
std::string BoardText(const TPuzzle &puzzle);
