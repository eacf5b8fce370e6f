#pragma once

#include <QString>

class TPuzzle;

constexpr int kDefaultPictureScale = 3; // the window's start-up zoom

// Draws the board with its current lines, the way the game window shows it,
// and a small cross on every inner side known to stay empty,
// into a PNG file (saved as SaveBytes saves). Throws when the picture would be too
// large or cannot be written.
void SaveBoardPicture(TPuzzle puzzle, int scale, const QString &path);
