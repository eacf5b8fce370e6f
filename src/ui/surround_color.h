#pragma once

#include "platform/canvas.h"

class QPalette;

// The colour of the window around the board: the game's light grey under a
// light palette, the palette's window colour under a dark one, so that a
// dark desktop does not show a bright frame around the board. The board's
// own colours never change.
TColor SurroundColor(const QPalette &palette);
