#pragma once

class TCanvas;
class TPuzzle;

// A small cross on every inner side known to stay empty (lsNone), centred
// on the border between its two cells, over the board as the cells last
// drew it. The board's outer sides get none. Drawn the same in the window
// and in `kelvo-cli render`.
void DrawCrosses(const TPuzzle &puzzle, TCanvas &canvas);
